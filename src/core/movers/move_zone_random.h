#pragma once

#include <optional>

#include "core/movers/wander.h"
#include "core/state/states.h"

namespace Varnel::Game {

/// Lets a floating body wander inside a rectangle around its starting point, tilting as it goes.
class MoveZoneRandom : public Component, public WanderSettings {
public:
    static void Describe(Type<MoveZoneRandom>& type);

    void OnOutline(Outline& outline) const override;

    /// The tilt factor.
    float angleMoveMax = 10;

private:
    void OnFirstFrame() override;
    void OnStep() override;

    State StRandomMove();

    States states{this};
    std::optional<Vec2> firstPosition;
    std::optional<Wander> wander;
    Vec2 offsetMove{0};
    /// The position after the previous step.
    Vec2 lastSpeed{0};
    /// The rate of the tilt's smoothing.
    float currentAngleMove = 0;
};

}  // namespace Varnel::Game
