/*
 * Parses a condition once, when the script is read, and judges it against the Run as often as
 * asked. The constructor turns the words into groups of comparisons; Holds reads both sides afresh
 * through their readings, and Explain reads them again to put the current values into an error's
 * text. No value is kept between calls, so a condition can be polled frame after frame.
 */
#include "condition.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/base/text.h"

namespace Varnel::Play {
namespace {

constexpr std::string_view RELATIONS[] = {"==", "!=", "<", "<=", ">", ">="};

/// `right` is read as the kind of value that `left` is, so that a mistyped constant is an error and not a mismatch.
bool AreEqual(const Value& left, const Value& right) {
    // Numbers meet as floats, with a tolerance: a left int 3 and a right 3.0 are equal. Any other
    // kind reads the right side's text into its own type, so it matters which side stands on the
    // left.
    const auto equalsRight = [&right]<class T>(const T& known) {
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
            return Approximately(static_cast<float>(known), NumberOf(right));
        } else {
            T other = known;
            Parse(ValueText(right), other);
            return other == known;
        }
    };
    return std::visit(equalsRight, left);
}

std::string Explained(const Reading& reading, const Run& run) {
    const std::optional<Value> value = reading.get(run);
    const std::string text = value ? ValueText(*value) : "missing";
    return reading.name.empty() ? text : fmt::format("{} ({})", reading.name, text);
}

}  // namespace

Condition::Comparison::Comparison(Line& line) : left(TakeReading(line)) {
    if (std::ranges::count(RELATIONS, line.PeekBare()) > 0) {
        relation = line.Take("a relation");
        right = TakeReadingOrConstant(line);
    } else {
        relation = "==";
        // A lone reading is a test for true. The constant has no name, so Explained shows its bare
        // value.
        right = {"", [](const Run&) { return true; }};
    }
}

bool Condition::Comparison::Holds(const Run& run) const {
    const std::optional<Value> a = left.get(run);
    const std::optional<Value> b = right.get(run);
    // Tested before the relation, so a missing side fails even "!=".
    if (!a || !b) return false;
    if (relation == "==") return AreEqual(*a, *b);
    if (relation == "!=") return !AreEqual(*a, *b);
    if (relation == "<") return NumberOf(*a) < NumberOf(*b);
    if (relation == ">") return NumberOf(*a) > NumberOf(*b);
    return relation == "<=" ? NumberOf(*a) <= NumberOf(*b) : NumberOf(*a) >= NumberOf(*b);
}

Condition::Condition(Line& line) {
    do {
        // "a and b or c" becomes {{a, b}, {c}}. No group stays empty, which matters because all_of
        // holds for an empty one.
        std::vector<Comparison>& group = alternatives.emplace_back();
        do {
            group.emplace_back(line);
        } while (line.Accept("and"));
    } while (line.Accept("or"));
}

bool Condition::Holds(const Run& run) const {
    return std::ranges::any_of(alternatives, [&run](const std::vector<Comparison>& group) {
        return std::ranges::all_of(group, [&run](const Comparison& comparison) { return comparison.Holds(run); });
    });
}

std::string Condition::Explain(const Run& run) const {
    std::vector<std::string> groups;
    for (const std::vector<Comparison>& group : alternatives) {
        std::vector<std::string> parts;
        for (const auto& [left, relation, right] : group) {
            parts.push_back(fmt::format("{} {} {}", Explained(left, run), relation, Explained(right, run)));
        }
        groups.push_back(fmt::format("{}", fmt::join(parts, " and ")));
    }
    return fmt::format("{}", fmt::join(groups, " or "));
}

}  // namespace Varnel::Play
