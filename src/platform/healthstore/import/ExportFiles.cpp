/*
 * Imports exports made of several files: it picks the files a reader wants, puts them in the order
 * needed and hands each one, opened as a byte source, to its parser, which queues samples on the
 * storing thread. ExportFileReader turns the bytes read of one file into progress over the whole
 * list. One reader has to serve a whole import, because the bytes of finished files add up in it.
 */
#include "platform/healthstore/import/FormatParsers.h"

#include <algorithm>

namespace dv::importing {

ExportFileReader::ExportFileReader(const std::vector<ExportFile>& files, const ByteProgress& progress)
    : progress_(progress) {
    for (const ExportFile& file : files)
        total_ += file.size;
}

void ExportFileReader::read(const ExportFile& file,
                            const std::function<void(ByteSource&, const ByteProgress&)>& read) {
    const std::unique_ptr<ByteSource> source = file.open();
    qint64 readHere = 0;
    // The source's own total is ignored in favour of the sum over the list. The count is noted
    // even when nobody listens, and a missing callback means carry on.
    const ByteProgress progress = [&](qint64 bytesRead, qint64) {
        readHere = bytesRead;
        return !progress_ || progress_(done_ + bytesRead, total_);
    };
    read(*source, progress);
    // A parser may stop before the end of its file; the file then still counts in full. With a
    // size of 1000 and 400 bytes reported, the next file starts 1000 further on.
    done_ += std::max(readHere, file.size);
}

// The kinds of files in the order their readers want them; the others are left out.
template <typename Kind, typename Classify>
std::vector<std::pair<Kind, const ExportFile*>> filesInOrder(const std::vector<ExportFile>& files,
                                                             const Classify& classify) {
    std::vector<std::pair<Kind, const ExportFile*>> kinds;
    for (const ExportFile& file : files) {
        // The pointers lead into the caller's vector, which must stay unchanged while the result
        // is in use.
        if (const Kind kind = classify(file); kind != Kind::none)
            kinds.emplace_back(kind, &file);
    }
    // The enumerators' order in Kind is the reading order, so reordering them changes the import.
    // Files of one kind keep the order of the list.
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return kinds;
}

void importFitFiles(const std::vector<ExportFile>& files, StoringThread& storing,
                    const ByteProgress& progress) {
    ExportFileReader reader(files, progress);
    for (const ExportFile& file : files) {
        if (looksLikeFit(file.head))
            reader.read(file, [&](ByteSource& source, const ByteProgress& bytes) {
                importFit(source, storing, bytes);
            });
    }
}

void importTakeout(const std::vector<ExportFile>& files, StoringThread& storing,
                   const ByteProgress& progress) {
    // Holds one element per file, recognised or not, because the index in a planned read is used
    // for both kinds and files.
    std::vector<TakeoutFile> kinds;
    kinds.reserve(files.size());
    for (const ExportFile& file : files)
        kinds.push_back(takeoutFileOf(file.path, file.head));
    ExportFileReader reader(files, progress);
    for (const TakeoutRead& read : planTakeout(kinds)) {
        reader.read(files[read.file], [&](ByteSource& source, const ByteProgress& bytes) {
            importTakeoutFile(kinds[read.file], read, source, storing, bytes);
        });
    }
}

void SamsungHealthImport::importFiles(const std::vector<ExportFile>& files, StoringThread& storing,
                                      const ByteProgress& progress) {
    // One object reads the whole list, so whatever it keeps from one file is still there for the
    // next.
    SamsungHealthImport import(storing);
    ExportFileReader reader(files, progress);
    const auto kinds =
        filesInOrder<SamsungFile>(files, [](const ExportFile& file) { return samsungFileOf(file.head); });
    for (const auto& [kind, file] : kinds)
        reader.read(*file,
                    [&](ByteSource& source, const ByteProgress& bytes) { import.read(kind, source, bytes); });
}

void FitbitImport::importFiles(const std::vector<ExportFile>& files, StoringThread& storing,
                               const ByteProgress& progress) {
    FitbitImport import(storing);
    ExportFileReader reader(files, progress);
    const auto kinds = filesInOrder<FitbitFile>(
        files, [](const ExportFile& file) { return fitbitFileOf(file.path, file.head); });
    for (const auto& [kind, file] : kinds)
        reader.read(*file,
                    [&](ByteSource& source, const ByteProgress& bytes) { import.read(kind, source, bytes); });
}

} // namespace dv::importing
