// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/Commands.h"
#include "app/cli/HealthCommandSupport.h"
#include "container/InjectedValues.h"
#include "platform/healthstore/import/FolderWatch.h"
#include "platform/healthstore/import/HealthImport.h"
#include "platform/profile/Profile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace dv {

namespace {

// A one-line bar redrawn in place; only drawn on a terminal.
class ProgressBar {
public:
    // Drawing is switched on by whether the process's standard output is a terminal, whatever
    // stream is passed in. The bar keeps only a reference, so the stream has to outlive it.
    explicit ProgressBar(QTextStream& out) : out_(out), enabled_(isatty(fileno(stdout)) == 1) {}

    // Returns true on every path, drawn or not; runImportCommand passes this on as the result of
    // its progress callback.
    bool update(qint64 done, qint64 total) {
        if (!enabled_)
            return true;
        // The cap keeps the bar at 100 % should more bytes be reported than the total. 512 of 2048
        // bytes give 250; a total of 0 gives -1, which stands for an unknown size and selects the
        // plain counter below.
        const int permille = total > 0 ? static_cast<int>(std::min<qint64>(1000, done * 1000 / total)) : -1;
        const qint64 megabytes = done >> 20;
        // Skips the redraw when the visible progress has hardly moved: with a known size only the
        // per mille value counts, without one only the whole mebibytes read.
        if (permille == permille_ && (permille >= 0 || megabytes == megabytes_))
            return true;
        permille_ = permille;
        megabytes_ = megabytes;
        constexpr int width = 30;
        if (permille >= 0) {
            // At 250 per mille this is 250 * 30 / 1000 = 7 filled cells, leaving 23 dashes.
            const int filled = permille * width / 1000;
            out_ << "\r[" << QString(filled, '#') << QString(width - filled, '-') << "] "
                 << QString::number(permille / 10.0, 'f', 1).rightJustified(5) << " %  "
                 << QString::number(done / 1048576.0, 'f', 1) << " of " << QString::number(total / 1048576.0, 'f', 1)
                 << " MB";
        } else {
            out_ << "\r" << QString::number(done / 1048576.0, 'f', 1) << " MB read";
        }
        // The line has no newline yet, so without the flush it could sit in the stream's buffer.
        out_.flush();
        drawn_ = true;
        return true;
    }

    // Ends the line that the carriage returns kept open. Writes nothing if no bar was drawn, so
    // redirected output gets no stray blank line.
    void finish() {
        if (drawn_)
            out_ << "\n";
    }

private:
    QTextStream& out_;
    bool enabled_;
    bool drawn_ = false;
    // Differs from -1 (unknown size) and from 0 to 1000, so the first update of a bar always
    // draws.
    int permille_ = -2;
    qint64 megabytes_ = -1;
};

QString summary(const ImportResult& result, const QString& path) {
    return QStringLiteral("Imported %1 samples from %2 (%3 already stored, %4 records of other types skipped)")
        .arg(result.added)
        .arg(QFileInfo(path).fileName())
        .arg(result.alreadyStored)
        .arg(result.otherRecords);
}

// Follows a folder until interrupted: one line per file imported or refused.
int watchFolder(CommandContext& context, const QString& folder) {
    if (!QFileInfo(folder).isDir())
        throw UsageError{QStringLiteral("%1: no such folder").arg(folder)};
    return withHealthStore(context, "import", [&](SqliteHealthStore& store) {
        FolderWatch watch(store, folder, InjectedValues::profile().get()->filePath(importWatchStateFileName));
        std::optional<ProgressBar> bar;
        // A fresh bar for each file resets the remembered progress and the drawn flag of the one
        // before.
        QObject::connect(&watch, &FolderWatch::importStarted, [&] { bar.emplace(context.out); });
        QObject::connect(&watch, &FolderWatch::importProgress,
                         [&](const QString&, const ImportProgressReport& report) {
                             if (bar)
                                 bar->update(report.bytesRead, report.bytesTotal);
                         });
        QObject::connect(
            &watch, &FolderWatch::fileImported, [&](const QString& path, const ImportResult& result) {
                // Closes the bar's line first, or the result would be written onto the end of it.
                if (bar)
                    bar->finish();
                if (result.ok())
                    context.out << summary(result, path) << "\n";
                else
                    context.err << "dorez-vorn import: " << result.error << " (nothing was imported)\n";
                // The process stays in the event loop after this, so buffered lines would
                // otherwise show up late.
                context.out.flush();
                context.err.flush();
            });
        context.out << "Watching " << watch.folder() << " for new and changed exports (Ctrl+C stops)\n";
        context.out.flush();
        // Started after the connections are made, so a signal emitted from within start() already
        // reaches them.
        watch.start();
        // Blocks while the loop runs, which keeps alive the locals that the slots capture by
        // reference.
        return QCoreApplication::exec();
    });
}

} // namespace

// Accepts exactly two forms. A lone argument starting with "--" is refused as a usage error, so a
// file with such a name has to be given as ./--name.
int runImportCommand(CommandContext& context) {
    if (context.arguments.size() == 2 && context.arguments.at(0) == QLatin1String("--watch"))
        return watchFolder(context, context.arguments.at(1));
    if (context.arguments.size() != 1 || context.arguments.at(0).startsWith(QLatin1String("--")))
        throw UsageError{QStringLiteral("usage: import PATH | import --watch FOLDER")};
    const QString path = context.arguments.at(0);
    if (!QFileInfo::exists(path))
        throw UsageError{QStringLiteral("%1: no such file").arg(path)};
    return withHealthStore(context, "import", [&](SqliteHealthStore& store) {
        ProgressBar bar(context.out);
        const ImportResult result =
            importHealthFile(store, path, [&](const ImportProgressReport& report) {
                return bar.update(report.bytesRead, report.bytesTotal);
            });
        bar.finish();
        if (!result.ok()) {
            // Pushes out the newline that ended the bar before the message goes to the other
            // stream, so the two keep their order on a terminal.
            context.out.flush();
            context.err << "dorez-vorn import: " << result.error << " (nothing was imported)\n";
            return 1;
        }
        context.out << summary(result, path) << "\n";
        return 0;
    });
}

} // namespace dv
