#pragma once

#include <cstdint>

#include "ai/nodes/b_component.h"

namespace Varnel::Game::Behavior {

/// The top of a tree. It walks its first child, and remembers between ticks where it has got to.
class RootSelector : public NodeKind<RootSelector> {
public:
    static constexpr std::string_view NAME = "root";

    /// One tick. It gives no result.
    ReturnResult BehaveResult(LastResult last) override;
    void AddChild(std::unique_ptr<BComponent> child, size_t) override { AddChildAndDeletePrevious(std::move(child)); }
    std::string ToString() const override { return "[RootSelector: " + ChildLines() + "\n]"; }

    /// False ends a tick after each leaf. True runs on to the end of the pass, or until a decorator is about to repeat.
    bool updateAllTree = false;

private:
    /// A node that has been entered and has not finished.
    struct Entry {
        Ref<BComponent> node;
        std::optional<bool> repeatsOn;
        uint64_t leavesRunBefore = 0;
    };

    void Enter(BComponent& node, std::optional<bool> repeatsOn);
    bool EndsTick(const Entry& finished, const ReturnResult& answer) const;

    /// From the first child down to the node that is called next; empty between passes.
    std::vector<Entry> results;
    LastResult lastRes;
    uint64_t leavesRun = 0;
};

}  // namespace Varnel::Game::Behavior
