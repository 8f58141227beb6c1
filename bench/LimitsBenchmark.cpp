// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Peak memory of the program given inputs far larger than any real one: each runs as
// `dorez-vorn import` (or `defaults read`) on a fresh profile, and the child's peak resident set
// size is reported with its exit status. A small export gives the floor every run pays.
#include "HealthDataGenerator.h"
#include "support/ZipArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

// Drives the built program as a child process, so that the peak it reports belongs to that one run
// and not to this benchmark. The generators given to BM_Import return the path of an input,
// building it on first use under a temporary name and renaming it once complete. BM_Import calls
// its generator before timing starts and hands the path to runProgram, whose ChildEnd becomes
// counters in report. BM_DefaultsRead works differently: its file must lie inside the throwaway
// profile, so it is written anew with the timer paused. The child inherits the environment
// declared here.
extern char** environ;

namespace {

using namespace dv;

const QByteArray stepRecord = "<Record type=\"HKQuantityTypeIdentifierStepCount\" sourceName=\"Phone\" unit=\"count\" "
                              "startDate=\"2024-01-01 10:00:00 +0000\" endDate=\"2024-01-01 10:01:00 +0000\" "
                              "value=\"60\"/>\n";

// The input, made once into the bench data folder.
QString input(const QString& name, const std::function<void(QFile&)>& write) {
    const QString path = bench::benchDataDirectory() + QStringLiteral("/limits-") + name;
    // Existence is the only check, so after changing a generator the old file must be deleted by
    // hand.
    if (QFileInfo::exists(path))
        return path;
    // Written under another name and renamed last, so an interrupted run leaves no truncated file
    // that later runs would take for a finished one. Opening for writing empties a leftover part
    // file.
    QFile file(path + QStringLiteral(".part"));
    file.open(QIODevice::WriteOnly);
    write(file);
    file.close();
    QFile::rename(file.fileName(), path);
    return path;
}

// Writes whole pieces only, so the total is `bytes` rounded up to a multiple of the piece size.
// The piece must not be empty, or the count would never advance.
void repeat(QFile& file, const QByteArray& piece, qint64 bytes) {
    for (qint64 written = 0; written < bytes; written += piece.size())
        file.write(piece);
}

// An export of `bytes`: a realistic share of step records, a minute apart, among heart-rate
// records, the most common other type of real exports. Handed out in pieces of about 300 KB.
void writeExport(qint64 bytes, const std::function<void(const QByteArray&)>& write) {
    write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<HealthData locale=\"en_US\">\n");
    QByteArray block;
    for (int i = 0; i < 2000; ++i)
        block +=
            "<Record type=\"HKQuantityTypeIdentifierHeartRate\" sourceName=\"Watch\" unit=\"count/min\" "
            "startDate=\"2024-01-01 10:00:00 +0000\" endDate=\"2024-01-01 10:00:00 +0000\" value=\"72\"/>\n";
    // A block is 2000 records of 172 bytes, 344,000 bytes, so 2 GB gives 6242 blocks. The
    // remainder is dropped and the step records come on top, so the size is approximate; below one
    // block only the head and the closing tag are written.
    const qint64 blocks = bytes / block.size();
    for (qint64 i = 0; i < blocks; ++i) {
        // The start is in UTC, which is what makes the literal +0000 in the formats below correct.
        // Block i starts i minutes after 2020 begins, so the step records follow each other
        // without overlap.
        const QDateTime start = QDateTime::fromString("2020-01-01T00:00:00Z", Qt::ISODate).addSecs(i * 60);
        write(QStringLiteral("<Record type=\"HKQuantityTypeIdentifierStepCount\" sourceName=\"Phone\" "
                             "unit=\"count\" startDate=\"%1\" endDate=\"%2\" value=\"%3\"/>\n")
                  .arg(start.toString("yyyy-MM-dd HH:mm:ss +0000"),
                       start.addSecs(60).toString("yyyy-MM-dd HH:mm:ss +0000"))
                  .arg(i % 120)
                  .toUtf8());
        write(block);
    }
    write("</HealthData>\n");
}

QString largeExport() {
    // The shift needs the long long literal: 2 << 30 does not fit in a 32-bit int.
    return input(QStringLiteral("export-2GB.xml"), [](QFile& file) {
        writeExport(2LL << 30, [&file](const QByteArray& piece) { file.write(piece); });
    });
}

// The export deflated into an export.zip of a few megabytes, its records in zip64 form as
// writers make them for entries from 2 GB on (sizes from 4 GB on need them).
QString largeArchive(const QString& name, qint64 bytes) {
    const QString path = bench::benchDataDirectory() + QStringLiteral("/limits-") + name;
    if (QFileInfo::exists(path))
        return path;
    // The zip writer takes a path rather than an open QFile, so the part-file scheme of input() is
    // repeated here.
    test::Zip64Writer writer(path + QStringLiteral(".part"), "apple_health_export/export.xml");
    writeExport(bytes, [&writer](const QByteArray& piece) { writer.write(piece); });
    // The archive gets its final name only when finish() reports success; otherwise the next call
    // builds it again.
    if (writer.finish())
        QFile::rename(path + QStringLiteral(".part"), path);
    return path;
}

QString archive2500MB() {
    // 2,621,440,000 bytes unpacked: too many for a signed 32-bit size, but still within an
    // unsigned one.
    return largeArchive(QStringLiteral("export-2.5GB.zip"), 2500LL << 20);
}

QString archive4500MB() {
    // 4,718,592,000 bytes unpacked, above the 4,294,967,295 that an unsigned 32-bit size can hold.
    return largeArchive(QStringLiteral("export-4.5GB.zip"), 4500LL << 20);
}

QString smallExport() {
    return input(QStringLiteral("export-small.xml"), [](QFile& file) {
        file.write("<HealthData>\n" + stepRecord + "</HealthData>\n");
    });
}

QString csvLine() {
    // The row's newline comes only after 10 MB of commas, so a reader that goes by lines gets them
    // all in one, and one that splits fields gets over ten million empty ones.
    return input(QStringLiteral("line-10MB.csv"), [](QFile& file) {
        file.write("type,start,end,value,source\nsteps,2024-01-01T10:00,2024-01-01T10:01,5,");
        repeat(file, QByteArray(1 << 20, ','), 10 << 20);
        file.write("\n");
    });
}

QString hugeAttribute() {
    // A normal record comes first, then one whose sourceName value is 1 GB long, written as 1024
    // pieces of 1 MB. The document is closed properly, so its size is the only unusual thing about
    // it.
    return input(QStringLiteral("attribute-1GB.xml"), [](QFile& file) {
        file.write("<HealthData>\n" + stepRecord + "<Record sourceName=\"");
        repeat(file, QByteArray(1 << 20, 'x'), 1LL << 30);
        file.write("\"/></HealthData>\n");
    });
}

QString deepNesting() {
    return input(QStringLiteral("nested-10M.xml"), [](QFile& file) {
        file.write("<HealthData>\n" + stepRecord);
        // Each piece holds 65,536 opening tags in 196,608 bytes, and 30 MB takes exactly 160 of
        // them: 10,485,760 levels. None is closed, so the depth only grows until the file ends.
        repeat(file, QByteArray("<a>").repeated(1 << 16), 30LL << 20);
    });
}

// 1 GB of XML (blank lines between two records) packed into about a megabyte.
QString zipBomb() {
    const QString path = bench::benchDataDirectory() + QStringLiteral("/limits-bomb-1GB.zip");
    if (QFileInfo::exists(path))
        return path;
    // Streams the entry to the archive without holding it: head, newlines, tail.
    const QByteArray head = "<HealthData>\n" + stepRecord;
    const QByteArray tail = stepRecord + "</HealthData>\n";
    const QByteArray newlines(1 << 20, '\n');
    // The filler is what head and tail leave of 1 GB, so the entry unpacks to exactly 2^30 bytes.
    // They take 181 and 182 bytes, which makes the last of the 1024 chunks 363 bytes shorter than
    // the others.
    qint64 newlinesLeft = (1LL << 30) - head.size() - tail.size();
    zipFile archive = zipOpen64(QFile::encodeName(path + ".part").constData(), APPEND_STATUS_CREATE);
    const zip_fileinfo info{};
    // The last argument, 0, leaves out the zip64 size fields, which an entry of 1 GB does not
    // need.
    zipOpenNewFileInZip64(archive, "apple_health_export/export.xml", &info, nullptr, 0, nullptr, 0, nullptr,
                          Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0);
    zipWriteInFileInZip(archive, head.constData(), static_cast<unsigned>(head.size()));
    for (; newlinesLeft > 0; newlinesLeft -= newlines.size()) {
        const auto count = static_cast<unsigned>(std::min<qint64>(newlinesLeft, newlines.size()));
        zipWriteInFileInZip(archive, newlines.constData(), count);
    }
    zipWriteInFileInZip(archive, tail.constData(), static_cast<unsigned>(tail.size()));
    // Closing the entry records its sizes and checksum, and closing the archive writes the central
    // directory. Both must come before the rename, or the final name would stand for an unreadable
    // archive.
    zipCloseFileInZip(archive);
    zipClose(archive, nullptr);
    QFile::rename(path + ".part", path);
    return path;
}

// A defaults file of 100 MB: one well-formed string value.
void writeLargeDefaults(const QString& path) {
    // No part file is needed, as the caller's directory is new each time. The file is flushed and
    // closed when this function returns, before the child reads it.
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("{\"selectedUnit\": {\"type\": \"string\", \"value\": \"");
    repeat(file, QByteArray(1 << 20, 'x'), 100 << 20);
    file.write("\"}}");
}

// The defaults stand for a program that could not be started.
struct ChildEnd {
    int exitCode = -1;
    double peakMegabytes = 0;
};

// Runs the program to its end with its output discarded.
ChildEnd runProgram(const QStringList& arguments) {
    // Owns the bytes that argv points to, so it must be filled completely before the pointers are
    // taken and must outlive the spawn.
    std::vector<QByteArray> storage{QByteArray(DOREZVORN_EXECUTABLE)};
    for (const QString& argument : arguments)
        storage.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& argument : storage)
        argv.push_back(argument.data());
    // posix_spawn finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    ChildEnd end;
    if (posix_spawn(&child, DOREZVORN_EXECUTABLE, &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        // wait4 gives the usage of this child alone. RUSAGE_CHILDREN would give the largest peak
        // of all children waited for so far, and a big early run would hide the later ones.
        wait4(child, &status, 0, &usage);
        // A child killed by a signal has no exit code and is reported as -1, the same as one that
        // never started.
        end.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // Linux gives ru_maxrss in kilobytes.
        end.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
    posix_spawn_file_actions_destroy(&actions);
    return end;
}

void report(benchmark::State& state, const ChildEnd& end, const QString& path) {
    state.counters["peak_rss_MB"] = end.peakMegabytes;
    state.counters["exit"] = end.exitCode;
    // The size on disk, so for the archives it is the packed size and not what the program has to
    // unpack.
    state.counters["input_MB"] = static_cast<double>(QFileInfo(path).size()) / 1048576.0;
}

void BM_Import(benchmark::State& state, QString (*make)()) {
    const QString path = make();
    ChildEnd end;
    for (auto _ : state) {
        // A new profile for each run, so no import finds the samples of an earlier one. It is
        // deleted at the end of the iteration.
        QTemporaryDir profile;
        end = runProgram({"--profile", profile.path(), "import", path});
    }
    report(state, end, path);
}

void BM_DefaultsRead(benchmark::State& state) {
    ChildEnd end;
    QString path;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir profile;
        path = profile.filePath("defaults.json");
        writeLargeDefaults(path);
        // Taken here because the profile and the file in it are gone once the iteration ends. For
        // the same reason the counters below are set by hand and not through report().
        state.counters["input_MB"] = static_cast<double>(QFileInfo(path).size()) / 1048576.0;
        state.ResumeTiming();
        end = runProgram({"--profile", profile.path(), "defaults", "read"});
    }
    state.counters["peak_rss_MB"] = end.peakMegabytes;
    state.counters["exit"] = end.exitCode;
}

// Wall time, since the work is done in a child and this process's own CPU time would miss it.
BENCHMARK_CAPTURE(BM_Import, small_export, smallExport)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Import, csv_line_10MB, csvLine)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Import, xml_attribute_1GB, hugeAttribute)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Import, xml_nested_10M, deepNesting)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Import, zip_bomb_1GB, zipBomb)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Import, export_2GB, largeExport)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Import, zip64_export_2_5GB, archive2500MB)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Import, zip64_export_4_5GB, archive4500MB)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_DefaultsRead)->Name("BM_DefaultsRead/defaults_100MB")->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The inputs are not made up front here: each benchmark makes its own, so a filtered run does
    // not have to write the multi-gigabyte files it leaves out.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
