#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "line.h"
#include "platform/scene/routine.h"

namespace Varnel::Play {

class Run;

/// What a line does. Each value that it yields lets the game run one frame.
using Action = std::function<State(Run&)>;

struct Command {
    Place place;
    Action action;
    /// False for what may come before the first frame.
    bool needsGame = true;
};

using Block = std::vector<Command>;

/// A word that a line can start with. `parse` takes the rest of the line, so that mistakes show before the game runs.
struct Verb {
    std::string_view name;
    Action (*parse)(Line&);
    bool needsGame = true;
};

std::span<const Verb> FlowVerbs();
std::span<const Verb> InputVerbs();
std::span<const Verb> ProbeVerbs();
std::span<const Verb> SetupVerbs();

/// An action that takes no time. `effect` may take the Run.
template <class Effect>
Action AtOnce(Effect effect) {
    return [effect]([[maybe_unused]] Run& run) -> State {
        if constexpr (std::is_invocable_v<Effect, Run&>) {
            effect(run);
        } else {
            effect();
        }
        co_return;
    };
}

}  // namespace Varnel::Play
