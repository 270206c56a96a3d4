#pragma once

#include <memory>

#include "ai/behaviors.h"

namespace Varnel::Game {

/// Lets a behaviour tree drive the other components of its object.
class BehaviorAI : public Component {
public:
    static void Describe(Type<BehaviorAI>& type);

    /// Null before the first frame, and after a build that failed.
    Behavior::Behaviors* behaviour() const { return _behavior.get(); }
    /// Builds the tree afresh. Not for a leaf of the tree itself to call.
    void MakeBehaviour() { _behavior = MakeNewBehaviors(xmlAI.Text()); }
    /// A tree with this component's settings, from the given text of its document.
    std::unique_ptr<Behavior::Behaviors> MakeNewBehaviors(std::string_view text) const;

    void OnCheck(Checker& checker) const override;

    TextAsset xmlAI;
    bool updateAllTree = false;
    /// Seconds between ticks.
    float waitTime = 0;

private:
    void OnFirstFrame() override { MakeBehaviour(); }
    void OnFrame() override;

    std::unique_ptr<Behavior::Behaviors> _behavior;
};

}  // namespace Varnel::Game
