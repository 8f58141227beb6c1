// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/healthstore/SamplePredicate.h"

#include "platform/healthstore/HealthTypes.h"

#include <variant>

namespace dv {

namespace {

// Evaluates an immutable tree of sample conditions in two ways: exactly against one sample, and
// cautiously against the bounds of a whole write. The static factories wrap each condition in a
// const Node held by shared_ptr, so a negation or conjunction shares its operands' nodes instead
// of copying them. Matching and reach then walk the same tree recursively from the root, one node
// kind per branch. Because nodes do not change once built, the walks need no locking.
struct DateRange {
    std::optional<qint64> startMs;
    std::optional<qint64> endMs;
    bool strictStart = false;
    bool strictEnd = false;
};

struct UserEntered {
    bool value = false;
};

// Leaf for metadata keys the store does not keep. Its negation matches every sample.
struct MatchesNothing {};

} // namespace

struct SamplePredicate::Node {
    struct Not {
        std::shared_ptr<const Node> child;
    };
    struct And {
        std::vector<std::shared_ptr<const Node>> children;
    };
    std::variant<DateRange, UserEntered, MatchesNothing, Not, And> value;
};

namespace {

using Node = SamplePredicate::Node;

// How many samples of a write a predicate can match.
enum class Reach { none, some, all };

// Swaps the two certain answers. If some samples may match and others may not, the same holds for
// the negation, so `some` stays as it is.
Reach negated(Reach reach) {
    switch (reach) {
    case Reach::none:
        return Reach::all;
    case Reach::all:
        return Reach::none;
    case Reach::some:
        return Reach::some;
    }
    return Reach::some;
}

bool matchesNode(const Node& node, qint64 start, qint64 end, bool userEntered) {
    return std::visit(
        [&](const auto& value) -> bool {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, DateRange>) {
                // Without strictStart a sample counts when it ends after the bound or starts at or
                // after it. With a bound of 1000, a sample from 500 to 1000 fails both tests,
                // while a zero-length sample at 1000 passes through the second one.
                if (value.startMs && !(value.strictStart ? start >= *value.startMs
                                                         : end > *value.startMs || start >= *value.startMs))
                    return false;
                // The strict form includes its bound and the loose form excludes it: with a bound
                // of 2000, a zero-length sample at 2000 matches only when strictEnd is set.
                if (value.endMs && !(value.strictEnd ? end <= *value.endMs : start < *value.endMs))
                    return false;
                return true;
            } else if constexpr (std::is_same_v<V, UserEntered>) {
                return userEntered == value.value;
            } else if constexpr (std::is_same_v<V, MatchesNothing>) {
                return false;
            } else if constexpr (std::is_same_v<V, Node::Not>) {
                return !matchesNode(*value.child, start, end, userEntered);
            } else {
                // A conjunction without children matches every sample, as no child rejects it.
                for (const auto& child : value.children) {
                    if (!matchesNode(*child, start, end, userEntered))
                        return false;
                }
                return true;
            }
        },
        node.value);
}

// `none` and `all` must be certain, because a Not above turns one into the other; a date range
// that might match therefore answers `some`, never `all`. Answering `all` wrongly would make the
// negation report `none` and leave an observer uncalled.
Reach reachOf(const Node& node, const SamplePredicate::WrittenRange& written) {
    return std::visit(
        [&](const auto& value) -> Reach {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, DateRange>) {
                // Every written sample lies within [minStart, maxEnd].
                if (value.startMs && written.maxEndMs < *value.startMs)
                    return Reach::none;
                // Equality is not ruled out: a zero-length sample exactly at the end bound can
                // match under strictEnd.
                if (value.endMs && written.minStartMs > *value.endMs)
                    return Reach::none;
                return Reach::some;
            } else if constexpr (std::is_same_v<V, UserEntered>) {
                // For value true, a write with only user-entered samples gives `all`, one with
                // both kinds `some`, and one with only other samples `none`.
                const bool matching = value.value ? written.hasUserEntered : written.hasOthers;
                const bool other = value.value ? written.hasOthers : written.hasUserEntered;
                return !matching ? Reach::none : other ? Reach::some : Reach::all;
            } else if constexpr (std::is_same_v<V, MatchesNothing>) {
                return Reach::none;
            } else if constexpr (std::is_same_v<V, Node::Not>) {
                return negated(reachOf(*value.child, written));
            } else {
                // One impossible child settles the conjunction. Two children answering `some` may
                // share no sample, yet the result stays `some`, so mayMatch can be true without an
                // actual match.
                Reach result = Reach::all;
                for (const auto& child : value.children) {
                    const Reach reach = reachOf(*child, written);
                    if (reach == Reach::none)
                        return Reach::none;
                    if (reach == Reach::some)
                        result = Reach::some;
                }
                return result;
            }
        },
        node.value);
}

// Follows a chain of negations down to a user-entered leaf, flipping the value at each one: Not of
// true gives false. A conjunction gives nullopt even with a single child.
std::optional<bool> userEnteredValue(const Node& node) {
    if (const auto* userEntered = std::get_if<UserEntered>(&node.value))
        return userEntered->value;
    if (const auto* notNode = std::get_if<Node::Not>(&node.value)) {
        if (const auto inner = userEnteredValue(*notNode->child))
            return !*inner;
    }
    return std::nullopt;
}

} // namespace

SamplePredicate SamplePredicate::forSamples(std::optional<QDateTime> start, std::optional<QDateTime> end,
                                            Options options) {
    DateRange range;
    // An invalid date is treated like a missing one, so that bound is not checked.
    if (start && start->isValid())
        range.startMs = toMsecs(*start);
    if (end && end->isValid())
        range.endMs = toMsecs(*end);
    // The options are bit flags: strictStartAndEndDate is 3, which sets both.
    range.strictStart = (static_cast<int>(options) & static_cast<int>(Options::strictStartDate)) != 0;
    range.strictEnd = (static_cast<int>(options) & static_cast<int>(Options::strictEndDate)) != 0;
    return SamplePredicate(std::make_shared<const Node>(Node{range}));
}

SamplePredicate SamplePredicate::forMetadata(const QString& key, bool allowedValue) {
    if (key != QLatin1String(HKMetadataKeyWasUserEntered))
        return SamplePredicate(std::make_shared<const Node>(Node{MatchesNothing{}}));
    return SamplePredicate(std::make_shared<const Node>(Node{UserEntered{allowedValue}}));
}

SamplePredicate SamplePredicate::notPredicate(const SamplePredicate& predicate) {
    return SamplePredicate(std::make_shared<const Node>(Node{Node::Not{predicate.node_}}));
}

SamplePredicate SamplePredicate::andPredicate(const std::vector<SamplePredicate>& predicates) {
    Node::And conjunction;
    for (const SamplePredicate& predicate : predicates)
        conjunction.children.push_back(predicate.node_);
    return SamplePredicate(std::make_shared<const Node>(Node{std::move(conjunction)}));
}

bool SamplePredicate::matches(qint64 startMs, qint64 endMs, bool wasUserEntered) const {
    return matchesNode(*node_, startMs, endMs, wasUserEntered);
}

bool SamplePredicate::mayMatch(const WrittenRange& written) const {
    return reachOf(*node_, written) != Reach::none;
}

std::optional<SamplePredicate::UserEnteredFilter> SamplePredicate::userEnteredFilter() const {
    const auto value = userEnteredValue(*node_);
    if (!value)
        return std::nullopt;
    return *value ? UserEnteredFilter::onlyUserEntered : UserEnteredFilter::excludeUserEntered;
}

// `any` comes only from an absent predicate; a present one gives one of the two restricting
// filters or nullopt.
std::optional<SamplePredicate::UserEnteredFilter>
userEnteredFilterOf(const std::optional<SamplePredicate>& predicate) {
    return predicate ? predicate->userEnteredFilter() : SamplePredicate::UserEnteredFilter::any;
}

} // namespace dv
