#pragma once

#include <string>
#include <vector>

#include "core/units/hit_message.h"
#include "support/engine_test.h"
#include "weapons/bullets/homing_bullets.h"
#include "weapons/guns/gun.h"

namespace Varnel::Game {

/// Notes its hits. It also stands in for a player and for the owner of a gun.
class Body : public Component, public IHomingTarget, public IUnitRoot {
public:
    static void Describe(Type<Body>& type) { type.Operation(HitMessage::MESSAGE, &Body::OnHit); }

    void OnHit(const OptionalHit& hit) { hits.push_back(*hit); }
    bool IsDead() const override { return isDead; }
    bool IsActive() const override { return true; }
    Vec3 Direction() const override { return facing; }
    void SetDirection(Vec3 value) override { facing = value; }
    bool IsMoved() const override { return false; }
    bool IsGrounded() const override { return true; }
    bool isJumped() const override { return false; }
    bool isShoots() const override { return isFiring; }
    SceneObject& gObject() const override { return Object(); }
    void OnResurrection() override {}

    std::vector<HitMessage> hits;
    Vec3 facing{1, 0, 0};
    bool isFiring = false;
    bool isDead = false;
};

/// The packaged guns and shots, around a "shooter" at the origin.
class WeaponsTest : public EngineTest {
protected:
    static constexpr std::string_view CO_OP = R"(<object><Respawn isCoOp="true"/></object>)";

    /// A unit square, tagged like its layer.
    static std::string BodyAt(std::string_view name, Vec2 position, std::string_view layer, bool isTrigger = false);
    /// `carried` are the shooter's children.
    void Enter(const std::string& objects, const std::string& carried = "");
    /// Pulls one of templates/shots as the shooter's, flying right.
    static BulletBase& Launch(std::string_view shot, Vec2 from = {0, 0});
    static std::vector<HitMessage>& HitsOn(std::string_view name) { return At<Body>(name).hits; }
    static int CountActive(std::string_view name);
};

}  // namespace Varnel::Game
