#pragma once

#include "weapons/bullets/normal_bullet.h"

namespace Varnel::Game {

/// The damage of a GunLaser: it lives for one physics step and hurts the first thing along the beam.
class LaserBullet : public NormalBullet {
public:
    void SetDirection(Vec3 value) override { heading = Normalized(value); }

private:
    void OnEnable() override {}
    void OnStep() override;
    std::optional<BulletHit> CheckBeam();
};

}  // namespace Varnel::Game
