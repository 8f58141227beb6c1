// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "healthdata/HealthSourcesViewModel.h"

#include "activity/UnitManager.h"
#include "charts/StepRecordDisplay.h"
#include "healthdata/HealthDataTexts.h"
#include "platform/calendar/NumberFormatting.h"
#include "platform/clock/Clock.h"
#include "platform/healthstore/SqliteHealthStore.h"
#include "ui/L10n.h"
#include "ui/LocalizationManager.h"
#include "ui/VariantList.h"

namespace dv {

namespace {

// Turns one quantity type's sources and daily totals from the store into localized rows for QML.
// reload() rebuilds the rows and the error text from scratch, and construction, a language change,
// a newly selected type and a changed priority order all lead to it. A reorder is written to the
// store first and then read back, so the list shows the order the store holds. Failures that the
// store throws as HealthStoreFailure end up in errorText_ instead of reaching QML.
constexpr int shownDays = 7;

} // namespace

HealthSourcesViewModel::HealthSourcesViewModel(std::shared_ptr<SqliteHealthStore> store, std::shared_ptr<Clock> clock,
                                               std::shared_ptr<UnitObserving> units, QObject* parent)
    : QObject(parent), store_(std::move(store)), clock_(std::move(clock)), units_(std::move(units)) {
    // The rows hold text that was localized when they were built, so a language change has to
    // rebuild them as well as announce the fixed texts.
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this, [this] {
        emit textsChanged();
        reload();
    });
    reload();
}

QString HealthSourcesViewModel::title() const {
    return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Data sources"));
}

QString HealthSourcesViewModel::explanation() const {
    return L10n::localizedString(QT_TRANSLATE_NOOP(
        "DorezVorn",
        "Where sources overlap, only the highest one counts. Move a source to change the order."));
}

QString HealthSourcesViewModel::totalsTitle() const {
    // The 7 is part of the translated text, so a change to shownDays needs a change here and in
    // the translations too.
    return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Last 7 days"));
}

QString HealthSourcesViewModel::moveUpText() const {
    return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Move up"));
}

QString HealthSourcesViewModel::moveDownText() const {
    return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Move down"));
}

QString HealthSourcesViewModel::defaultOrderText() const {
    return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Default order"));
}

// Follows the order of QuantityType::all(), so a position in this list is the index that
// setSelectedType() takes.
QStringList HealthSourcesViewModel::typeTitles() const {
    QStringList titles;
    for (const QuantityType& type : QuantityType::all())
        titles << L10n::localizedString(typeTitleKey(type));
    return titles;
}

// Indexes without a check: setSelectedType() keeps selectedType_ in range, and the initial 0 needs
// all() to hold at least one type.
QuantityType HealthSourcesViewModel::type() const {
    return QuantityType::all()[static_cast<std::size_t>(selectedType_)];
}

void HealthSourcesViewModel::setSelectedType(int index) {
    // An index outside the list, such as -1, leaves the selection as it was and emits nothing.
    if (index == selectedType_ || index < 0 || index >= static_cast<int>(QuantityType::all().size()))
        return;
    // Set before the signal and the reload, because reload() and emptyText() find the type through
    // it.
    selectedType_ = index;
    emit selectedTypeChanged();
    reload();
}

QVariantList HealthSourcesViewModel::sourceList() const {
    return variantList(sources_);
}

QVariantList HealthSourcesViewModel::dayTotalList() const {
    return variantList(dayTotals_);
}

QString HealthSourcesViewModel::emptyText() const {
    // A failed read can leave the list empty too, and then the error is shown, not a claim that
    // there are no samples.
    if (!sources_.isEmpty() || !errorText_.isEmpty())
        return {};
    return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "No %1 samples yet."))
        .arg(L10n::localizedString(typeTitleKey(type())));
}

void HealthSourcesViewModel::reload() {
    // Cleared before the store is asked, so a failure cannot leave the previous type's rows on
    // show.
    sources_.clear();
    dayTotals_.clear();
    errorText_.clear();
    try {
        const DateFormatter date = localizedDateFormatter(QStringLiteral("MMM d, yyyy"));
        for (const SourceSummary& source : store_->sources(type())) {
            HealthSourceRow row;
            row.name = source.name;
            row.deviceKind = L10n::localizedString(sourceKindKey(source.tier));
            // The count picks the plural form; %1 is the count with its grouping spaces.
            const QString samples = L10n::localizedString(QT_TRANSLATE_N_NOOP("DorezVorn", "%1 samples"),
                                                          static_cast<int>(source.sampleCount))
                                        .arg(spacedDecimalText(static_cast<double>(source.sampleCount)));
            row.details = date.format(source.firstSample) + QStringLiteral(" – ") +
                          date.format(source.lastSample) + QStringLiteral(" · ") + samples;
            row.accessibilityLabel =
                row.name + QStringLiteral(", ") + row.deviceKind + QStringLiteral(", ") + row.details;
            sources_.push_back(row);
        }
        // The merged totals of the last seven days, oldest first.
        const Calendar calendar = Calendar::current();
        // Read once, so the start of today and the end of the range come from the same moment even
        // around midnight.
        const QDateTime now = clock_->now();
        const QDateTime today = calendar.startOfDay(now);
        const auto statistics = store_->ownerStatistics(type(), today, DateComponents{.day = 1});
        const DateFormatter label = localizedDateFormatter(QStringLiteral("EEE, MMM d"));
        const Unit unit = units_->currentUnit();
        const auto failed = statistics->enumerateStatistics(
            calendar.adding(CalendarUnit::Day, 1 - shownDays, today), now, [&](const Statistics& day) {
                // A day without a sum counts as 0. The total stays in the canonical unit, and the
                // observed unit only affects its text.
                const double total =
                    day.sumQuantity() ? day.sumQuantity()->doubleValue(type().canonicalUnit()) : 0;
                dayTotals_.push_back(HealthDayTotalRow{label.format(day.startDate()),
                                                       typeTotalText(type(), total, unit), total});
            });
        // The enumeration returns its failure instead of throwing it, so the catch below would not
        // see it.
        if (failed)
            errorText_ = failed->message;
    } catch (const HealthStoreFailure& failure) {
        errorText_ = failure.error().message;
    }
    // Emitted after a failure as well, since the lists were cleared and the error text may be new.
    emit sourcesChanged();
}

// True means that both places were valid. A failed write shows up in errorText_, not in the
// result.
bool HealthSourcesViewModel::moveSource(int from, int to) {
    if (from < 0 || to < 0 || from >= sources_.size() || to >= sources_.size())
        return false;
    // Nothing moves, so the store is not written and no order is stored.
    if (from == to)
        return true;
    QStringList names;
    for (const HealthSourceRow& row : sources_)
        names << row.name;
    // `to` is the place the source ends up in: with A, B, C, moving 0 to 2 gives B, C, A.
    names.move(from, to);
    storePriority(names);
    return true;
}

void HealthSourcesViewModel::restoreDefaultOrder() {
    storePriority({});
}

void HealthSourcesViewModel::storePriority(const QStringList& names) {
    try {
        store_->setSourcePriority(type(), names);
    } catch (const HealthStoreFailure& failure) {
        // The reload has to come first because it clears errorText_. The message is set afterwards
        // and needs its own signal, as the one from reload() went out without it.
        reload();
        errorText_ = failure.error().message;
        emit sourcesChanged();
        return;
    }
    reload();
}

} // namespace dv
