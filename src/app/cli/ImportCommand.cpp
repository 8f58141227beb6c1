#include "app/cli/Commands.h"
#include "app/cli/HealthCommandSupport.h"
#include "platform/healthstore/import/HealthImport.h"

#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace dv {

namespace {

// A one-line bar redrawn in place; only drawn on a terminal.
class ProgressBar {
public:
    explicit ProgressBar(QTextStream& out) : out_(out), enabled_(isatty(fileno(stdout)) == 1) {}

    bool update(qint64 done, qint64 total) {
        if (!enabled_)
            return true;
        const int permille = total > 0 ? static_cast<int>(std::min<qint64>(1000, done * 1000 / total)) : -1;
        const qint64 megabytes = done >> 20;
        if (permille == permille_ && (permille >= 0 || megabytes == megabytes_))
            return true;
        permille_ = permille;
        megabytes_ = megabytes;
        constexpr int width = 30;
        if (permille >= 0) {
            const int filled = permille * width / 1000;
            out_ << "\r[" << QString(filled, '#') << QString(width - filled, '-') << "] "
                 << QString::number(permille / 10.0, 'f', 1).rightJustified(5) << " %  "
                 << QString::number(done / 1048576.0, 'f', 1) << " of " << QString::number(total / 1048576.0, 'f', 1)
                 << " MB";
        } else {
            out_ << "\r" << QString::number(done / 1048576.0, 'f', 1) << " MB read";
        }
        out_.flush();
        drawn_ = true;
        return true;
    }

    void finish() {
        if (drawn_)
            out_ << "\n";
    }

private:
    QTextStream& out_;
    bool enabled_;
    bool drawn_ = false;
    int permille_ = -2;
    qint64 megabytes_ = -1;
};

} // namespace

int runImportCommand(CommandContext& context) {
    if (context.arguments.size() != 1)
        throw UsageError{QStringLiteral("usage: import PATH (a health-app export .zip or .xml, or a CSV file)")};
    const QString path = context.arguments.at(0);
    if (!QFileInfo(path).isFile() && !QFileInfo(path).isReadable())
        throw UsageError{QStringLiteral("%1: no such file").arg(path)};
    return withHealthStore(context, "import", [&](SqliteHealthStore& store) {
        ProgressBar bar(context.out);
        const ImportResult result =
            importHealthFile(store, path, [&](const ImportProgressReport& report) {
                return bar.update(report.bytesRead, report.bytesTotal);
            });
        bar.finish();
        if (!result.ok()) {
            context.out.flush();
            context.err << "dorez-vorn import: " << result.error << " (nothing was imported)\n";
            return 1;
        }
        context.out << "Imported " << result.added << " samples from " << QFileInfo(path).fileName() << " ("
                    << result.alreadyStored << " already stored, " << result.otherRecords
                    << " records of other types skipped)\n";
        return 0;
    });
}

} // namespace dv
