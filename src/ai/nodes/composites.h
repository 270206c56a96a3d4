#pragma once

#include "ai/nodes/b_component.h"

namespace Varnel::Game::Behavior {

/// Runs its children in order until one gives the deciding result.
class OrderedComposite : public BComponent {
protected:
    /// Finishes with `deciding` as soon as a child does, and with the opposite after the last child.
    ReturnResult RunUntil(bool deciding, LastResult last);

private:
    size_t index = 0;
};

class Selector : public NodeKind<Selector, OrderedComposite> {
public:
    static constexpr std::string_view NAME = "selector";

    ReturnResult BehaveResult(LastResult last) override { return RunUntil(true, last); }
    std::string ToString() const override { return "[Selector: " + ChildLines() + " \n]"; }
};

class Sequence : public NodeKind<Sequence, OrderedComposite> {
public:
    static constexpr std::string_view NAME = "sequence";

    ReturnResult BehaveResult(LastResult last) override { return RunUntil(false, last); }
    std::string ToString() const override { return "[Sequence: " + ChildLines() + " \n]"; }
};

/// Runs one child, picked at random, and keeps to that pick for a while. Making one reseeds the game's generator.
class RandomSelector : public BComponent {
public:
    static constexpr std::string_view NAME = "randomSelector";
    static constexpr std::string_view ATTRIBUTE_TIME_MIN = "timeMin", ATTRIBUTE_TIME_MAX = "timeMax";
    static constexpr float TIME_MIN = 0.2f, TIME_MAX = 1;

    /// A pick holds for four times a value from this range, in seconds.
    struct HoldTime {
        float min = TIME_MIN;
        float max = TIME_MAX;
    };

    RandomSelector();
    /// A time that is absent or not a number keeps its default.
    explicit RandomSelector(const XmlNode& element);

    std::string_view name() const override { return NAME; }
    ReturnResult BehaveResult(LastResult last) override;
    std::string ToString() const override { return "[RandomSelector: " + ChildLines() + "\n]"; }

    HoldTime holdTime;

private:
    std::unique_ptr<BComponent> CopyNode() const override;
    XmlNode ToXmlNode() const override;

    size_t randomIndex() const;
    float randomTime() const;

    float currentTime = 0;
    size_t currentIndex = 0;
};

}  // namespace Varnel::Game::Behavior
