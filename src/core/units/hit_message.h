#pragma once

#include <optional>
#include <string_view>

#include "platform/base/text.h"
#include "platform/scene/component.h"

namespace Varnel::Game {

VARNEL_ENUM(HitType, Standard, Explosion, Fire, Deathtouch, Crush, Transform, Cut);

/// One blow, as a plain value: `HitMessage{.Speed = velocity, .Power = 2, .Hit = HitType::Fire}`.
struct HitMessage {
    /// The operation that receives it, which takes a `const OptionalHit&`.
    static constexpr std::string_view MESSAGE = "OnHit";

    /// An object without a receiver ignores it.
    void SendTo(SceneObject& target) const { target.Send(MESSAGE, *this); }

    HitMessage& SetSpeed(Vec2 value) { return Set(Speed, value); }
    HitMessage& SetPoint(Vec2 value) { return Set(Point, value); }
    HitMessage& SetPower(int value) { return Set(Power, value); }
    HitMessage& SetSender(Ref<SceneObject> value) { return Set(Sender, value); }
    HitMessage& SetForce(float value) { return Set(Force, value); }
    HitMessage& SetHit(HitType value) { return Set(Hit, value); }
    HitMessage& SetParentSender(Ref<SceneObject> value) { return Set(ParentSender, value); }

    /// The blow's velocity or direction. The sign of x picks the side of a death effect.
    Vec2 Speed{0};
    Vec2 Point{0};
    /// The damage.
    int Power = 0;
    /// What struck: a bullet, an explosion.
    Ref<SceneObject> Sender{};
    /// The push.
    float Force = 0;
    HitType Hit = HitType::Standard;
    /// Who is behind the sender, and is credited with a kill.
    Ref<SceneObject> ParentSender{};
    /// The component that dealt the blow directly, if one did.
    Ref<Component> unitObject{};

private:
    template <class T>
    HitMessage& Set(T& field, const T& value) {
        field = value;
        return *this;
    }
};

/// A blow, or none where a unit is hurt without one.
using OptionalHit = std::optional<HitMessage>;

/// One death effect to show.
struct HitDie {
    Template exploObject{};
    Vec2 position{0};
    Quat rotation = NO_ROTATION;
    /// Seconds for which it stays.
    float time = 0;
    OptionalHit msg{};
};

}  // namespace Varnel::Game
