// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/calendar/Calendar.h"
#include "platform/healthstore/import/ImportSupport.h"

#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Readers of the files that wearables and phone services export, beneath their export formats
// (ExportFormat.h). Each reads one file from its byte source and queues its samples; a problem
// ends the import with one message naming the file and the place in it.
namespace dv::importing {

// FIT monitoring files as a watch stores them (chained files too).
bool looksLikeFit(std::string_view head);
void importFit(ByteSource& source, StoringThread& storing, const ByteProgress& progress);

// Google Takeout, Fit: what one file holds, from its path and first bytes (a few KB).
struct TakeoutFile {
    enum class Form { none, dataPoints, quarterHours, dailySummary };
    Form form = Form::none;
    QuantityType::Kind kind = QuantityType::Kind::stepCount; // data points: what they count
    int rank = 0;   // data points: 0 the app's own estimate, 1 another merged stream
    qint64 day = 0; // quarter hours: the file's date (days since 1970-01-01)
};
TakeoutFile takeoutFileOf(std::string_view path, std::string_view head);
// Which of the files to read for which types: for each type the finest form present, only.
struct TakeoutRead {
    std::size_t file; // index into the files given
    bool steps;
    bool distance;
};
std::vector<TakeoutRead> planTakeout(const std::vector<TakeoutFile>& files);
void importTakeoutFile(const TakeoutFile& file, const TakeoutRead& read, ByteSource& source,
                       StoringThread& storing, const ByteProgress& progress);

// Samsung Health: which of its files this is, from its first line; in the order they are read.
enum class SamsungFile { none, deviceProfile, stepCount, dailyTrend };
SamsungFile samsungFileOf(std::string_view head);
// Reads the files of one export: device profiles first (they name the sources), then the step
// intervals, then the daily totals (which count only for days without intervals).
class SamsungHealthImport {
public:
    explicit SamsungHealthImport(StoringThread& storing);
    void read(SamsungFile kind, ByteSource& source, const ByteProgress& progress);

private:
    struct Device {
        std::string name;
        std::string model; // "Watch", "Phone" or empty
    };
    void add(QuantityType::Kind kind, qint64 startMs, qint64 endMs, double value, std::string_view device);

    StoringThread& storing_;
    std::unordered_map<std::string, Device> devices_;
    std::set<std::pair<std::string, qint64>> intervalDays_; // device and local day with intervals
    std::string lastDevice_;
    qint64 lastDay_ = std::numeric_limits<qint64>::min();
    QuantitySample sample_;
};

// A Fitbit account export: which of its files this is, from its path and first bytes.
enum class FitbitFile { none, profile, stepsJson, stepsCsv };
FitbitFile fitbitFileOf(std::string_view path, std::string_view head);
// Reads the files of one export, the profile first: its time zone is the one of the minutes.
class FitbitImport {
public:
    explicit FitbitImport(StoringThread& storing);
    void read(FitbitFile kind, ByteSource& source, const ByteProgress& progress);
    void add(qint64 startMs, qint64 endMs, double steps);

private:
    StoringThread& storing_;
    Calendar calendar_;
    QuantitySample sample_;
};

} // namespace dv::importing
