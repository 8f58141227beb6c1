#pragma once

#include "platform/healthstore/HealthTypes.h"
#include "platform/healthstore/SampleWriter.h"
#include "platform/healthstore/import/HealthImport.h"

#include <QFile>
#include <QString>

#include <optional>
#include <string_view>

struct zip;
struct zip_file;

// Pieces the importers share: byte sources, the error they throw and value checks.
namespace dv::importing {

// Ends an import with one message; the transaction is rolled back.
struct ImportFailure {
    QString message;
};

// Bytes of one file, read in chunks.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to `size` bytes; 0 at the end. Throws ImportFailure.
    virtual qint64 read(char* buffer, qint64 size) = 0;
    // The number of bytes, or 0 when unknown (a pipe).
    virtual qint64 total() const = 0;
    // How messages name the input.
    virtual QString name() const = 0;
};

class FileSource final : public ByteSource {
public:
    explicit FileSource(const QString& path);
    qint64 read(char* buffer, qint64 size) override;
    qint64 total() const override;
    QString name() const override;

private:
    QFile file_;
};

// The export.xml inside a health-app export archive.
class ZipEntrySource final : public ByteSource {
public:
    explicit ZipEntrySource(const QString& path);
    ~ZipEntrySource() override;
    qint64 read(char* buffer, qint64 size) override;
    qint64 total() const override { return total_; }
    QString name() const override { return name_; }

private:
    zip* archive_ = nullptr;
    zip_file* entry_ = nullptr;
    qint64 total_ = 0;
    QString name_;
};

// Counts one sample in the result.
void store(SampleWriter& writer, const QuantitySample& sample, ImportResult& result);

// The value in the type's canonical unit; an empty unit means the canonical one. Returns the
// problem instead when the text is not a number of at least 0 or the unit does not fit the type.
struct ValueOrProblem {
    double value = 0;
    QString problem;
    bool inUnit = false;  // the problem is the unit
};
ValueOrProblem canonicalValue(QuantityType type, std::string_view value, std::string_view unit);

// "1", "true", "yes" (any case) are true.
bool isTrueText(std::string_view text);

void importExportXml(ByteSource& source, SampleWriter& writer, ImportResult& result, const ImportProgress& progress);
void importCsv(ByteSource& source, SampleWriter& writer, ImportResult& result, const ImportProgress& progress);

} // namespace dv::importing
