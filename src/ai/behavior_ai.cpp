/*
 * Runs a behaviour tree on its object: OnFrame ticks the tree that MakeBehaviour built from the
 * text of xmlAI and the settings bound in Describe. OnCheck builds a second tree in the same way,
 * to report its faults without ticking it.
 */
#include "ai/behavior_ai.h"

#include "ai/nodes/actions.h"
#include "platform/scene/checker.h"

namespace Varnel::Game {
namespace {

// Goes on after a leaf in error, so one check reports all of them.
void CheckLeaves(const Behavior::BComponent& node, const Component& owner, Checker& checker) {
    const auto* leaf = dynamic_cast<const Behavior::AAction*>(&node);
    if (leaf && leaf->isError()) checker.Fail(owner, leaf->messageError());
    for (const auto& child : node.childrenComponents()) CheckLeaves(*child, owner, checker);
}

}  // namespace

VARNEL_REGISTER(BehaviorAI);

void BehaviorAI::Describe(Type<BehaviorAI>& type) {
    type.Setting("xmlAI", &BehaviorAI::xmlAI)
        .Setting("updateAllTree", &BehaviorAI::updateAllTree)
        .Setting("waitTime", &BehaviorAI::waitTime);
}

std::unique_ptr<Behavior::Behaviors> BehaviorAI::MakeNewBehaviors(std::string_view text) const {
    return std::make_unique<Behavior::Behaviors>(xmlAI, text, Object(), waitTime, updateAllTree);
}

void BehaviorAI::OnFrame() {
    if (_behavior) _behavior->Update();
}

void BehaviorAI::OnCheck(Checker& checker) const {
    try {
        // This tree lives only for the check; _behavior is left as it is.
        const auto tree = MakeNewBehaviors(xmlAI.Text());
        if (tree->rootComponent()) CheckLeaves(*tree->rootComponent(), *this, checker);
    } catch (const DataError& error) {
        checker.Fail(*this, error.what());
    }
}

}  // namespace Varnel::Game
