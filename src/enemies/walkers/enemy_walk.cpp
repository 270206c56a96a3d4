/*
 * Moves a walker once per physics step, from what its subclasses have asked for since the last
 * one. OnStep checks the ground, probes for an obstacle, and then sets either a queued launch or
 * the walking speed as the body's velocity. The obstacle found is kept in currentObstacleUnit,
 * which the queries and TurnAroundFromObstacle read until the next step. Turns go through
 * SetDirection, so that the facing and the mirrored picture change together.
 */
#include "enemies/walkers/enemy_walk.h"

#include <cmath>
#include <utility>

#include "core/common/layers.h"
#include "core/common/utils.h"
#include "core/sheets/anim_sprite.h"

namespace Varnel::Game {
namespace {

using namespace LayersManager;

constexpr LayerMask GROUND_LAYERS = LAYER_MASK_GROUND | LAYER_MASK_GROUND_NO_EDGE;
constexpr LayerMask OBSTACLE_LAYERS = LAYER_MASK_WALKABLE | LAYER_MASK_WALK_DRIVER;
constexpr float MOVE_SPEED_VARIATION = 0.1f;
/// Units a second; a weaker launch is dropped.
constexpr float WEAKEST_JUMP = 0.01f;

}  // namespace

void EnemyWalk::Describe(Type<EnemyWalk>& type) {
    type.Base<EnemyTargets>()
        .NotPlaced()
        .Setting("footDistance", &EnemyWalk::footDistance)
        .Setting("moveSpeed", &EnemyWalk::moveSpeed)
        .Setting("waitForTargetTime", &EnemyWalk::waitForTargetTime)
        .Setting("isRandomlyMoveSpeed", &EnemyWalk::isRandomlyMoveSpeed)
        .Readable("speedMove", &EnemyWalk::speedMove)
        .Readable("isGroundOrUnitInObstacleZone", &EnemyWalk::isGroundOrUnitInObstacleZone)
        .Readable("isDestroyableObstacleUnit", &EnemyWalk::isDestroyableObstacleUnit)
        .Readable("isGroundInObstacleUnit", &EnemyWalk::isGroundInObstacleUnit)
        .Operation("TurnAround", &EnemyWalk::TurnAround)
        .Operation("TurnAroundFromObstacle", &EnemyWalk::TurnAroundFromObstacle);
}

void EnemyWalk::OnCreate() {
    EnemyTargets::OnCreate();
    // Kept because OnStep sets the body's gravity to 0 on the ground and needs this value to bring
    // it back in the air.
    if (Require<RigidBody>()) saveGravityScale = body->GravityScale();
    sprite = Require("sprite");
    footLeft = Require("footLeft");
    footRight = Require("footRight");
    anim = Get<AnimSprite>();
    // An authored scale whose x has the opposite sign to the facing is left as it is; any other is
    // replaced.
    if (sprite && sprite->LocalScale().x * Direction().x >= 0) SetSpriteScale(Direction());
}

void EnemyWalk::OnEnable() {
    EnemyTargets::OnEnable();
    SetIsGrounded(false);
}

void EnemyWalk::OnPulled() {
    EnemyTargets::OnPulled();
    speedMove = 0;
    // A launch still queued when the walker was put away must not fire in its next life.
    jumpVelocity = Vec2(0);
    currentObstacleUnit = nullptr;
}

void EnemyWalk::OnStep() {
    if (!body || !footLeft || !footRight) return;
    // Marked before the ground check, which would otherwise pull a launched walker back down.
    if (jumpVelocity.y > 0) SetIsJumped(true);

    const float fallSpeed = velocity().y;
    Vec2 bend{0};
    SetIsGrounded(
        CheckGround(Position(), footLeft->LocalPosition(), footRight->LocalPosition(), footDistance, speedMove, bend));
    body->SetGravityScale(IsGrounded() ? 0 : saveGravityScale);
    currentObstacleUnit = obstacleZoneUnit();

    // Taken and cleared in one go, so a launch acts for a single step and a too weak one is
    // dropped instead of waiting.
    const Vec2 jump = std::exchange(jumpVelocity, Vec2(0));
    if (jump.y > WEAKEST_JUMP) {
        SetVelocity(jump);
    } else {
        // An obstacle stops the sideways movement but not a fall. Facing left at speed 0.5 gives x
        // -0.5, and y is 0 on the ground.
        SetVelocity({currentObstacleUnit ? 0 : speedMove * Direction().x, IsGrounded() ? 0 : fallSpeed});
        SetIsJumped(false);
    }
}

Ref<SceneObject> EnemyWalk::CastObstacleZone(Vec2 center, float side) const {
    const Vec2 half = obstacleZone.size * 0.5f;
    // The box starts at the near edge and crosses the whole zone. A zone 2 wide centred at x 3,
    // swept to the right, runs from x 2 to x 4.
    const CastHit first = Physics::BoxCast(center - Vec2(half.x * side, 0), half, 0, {side, 0},
                                           std::abs(obstacleZone.size.x), OBSTACLE_LAYERS);
    return first ? &first.collider->Object() : nullptr;
}

bool EnemyWalk::IsObstacleOn(LayerMask mask) const {
    return currentObstacleUnit && LayerList{mask}.Contains(currentObstacleUnit->Layer());
}

bool EnemyWalk::isGroundInObstacleUnit() const { return IsObstacleOn(GROUND_LAYERS); }

bool EnemyWalk::isDestroyableObstacleUnit() const { return IsObstacleOn(~(GROUND_LAYERS | LAYER_MASK_WALK_DRIVER)); }

float EnemyWalk::VariedSpeed(float speed, float share) const {
    // A speed of 0.5 with a share of 0.1 gives 0.45 to 0.55.
    return isRandomlyMoveSpeed ? speed + Utils::RandomRange(-share * speed, share * speed) : speed;
}

float EnemyWalk::randomMoveSpeed() const { return VariedSpeed(moveSpeed, MOVE_SPEED_VARIATION); }

void EnemyWalk::SetDirection(Vec3 value) {
    // The walker already faces that way. An x of 0 gets past this test, and the picture then turns
    // right.
    if (value.x * Direction().x > 0) return;
    EnemyTargets::SetDirection(value);
    SetSpriteScale(value);
}

void EnemyWalk::SetSpriteScale(Vec3 facing) {
    if (sprite) sprite->SetLocalScale(facing.x < 0 ? SPRITE_SCALE_LEFT : SPRITE_SCALE_RIGHT);
}

void EnemyWalk::TurnAround() {
    SetDirection(-Direction());
    speedMove = 0;
}

void EnemyWalk::TurnAroundFromObstacle() {
    if (currentObstacleUnit) FaceAwayFrom(currentObstacleUnit->Position());
}

void EnemyWalk::TurnAroundToDirection(Vec2 position) {
    speedMove = 0;
    FaceAwayFrom(position);
}

// An obstacle at x 5 turns a walker at x 3 to the left; one at the same x turns it right.
void EnemyWalk::FaceAwayFrom(Vec2 position) { SetDirection(Vec3(position.x > Position().x ? LEFT : RIGHT, 0)); }

void EnemyWalk::PlayClip(std::string_view clip) {
    if (anim) anim->SetAnimationClip(clip);
}

void EnemyWalk::ExpectClips(Checker& checker, std::initializer_list<std::string_view> clips) const {
    // Looked up afresh, since `anim` is not filled until OnCreate.
    if (const Ref<AnimSprite> sheet = Get<AnimSprite>()) sheet->Expect(checker, clips);
}

VARNEL_REGISTER(EnemyWalk);

}  // namespace Varnel::Game
