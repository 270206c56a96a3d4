#pragma once

#include "core/state/states.h"
#include "platform/scene/component.h"
#include "progression/guys_in_area.h"

namespace Varnel::Game {

/// A place where pressing up starts the rewarded video, if one is ready. It starts when up is let go.
class AdmobActiveReward : public Component {
public:
    static void Describe(Type<AdmobActiveReward>& type);

    Vec2 TriggerPosition() const { return Vec2(Position()) + trigger.center; }
    std::vector<Ref<Guy>> GuyInTelepo() const { return LivingGuysIn(trigger, Position()); }

    void OnOutline(Outline& outline) const override;

private:
    void OnFirstFrame() override { states.Restart(&AdmobActiveReward::StIdle); }
    void OnFrame() override { states.Step(); }

    State StIdle();
    State StShowReward();

    Area trigger;
    Ref<Guy> msgGuy;
    States states{this};
};

/// Marks the place of a rewarded video in a scene. It does nothing.
class ShopVideoRew : public Component {};

}  // namespace Varnel::Game
