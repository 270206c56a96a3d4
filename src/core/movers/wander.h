#pragma once

#include "platform/scene/component.h"

namespace Varnel::Game {

/// How something drifts about at random.
struct WanderSettings {
    /// Lists these settings for a class that derives from this.
    template <class T>
    static void DescribeIn(Type<T>& type) {
        type.Setting("speedMin", &T::speedMin)
            .Setting("speedMax", &T::speedMax)
            .Setting("agnleMin", &T::agnleMin)
            .Setting("angleMax", &T::angleMax)
            .Setting("currentSpeedTimeMin", &T::currentSpeedTimeMin)
            .Setting("currentSpeedTimeMax", &T::currentSpeedTimeMax)
            .Setting("currentAngleTimeMin", &T::currentAngleTimeMin)
            .Setting("currentAngleTimeMax", &T::currentAngleTimeMax)
            .Setting("changeSpeed", &T::changeSpeed)
            .Setting("changeAngle", &T::changeAngle)
            .Setting("area", &T::area);
    }

    Rect ZoneAround(Vec2 origin) const { return Rect::Around(origin + area.Min(), area.Size()); }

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
    /// Here x and y are the zone's centre, from an origin that the user picks.
    Rect area;
};

/// One spell of drifting inside a rectangle. The settings must outlive it.
class Wander {
public:
    /// It turns back this far inside the zone's edges.
    static constexpr float RANDOM_MOVE_BORDER = 0.8f;

    /// Turning back, it veers by up to `veerDegrees` either way.
    Wander(const WanderSettings& wanderSettings, Vec2 origin, float veerDegrees);

    /// The displacement for this physics step.
    Vec2 Step(Vec2 position);
    Vec2 Heading() const { return Normalized(heading.current); }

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

    void TurnBackFromEdges(Vec2 position);
    void TurnAtEdge();
    void ChangeCourseWhenDue();

    float speedRandomValue() const;
    float speedRandomTime() const;
    float angleRandomTime() const;
    Quat angleRandomValue() const;

    const WanderSettings& settings;
    Rect zone;
    float edgeTurnDegrees;
    Eased<float> speed;
    Eased<Vec2> heading;
    /// A factor on changeAngle.
    float smoothChangeAngleSpeed = 1;
};

/// One physics step of leaning into a sideways `shift`: the new tilt, in degrees. The caller keeps `rate`.
float LeanInto(float shift, float factor, float tilt, float& rate);

}  // namespace Varnel::Game
