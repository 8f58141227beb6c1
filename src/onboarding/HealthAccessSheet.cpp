// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "onboarding/HealthAccessSheet.h"

#include "container/InjectedValues.h"
#include "platform/concurrency/Tasks.h"
#include "ui/L10n.h"
#include "ui/LocalizationManager.h"

#include <QJSEngine>
#include <QPointer>

namespace dv {

// Shows health-access requests one at a time and turns the user's switches into an answer for each
// asked type. A prompt travels from its calling thread to the main thread, joins the queue, and
// becomes what titles() and the switches describe once it reaches the front. Allowing or denying
// removes that front request, calls its handler and shows the next one. The queue and the switches
// are touched on the main thread only. A language change is passed on as requestChanged, so QML
// reads the titles again.
HealthAccessSheet::HealthAccessSheet(QObject* parent) : QObject(parent) {
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &HealthAccessSheet::requestChanged);
}

HealthAccessSheet* HealthAccessSheet::create(QQmlEngine*, QJSEngine*) {
    // Without the app's sheet in the container (tests, the command line) QML gets an idle one
    // that is never asked.
    auto* sheet = dynamic_cast<HealthAccessSheet*>(InjectedValues::healthAccessPrompter().get().get());
    if (!sheet)
        return new HealthAccessSheet(nullptr);
    // The container holds this object, while a QML engine otherwise takes over what a singleton
    // factory returns and would delete it at teardown.
    QJSEngine::setObjectOwnership(sheet, QJSEngine::CppOwnership);
    return sheet;
}

void HealthAccessSheet::prompt(const std::vector<QuantityType>& types, AnswerHandler answer) {
    // Asked from the store's pool thread: the request goes over through runOnMain, which tells the
    // thread sanitizer of the hand-over.
    runOnMain([sheet = QPointer(this), request = Request{types, std::move(answer)}]() mutable {
        // The sheet may be destroyed before the main thread gets here; the QPointer is null then
        // and the request is not queued.
        if (sheet)
            sheet->enqueue(std::move(request));
    });
}

QString HealthAccessSheet::title(QuantityType type) {
    switch (type.kind()) {
    case QuantityType::Kind::stepCount:
        return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Steps"));
    case QuantityType::Kind::distanceWalkingRunning:
        return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Walking + Running Distance"));
    case QuantityType::Kind::activeEnergyBurned:
        return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Active Energy"));
    }
    // Reached only by a kind without a case above, which shows its raw identifier instead of a
    // translated name.
    return type.identifier();
}

QStringList HealthAccessSheet::titles() const {
    QStringList result;
    if (!requests_.empty()) {
        for (const QuantityType& type : requests_.front().types)
            result << title(type);
    }
    return result;
}

void HealthAccessSheet::setSwitch(int row, bool on) {
    // With three switches only rows 0 to 2 pass. Setting a switch to the value it already has
    // emits nothing.
    if (row < 0 || row >= switches_.size() || switches_[row] == on)
        return;
    switches_[row] = on;
    emit switchesChanged();
}

void HealthAccessSheet::turnOnAll() {
    for (int row = 0; row < switches_.size(); ++row)
        setSwitch(row, true);
}

void HealthAccessSheet::allow() {
    answer(std::vector<bool>(switches_.begin(), switches_.end()));
}

void HealthAccessSheet::dontAllow() {
    answer(std::vector<bool>(switches_.size(), false));
}

void HealthAccessSheet::enqueue(Request request) {
    requests_.push_back(std::move(request));
    // A size of one means the queue was empty, so this request is now the front one. Otherwise it
    // waits, and the switches of the request on screen stay untouched. The rows are filled before
    // presentedChanged, so the dialog opens on the right content.
    if (requests_.size() == 1) {
        showFront();
        emit presentedChanged();
    }
}

void HealthAccessSheet::answer(const std::vector<bool>& allowed) {
    if (requests_.empty())
        return;
    // The request leaves the queue before its handler runs, so the handler already finds it gone.
    Request request = std::move(requests_.front());
    requests_.pop_front();
    AuthorizationAnswers answers;
    // Rows pair with types by position: two types with switches on and off give true for the first
    // and false for the second. A row missing from the list counts as denied.
    for (std::size_t row = 0; row < request.types.size(); ++row)
        answers[request.types[row]] = row < allowed.size() && allowed[row];
    request.answer(answers);
    showFront();
    // While another request waits, presented stays true and the same dialog just gets new rows.
    if (requests_.empty())
        emit presentedChanged();
}

void HealthAccessSheet::showFront() {
    // Every switch starts off, as the system's sheet does.
    switches_ = requests_.empty() ? QList<bool>() : QList<bool>(qsizetype(requests_.front().types.size()), false);
    emit requestChanged();
    emit switchesChanged();
}

} // namespace dv
