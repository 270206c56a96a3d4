#pragma once

#include "platform/scene/component.h"

namespace Varnel::Game {

class BulletBase;

/// A pooled trail. It is an object of its own so that its particles can fade after the bullet is gone.
class FollowBullet : public Component {
public:
    void Go(BulletBase& followed);

private:
    void OnFrame() override;
    void SetEmitting(bool isEmitting);

    Ref<BulletBase> bullet;
    /// Tells this flight of the bullet from its next.
    uint32_t flight = 0;
    float endTime = 0;
    bool waitForDie = false;
};

}  // namespace Varnel::Game
