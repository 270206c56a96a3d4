#pragma once

#include "weapons/lasers/gun_laser.h"

namespace Varnel::Game {

/// The laser of enemies: a wide beam that burns without a bullet. Its sides are GunLaserDirectionParts.
class GunEnemyLaser : public GunLaser {
public:
    static void Describe(Type<GunEnemyLaser>& type);

    void OnCheck(Checker& checker) const override;

    int power = 1;
    float hitEnergy = 1;
    float laserWidth = 0.1f;
    /// The beam is drawn on through ground, units and players. It still hurts only the first thing in it.
    bool dotStopUnitAndPlayer = false;
    LayerList layers;

private:
    void OnCreate() override;
    void DirectionPartShot(GunDirectionPart& side) override;
};

/// One side of a GunEnemyLaser. It fires whether or not it is shown.
class GunLaserDirectionPart : public GunDirectionPart {
public:
    using GunDirectionPart::Shoot;
    void Shoot(GunEnemyLaser& gun);
    void OnDrawLaser(GunLaser& gunLaser) override;

    void OnOutline(Outline& outline) const override;

private:
    void Shot(Vec2 position, Vec2 direction, const GunEnemyLaser& gun);
};

}  // namespace Varnel::Game
