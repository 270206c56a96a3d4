#pragma once

#include <optional>

#include "core/state/states.h"
#include "platform/scene/component.h"

namespace Varnel::Game {

/// Lets a floating body wander inside a rectangle around its starting point, tilting as it goes.
class MoveZoneRandom : public Component {
public:
    /// It turns back this far inside the zone's edges.
    static constexpr float RANDOM_MOVE_BORDER = 0.8f;

    static void Describe(Type<MoveZoneRandom>& type);

    void OnOutline(Outline& outline) const override;

    /// Units a second. It turns back from an edge at the least.
    float speedMin = 0;
    float speedMax = 0;
    /// Degrees: the range that the limit of a change of heading is drawn from.
    float agnleMin = 0;
    float angleMax = 0;
    /// Seconds between changes of speed, and of heading.
    float currentSpeedTimeMin = 0;
    float currentSpeedTimeMax = 0;
    float currentAngleTimeMin = 0;
    float currentAngleTimeMax = 0;
    /// Seconds over which those changes are smoothed.
    float changeSpeed = 0;
    float changeAngle = 0;
    /// Here x and y are the zone's centre, from the starting point.
    Rect area;
    /// The tilt factor.
    float angleMoveMax = 10;

private:
    /// A value that eases toward a target, which changes from time to time.
    template <class T>
    struct Eased {
        void Step(float smoothTime) { current = SmoothDamp(current, next, rate, smoothTime, UNBOUNDED, Time::STEP); }

        T current{0};
        T next{0};
        T rate{0};
        /// On the game clock.
        float changeDue = 0;
    };

    void OnFirstFrame() override;
    void OnStep() override;

    State StRandomMove();
    void TurnBackFromEdges(const Rect& zone);
    void TurnAtEdge();
    void ChangeCourseWhenDue();
    void Tilt();
    Rect Zone() const;

    float speedRandomValue() const;
    float speedRandomTime() const;
    float angleRandomTime() const;
    Quat angleRandomValue() const;

    States states{this};
    std::optional<Vec2> firstPosition;
    Eased<float> speed;
    Eased<Vec2> heading;
    /// A factor on changeAngle.
    float smoothChangeAngleSpeed = 1;
    Vec2 offsetMove{0};
    /// The position after the previous step.
    Vec2 lastSpeed{0};
    /// The rate of the tilt's smoothing.
    float currentAngleMove = 0;
};

}  // namespace Varnel::Game
