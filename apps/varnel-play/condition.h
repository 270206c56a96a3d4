#pragma once

#include <string>
#include <vector>

#include "reading.h"

namespace Varnel::Play {

/// Comparisons joined by "and", and groups of those joined by "or". One that reads something missing does not hold.
class Condition {
public:
    explicit Condition(Line& line);

    bool Holds(const Run& run) const;
    /// The condition with what it reads now, as in "Guy:x (3.5) > 20".
    std::string Explain(const Run& run) const;

private:
    struct Comparison {
        explicit Comparison(Line& line);
        bool Holds(const Run& run) const;

        Reading left;
        std::string relation;
        Reading right;
    };

    std::vector<std::vector<Comparison>> alternatives;
};

/// A condition with an optional "within SECONDS".
struct TimedCondition {
    static constexpr float DEFAULT_SECONDS = 30;

    explicit TimedCondition(Line& line)
        : condition(line), seconds(line.Accept("within") ? line.Take<float>("the time limit") : DEFAULT_SECONDS) {}

    Condition condition;
    float seconds;
};

}  // namespace Varnel::Play
