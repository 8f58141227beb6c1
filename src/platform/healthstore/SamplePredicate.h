// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace dv {

// Which samples a query sees. Built from date ranges, the "was user entered" metadata and their
// negation or conjunction; the store keeps no other metadata, so a predicate on another key
// matches no sample.
class SamplePredicate {
public:
    enum class Options { none = 0, strictStartDate = 1, strictEndDate = 2, strictStartAndEndDate = 3 };

    // Samples overlapping [start, end); with strictStartDate the sample must start at or after
    // `start`, with strictEndDate it must end at or before `end`. An open bound is not checked.
    static SamplePredicate forSamples(std::optional<QDateTime> start, std::optional<QDateTime> end,
                                      Options options = Options::none);
    // Samples whose metadata holds `key` with the allowed value. A sample without the key reads
    // as false for "was user entered".
    static SamplePredicate forMetadata(const QString& key, bool allowedValue);
    static SamplePredicate notPredicate(const SamplePredicate& predicate);
    static SamplePredicate andPredicate(const std::vector<SamplePredicate>& predicates);

    bool matches(qint64 startMs, qint64 endMs, bool wasUserEntered) const;

    // What a committed write with these bounds could hold, for deciding whether observers fire.
    struct WrittenRange {
        qint64 minStartMs = 0;
        qint64 maxEndMs = 0;
        bool hasUserEntered = false;
        bool hasOthers = false;
    };
    // False only when no sample of such a write can match.
    bool mayMatch(const WrittenRange& written) const;

    // The predicates that only filter on "was user entered": none (all samples), true or false.
    enum class UserEnteredFilter { any, onlyUserEntered, excludeUserEntered };
    std::optional<UserEnteredFilter> userEnteredFilter() const;

    struct Node;

private:
    explicit SamplePredicate(std::shared_ptr<const Node> node) : node_(std::move(node)) {}
    std::shared_ptr<const Node> node_;
};

// The user-entered filter of an optional predicate; none when the predicate filters on more.
std::optional<SamplePredicate::UserEnteredFilter>
userEnteredFilterOf(const std::optional<SamplePredicate>& predicate);

} // namespace dv
