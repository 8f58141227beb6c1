// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs each input as the arguments of `add` or `report` (one argument per line, the command
// first) on a profile that lives for the whole run. A wrong argument is a usage error that stores
// nothing; `add` stores at most one sample and never a malformed value; `report --json` prints
// one JSON object.
#include "FuzzSupport.h"

#include "app/CompositionRoot.h"
#include "app/cli/Commands.h"
#include "container/InjectedValues.h"
#include "platform/calendar/Calendar.h"
#include "platform/clock/Clock.h"
#include "platform/profile/Profile.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <algorithm>

namespace {

// Made at the first input, once LLVMFuzzerInitialize has filled the injected values that this
// replaces. The fixed zone and clock keep a result from depending on when or where the input is
// run.
struct Profile {
    Profile() {
        dv::Calendar::setCurrentZone("Europe/Berlin");
        dv::InjectedValues::profile().set(std::make_shared<dv::Profile>(scratch.path("profile")));
        dv::InjectedValues::clock().set(
            std::make_shared<dv::FixedClock>(QDateTime::fromString("2024-03-15T10:30:00Z", Qt::ISODate)));
        const auto store = dv::InjectedValues::healthStore().get();
        for (const dv::QuantityType& type : dv::QuantityType::all())
            store->setAuthorizationStatus(type, dv::HKAuthorizationStatus::sharingAuthorized);
        // A second connection to the same database, so the checks count the rows really committed
        // and do not rely on what a command reports.
        reader = std::make_unique<dv::sqlite::Connection>(store->databasePath());
    }
    qint64 sampleCount() { return reader->singleInteger("SELECT COUNT(*) FROM samples"); }
    qint64 malformedCount() {
        // 9e999 is too large for a double and reads as infinity, so the comparison turns down
        // infinite values as well as negative ones.
        return reader->singleInteger(
            "SELECT COUNT(*) FROM samples WHERE NOT (value >= 0 AND value < 9e999) OR end_ms < start_ms");
    }

    // Declared before the reader, so it is destroyed after the reader has closed its connection.
    dv::fuzz::Scratch scratch;
    std::unique_ptr<dv::sqlite::Connection> reader;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Static because the application object must outlive this call and serve every input.
    static QCoreApplication app(*argc, *argv);
    dv::fillInjectedValues();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using dv::fuzz::check;
    static Profile profile;
    // Splitting gives at least one element even for empty input, so takeFirst always has something
    // to take. "report\n--json" leaves "--json" as the one argument.
    QStringList arguments = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))
                                .split(QLatin1Char('\n'));
    const QString name = arguments.takeFirst();
    // Returning -1 tells libFuzzer to keep the input out of the corpus, which steers it towards
    // the two commands.
    if (name != QLatin1String("add") && name != QLatin1String("report"))
        return -1;
    const auto commands = dv::commands();
    const auto command = std::find_if(commands.begin(), commands.end(), [&](const dv::Command& candidate) {
        return name == QLatin1String(candidate.name);
    });

    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    dv::CommandContext context{arguments, outStream, errStream, QString()};
    // The profile keeps the samples of earlier inputs, so only the difference in the count tells
    // what this one stored.
    const qint64 before = profile.sampleCount();
    // Stays 2 when run throws a usage error, so the check below then allows no added sample. Any
    // other exception is not caught and ends the run as a crash.
    int status = 2;
    try {
        status = command->run(context);
    } catch (const dv::UsageError& error) {
        check(!error.message.isEmpty() && !error.message.contains(QLatin1Char('\n')), "a usage error is one line");
    }
    // The streams buffer their text, so out is complete only after the flush.
    outStream.flush();
    errStream.flush();
    const qint64 added = profile.sampleCount() - before;
    check(added == 0 || (status == 0 && name == QLatin1String("add") && added == 1),
          "only a successful add stores a sample, and only one");
    // Counts over the whole table after each input, so a malformed row is reported at the input
    // that stored it.
    check(profile.malformedCount() == 0, "no stored value is negative, infinite or ends before it starts");
    // Only the first line of the output is parsed, so the object has to stand whole on that line.
    if (status == 0 && name == QLatin1String("report") && arguments.contains(QStringLiteral("--json")))
        check(QJsonDocument::fromJson(out.section(QLatin1Char('\n'), 0, 0).toUtf8()).isObject(),
              "report --json prints one JSON object");
    return 0;
}
