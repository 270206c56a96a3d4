#pragma once

#include "core/state/states.h"
#include "platform/scene/component.h"

namespace Varnel::Game {

class EnemyShootRotate;

/// The flying machine's two turrets. They come out once, and the second to be destroyed drops a gun.
class BossL7Turrents : public Component {
public:
    static void Describe(Type<BossL7Turrents>& type);

    void OnActiveGun() { msgActiveGun = true; }
    bool isDestroy() const { return states == &BossL7Turrents::StDestroy; }

    void OnOutline(Outline& outline) const override;

    Template fallOutGun;
    /// Where it drops, from each turret.
    Vec2 fallOutLeft{0};
    Vec2 fallOutRight{0};

private:
    void OnFirstFrame() override;
    void OnFrame() override { states.Step(); }

    State StIdle();
    State StOpenGuns();
    State StThrowTurrentLeft();
    State StThrowTurrentRight();
    State StDestroy();
    void DropGun(const EnemyShootRotate& turret, Vec2 offset);

    Ref<EnemyShootRotate> gunTurrentLeft;
    Ref<EnemyShootRotate> gunTurrentRight;
    States states{this};
    bool msgActiveGun = false;
};

}  // namespace Varnel::Game
