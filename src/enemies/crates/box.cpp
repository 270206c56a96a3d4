/*
 * Gives a crate its look, its starting state, its sense of what lies below and its wreck. OnCreate
 * looks up the collider and the two effect children, which may be absent, so the code that uses
 * them checks first. OnEnable resets the look before it starts a state. CheckGround and the
 * outline share RayStarts, so the drawn rays start where the real ones do.
 */
#include "enemies/crates/box.h"

#include <ranges>
#include <vector>

#include "core/common/layers.h"
#include "core/common/utils.h"
#include "core/pool/pool_manager.h"
#include "platform/render/outline.h"
#include "platform/render/sprite_renderer.h"

namespace Varnel::Game {
namespace {

using namespace LayersManager;

constexpr LayerMask LAYERS_GROUND = LAYER_MASK_WALKABLE | LAYER_MASK_PLAYER | LAYER_MASK_ENEMY;
/// The share of the crate's width that its rays span, which keeps them clear of its neighbours.
constexpr float SHRINK_SIZE_X = 0.8f;
/// Units that a ray reaches beyond the frame's move.
constexpr float RAY_MARGIN = 0.1f;
constexpr size_t MAX_HITS_PER_RAY = 5;

template <class T>
Ref<T> PickAny(const std::vector<Ref<T>>& choices) {
    // Without this check an empty list would ask for an index between 0 and -1.
    if (choices.empty()) return nullptr;
    return choices[static_cast<size_t>(Utils::RandomRange(0, static_cast<int>(choices.size()) - 1))];
}

}  // namespace

void Box::NotAffect::Describe(Type<NotAffect>& type) {
    type.Setting("shoes", &NotAffect::shoes).Setting("helmet", &NotAffect::helmet);
}

void Box::Describe(Type<Box>& type) {
    type.Base<EnemyCarrier>()
        .Setting("destroyPrefab", &Box::destroyPrefab)
        .Setting("destroyPrefabTime", &Box::destroyPrefabTime)
        .Setting("exploHitDirection", &Box::exploHitDirection)
        .Setting("usedGravity", &Box::usedGravity)
        .Setting("notAffect", &Box::notAffect)
        .Setting("isNoCrush", &Box::isNoCrush)
        .Setting("timeGroundFell", &Box::timeGroundFell)
        .Setting("isRotateExploZ", &Box::isRotateExploZ)
        .Readable("state", &Box::state);
}

void Box::OnCreate() {
    EnemyCarrier::OnCreate();
    myCollider = Get<BoxCollider>();
    fxStand = Find(FX_BOX_STAND);
    fxFell = Find(FX_BOX_FELL);
}

void Box::OnEnable() {
    EnemyCarrier::OnEnable();
    // A deactivation may have cut a landing or a shake short.
    if (fxFell) fxFell->SetActive(false);
    // shakeBody still names the picture of the previous enabling here. Resetting it after
    // GetShakeBody has chosen anew could leave the old picture displaced.
    OffsetPicture(Vec2(0));

    // The order matters: GetShakeBody picks among enabled pictures, so one must be switched on
    // first, and the state starts last, when the body to shake is known.
    SpriteRandomTurnOn();
    if (usedGravity) shakeBody = GetShakeBody();
    state.Restart(usedGravity ? &Box::StFall : &Box::StNoGravity);
}

// The look

void Box::SpriteRandomTurnOn() {
    std::vector<Ref<SpriteRenderer>> pictures = Utils::ToList<SpriteRenderer>(Object());
    std::erase_if(pictures, [](const Ref<SpriteRenderer>& picture) {
        const std::string& name = picture->Object().Name();
        return name == FX_BOX || name == FX_BOX_FELL || name == FX_BOX_STAND;
    });
    // An earlier enabling may have left another picture on, so all candidates go off before one is
    // chosen. The effect pictures were removed from the list and keep their setting.
    for (const Ref<SpriteRenderer>& picture : pictures) picture->SetEnabled(false);
    if (const Ref<SpriteRenderer> chosen = PickAny(pictures)) chosen->SetEnabled(true);
}

Ref<SceneObject> Box::GetShakeBody() const {
    std::vector<Ref<SceneObject>> shown;
    for (const Ref<SpriteRenderer>& picture : Utils::ToList<SpriteRenderer>(Object())) {
        if (picture->IsEnabled() && picture->Object().Name() != FX_BOX) shown.push_back(&picture->Object());
    }
    return PickAny(shown);
}

void Box::OffsetPicture(Vec2 offset) const {
    // Sets the place outright instead of adding to it, so a zero offset means the parent's origin,
    // with z at 0. A picture authored elsewhere would jump there.
    if (shakeBody) shakeBody->SetLocalPosition({offset, 0});
}

void Box::ShowStanding(bool isStanding) const {
    if (fxStand) fxStand->SetActive(isStanding);
}

// What lies below

bool Box::IsVictim(const SceneObject& found) {
    return found.Layer() == LAYER_INDEX_ENEMY || found.Layer() == LAYER_INDEX_PLAYER;
}

std::array<Vec2, Box::RAY_COUNT> Box::RayStarts() const {
    const Vec2 size = myCollider->Size();
    const float span = size.x * SHRINK_SIZE_X;
    // Needs a collider, so callers check it first. A crate of size (2, 1) at (10, 5) without
    // offset has a span of 1.6: the rays start along its bottom edge at y 4.5, from x 9.2 to 10.8.
    Vec2 next = Vec2(Position()) + myCollider->Offset() - Vec2(span, size.y) / 2.0f;
    std::array<Vec2, RAY_COUNT> starts;
    for (Vec2& start : starts) {
        start = next;
        next.x += span / (RAY_COUNT - 1);
    }
    return starts;
}

Ref<SceneObject> Box::CheckGround(Vec2 speed, bool isTranslate) {
    if (!myCollider) return nullptr;
    // Units are only remembered while the search goes on. The first other thing found is returned
    // at once, so a victim is the answer only when no ray meets any support.
    Ref<SceneObject> victim;
    for (const Vec2& start : RayStarts()) {
        // The sign of the speed is dropped: -0.3 and 0.3 both give a downward ray of 0.4.
        const auto hits = Physics::RaycastAll(start, DOWN, std::abs(speed.y) + RAY_MARGIN, LAYERS_GROUND);
        // The crate's own collider and any victims use up places among these hits too, because the
        // limit applies before they are skipped.
        for (const CastHit& below : hits | std::views::take(MAX_HITS_PER_RAY)) {
            if (below.collider == myCollider) continue;
            SceneObject& found = below.collider->Object();
            if (IsVictim(found)) {
                victim = &found;
                continue;
            }
            // The ray starts at the bottom edge, so the gap to the hit is the move that rests the
            // crate on it: from 4.5 to a surface at 4.3 is -0.2.
            if (isTranslate && CanSettleOn(found)) Object().Translate({below.point - start, 0});
            return &found;
        }
    }
    return victim;
}

void Box::SendMsgStepBox(const SceneObject& support) {
    if (const Ref<Box> crate = support.Get<Box>()) crate->OnStepBox(*this);
}

// Units ride by their feet; anything else that is loose is pushed along.
void Box::OnCollisionStay(const Collision& collision) {
    const SceneObject& other = collision.collider->Object();
    if (elevatorVelocity == Vec2(0) || other.Get<UnitBase>()) return;
    if (const Ref<RigidBody> load = other.Get<RigidBody>()) {
        // Adds to the load's velocity, so its own motion is kept.
        load->SetVelocity(load->Velocity() + ConvertTransformToVelosity(elevatorVelocity));
    }
}

// Hits and death

void Box::OnHit(const OptionalHit& message) {
    // Stored before the base call because the hit may kill the crate inside it, and DestroyMe
    // reads the blow from here.
    hitMsg = message;
    EnemyCarrier::OnHit(message);
}

void Box::DestroyMe() {
    // A blow without speed has no direction to turn toward, so the wreck then stays unturned.
    const bool isTurned = exploHitDirection && hitMsg && hitMsg->Speed != Vec2(0);
    const Quat rotation = isTurned ? FromToRotation({UP, 0}, {hitMsg->Speed, 0}) : NO_ROTATION;
    ShowDie({destroyPrefab, Position(), rotation, destroyPrefabTime, hitMsg});
    EnemyCarrier::DestroyMe();
}

void Box::ShowDie(const HitDie& death) {
    HitDie wreck = death;
    // Replaces whatever rotation the caller chose, so isRotateExploZ wins over exploHitDirection.
    if (isRotateExploZ) wreck.rotation = Object().Rotation();
    EnemyCarrier::ShowDie(wreck);
}

// For level authors

void Box::OnOutline(Outline& outline) const {
    // The collider is looked up in OnCreate, so nothing is drawn before that. The lines are one
    // unit long, while CheckGround's reach depends on the speed.
    if (!usedGravity || !myCollider) return;
    for (const Vec2& start : RayStarts()) outline.Line(start, start + DOWN, Colors::RED);
}

void Box::OnCheck(Checker& checker) const {
    EnemyCarrier::OnCheck(checker);
    PoolManager::Expect(checker, *this, destroyPrefab);
}

VARNEL_REGISTER(Box);

}  // namespace Varnel::Game
