#pragma once

#include "platform/scene/component.h"

namespace Varnel::Game {

/// A spent cartridge, which tumbles away and returns itself to the pool.
class BulletShell : public Component {
public:
    static void Describe(Type<BulletShell>& type);

    void Throw(Vec2 position, Vec2 direction);

    /// Units a second, and thousands of degrees a second.
    float startSpeed = 5;
    float startAngularSpeed = 1;
    /// How far each throw may stray, either way, from those two and from its direction (in degrees).
    float intervalSpeed = 5;
    float intervalAngularSpeed = 5;
    float intervalAngle = 5;
    /// Seconds.
    float liveTime = 15;

private:
    void OnFrame() override;

    float currentLiveTime = 0;
};

}  // namespace Varnel::Game
