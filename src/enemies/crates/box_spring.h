#pragma once

#include <vector>

#include "core/sound/sound_players.h"
#include "enemies/crates/box.h"
#include "platform/animation/animator.h"

namespace Varnel::Game {

/// A crate that launches whoever stands on it. It plays the Animation and the SoundVolume of its object, if it has
/// them.
class BoxSpring : public Box {
public:
    static void Describe(Type<BoxSpring>& type);

    void OnStepUnit(UnitBase& unit) override;
    void OnUnstepUnit(UnitBase& unit) override;
    void OnOutline(Outline& outline) const override;
    void OnCheck(Checker& checker) const override;

    /// A player takes it as the move in one physics step, a walking enemy as the move in a second.
    Vec2 springSpeed{0, 1};
    /// Seconds from a step to the launch.
    float jumpTime = 0;
    /// Seconds for which one animation holds off the next.
    float waitForAnim = 0.2f;
    /// The pooled effect of each animation, and its seconds.
    Template showUnit;
    float showUnitTime = 2;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    State StSpringIdle();
    State StSpringSomeone();
    State StSpringUsed();
    /// Those who die here, or go straight onto another carrier, never report that they have left.
    void DropAbsentRiders();
    void ActionAnim();
    Routine EvtAnim();

    Ref<Animation> anim;
    Ref<SoundVolume> soundVoluem;
    States springStates{this};
    std::vector<Ref<UnitBase>> springUnits;
    bool isAnimation = false;
};

}  // namespace Varnel::Game
