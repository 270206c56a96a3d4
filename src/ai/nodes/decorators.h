#pragma once

#include "ai/nodes/b_component.h"

namespace Varnel::Game::Behavior {

/// A node around one child. Without a child, or when the child gives no result, it gives none either.
class Decorator : public BComponent {
public:
    void AddChild(std::unique_ptr<BComponent> child, size_t) override { AddChildAndDeletePrevious(std::move(child)); }

protected:
    BComponent* Child() const { return childrenComponents().empty() ? nullptr : childrenComponents().front().get(); }
    std::string ChildText() const { return Child() ? Child()->ToString() : ""; }

    /// Runs the child again and again while it finishes with `repeatsOn`, and then finishes true.
    ReturnResult RepeatWhile(bool repeatsOn, LastResult last) const {
        if (last.isEntry || last.result == repeatsOn) return {.componentNext = Child(), .repeatsOn = repeatsOn};
        return last.result ? ReturnResult{.result = true} : ReturnResult{};
    }
};

class Inverter : public NodeKind<Inverter, Decorator> {
public:
    static constexpr std::string_view NAME = "inverter";

    ReturnResult BehaveResult(LastResult last) override {
        if (last.isEntry) return {.componentNext = Child()};
        return last.result ? ReturnResult{.result = !*last.result} : ReturnResult{};
    }
    std::string ToString() const override { return "[Inverter: " + ChildText() + "]"; }
};

/// Despite its name, it repeats for as long as its child is true.
class UntilTrue : public NodeKind<UntilTrue, Decorator> {
public:
    static constexpr std::string_view NAME = "untilTrue";

    ReturnResult BehaveResult(LastResult last) override { return RepeatWhile(true, last); }
    std::string ToString() const override { return "[UntilTrue: " + ChildText() + "]"; }
};

/// Repeats for as long as its child is false.
class UntilFalse : public NodeKind<UntilFalse, Decorator> {
public:
    static constexpr std::string_view NAME = "untilFalse";

    ReturnResult BehaveResult(LastResult last) override { return RepeatWhile(false, last); }
    std::string ToString() const override { return "[UntilFalse: " + ChildText() + "]"; }
};

}  // namespace Varnel::Game::Behavior
