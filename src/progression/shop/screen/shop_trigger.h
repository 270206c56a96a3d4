#pragma once

#include "core/state/states.h"
#include "platform/scene/component.h"
#include "progression/guys_in_area.h"

namespace Varnel::Game {

/// The shop's entrance: a living player who holds up in it opens the scene's panel.
class ShopTrigger : public Component {
public:
    static void Describe(Type<ShopTrigger>& type);

    Vec2 TriggerPosition() const { return Vec2(Position()) + trigger.center; }
    std::vector<Ref<Guy>> GuyInTelepo() const { return LivingGuysIn(trigger, Position()); }
    /// The panel has closed.
    void OnGuyShopOut() { msgGuyOut = true; }

    void OnOutline(Outline& outline) const override;
    void OnCheck(Checker& checker) const override;

private:
    void OnFirstFrame() override { states.Restart(&ShopTrigger::StIdle); }
    void OnFrame() override { states.Step(); }

    State StIdle();
    State StInShop();

    Area trigger;
    Ref<Guy> msgGuy;
    bool msgGuyOut = false;
    States states{this};
};

}  // namespace Varnel::Game
