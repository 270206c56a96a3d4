/*
 * Keeps the looks found among the object's children and lets at most one be worn at a time.
 * Putting on another or taking a hit sends the worn one flying as a separate prop. While one is
 * worn, each step turns it with the wearer and, if the wearer is rising in the air, tests the
 * space above for a head-butt. The units met are stored in `results`, which feeds HitResults and
 * also blocks the next butt until the rest is over.
 */
#include "player/gear/helmets_manager.h"

#include <algorithm>

#include "core/common/utils.h"
#include "core/pool/pool_manager.h"
#include "platform/render/outline.h"
#include "player/guy/guy.h"
#include "player/guy/guy_anim.h"
#include "player/services/crates.h"

namespace Varnel::Game {

namespace {
/// The share of the area's width that butts, so that a wall beside the head is left alone.
constexpr float BUTT_WIDTH_SHARE = 0.85f;
constexpr float BUTT_REST_SECONDS = 0.1f;
constexpr float THROW_MAX_BOOST = 1.5f;
constexpr float THROW_DEGREES_PER_UNIT = 150;
constexpr float THROWN_SECONDS = 5;
constexpr float OUTLINE_RAY_LENGTH = 0.7f;
}  // namespace

VARNEL_REGISTER(HelmetsManager);

void HelmetsManager::Hits::Describe(Type<Hits>& type) {
    type.Setting("area", &Hits::area).Setting("power", &Hits::power).Setting("layers", &Hits::layers);
}

void HelmetsManager::Describe(Type<HelmetsManager>& type) {
    type.Setting("helmetThrow", &HelmetsManager::helmetThrow)
        .Setting("directionThrow", &HelmetsManager::directionThrow)
        .Setting("forceThrow", &HelmetsManager::forceThrow)
        .Setting("hits", &HelmetsManager::hits)
        .Setting("hitShow", &HelmetsManager::hitShow)
        .Readable("IsActive", &HelmetsManager::IsActive);
}

void HelmetsManager::OnCheck(Checker& checker) const { PoolManager::Expect(checker, *this, hitShow.hit); }

// Children that Build rejects are left out. `currentHelmet` points into `helmets`, so the list
// must not grow while a look is worn: a reallocation would leave that pointer dangling.
void HelmetsManager::OnCreate() {
    for (const Ref<SceneObject>& child : Object().Children()) {
        if (const auto look = HelmetItem::Build(*child)) helmets.push_back(*look);
    }
}

// Draws the full area at rest, whereas HeadButt narrows it and moves it up by the rise.
void HelmetsManager::OnOutline(Outline& outline) const {
    const Vec2 position = Position();
    outline.Line(position, position + Normalized(Backward()) * OUTLINE_RAY_LENGTH, Colors::RED);
    outline.Box(position + hits.area.Center(), hits.area.Size(), Colors::BLUE);
}

const HelmetItem* HelmetsManager::FindRandom() const {
    if (helmets.empty()) return nullptr;
    const int last = static_cast<int>(helmets.size()) - 1;
    while (true) {
        const HelmetItem* drawn = &helmets[Utils::RandomRange(0, last)];
        // With a single look, `last == 0` ends the loop, since no other look could ever be drawn.
        if (drawn != currentHelmet || last == 0) return drawn;
    }
}

void HelmetsManager::SetActive(const HelmetItem& look) {
    OnHit();
    currentHelmet = &look;
    look.SetEnabled(true);
    SetAnim(Wearer());
}

void HelmetsManager::SetAnim(Guy& guy) {
    if (currentHelmet) currentHelmet->Follow(*guy.mgAnims());
}

void HelmetsManager::OnHit() {
    if (!currentHelmet) return;
    ThrowOff(*currentHelmet);
    currentHelmet->SetEnabled(false);
    currentHelmet = nullptr;
}

void HelmetsManager::ThrowOff(const HelmetItem& look) const {
    const float speed = forceThrow * Utils::RandomRange(1.0f, THROW_MAX_BOOST);
    const Ref<SceneObject> prop = Scene::Instantiate(helmetThrow, Position());
    if (!prop) return;
    prop->Destroy(THROWN_SECONDS);
    if (const auto picture = prop->Require(look.Name())) picture->SetActive(true);
    if (const auto body = prop->Require<RigidBody>()) {
        body->SetVelocity(Normalized(Backward()) * speed);
        // Backward() is not normalized here, so a larger directionThrow.x also spins the prop
        // faster. With x = -1 and speed 3 the spin is 3 * 150 = 450.
        body->SetAngularVelocity(-speed * Backward().x * THROW_DEGREES_PER_UNIT);
    }
}

// The facing alone decides the sign of x: for a wearer whose direction has x = 1, a directionThrow
// of (2, 1) or (-2, 1) gives (-2, 1) either way.
Vec2 HelmetsManager::Backward() const {
    return {-Wearer().Direction().x * std::abs(directionThrow.x), directionThrow.y};
}

void HelmetsManager::OnStep() {
    if (!currentHelmet) return;
    Guy& guy = Wearer();
    currentHelmet->SetDirection(guy.Direction());
    if (guy.IsGrounded()) return;
    const bool isRising = guy.velocity().y > 0 || guy.IsStillJump();
    if (isRising && results.empty()) HeadButt();
}

void HelmetsManager::HeadButt() {
    const float rise = UnitBase::ConvertVelocityToTransformOffset(Wearer().velocity().y);
    // The faster the rise, the higher the box is moved.
    const Vec2 center = Vec2(Position()) + hits.area.Center() + UP * rise;
    const Rect box = Rect::Around(center, {hits.area.width * BUTT_WIDTH_SHARE, hits.area.height});

    bool hasMetSomething = false;
    for (const Ref<Collider>& collider : Physics::OverlapAreaAll(box.Min(), box.Max(), hits.layers.mask)) {
        const Ref<IGearProof> proof = collider->Object().Get<IGearProof>();
        // A helmet-proof collider counts as nothing: no effect and no hit.
        if (proof && proof->IsHelmetProof()) continue;
        hasMetSomething = true;
        // A collider without a unit still brings the effect, but only units enter `results` and so
        // cause a rest. A unit with two colliders is entered once.
        const Ref<UnitBase> unit = collider->Object().Get<UnitBase>();
        if (unit && std::ranges::find(results, unit.Get(), &Ref<UnitBase>::Get) == results.end())
            results.push_back(unit);
    }
    if (hasMetSomething) hitShow.Show(Position());
    if (!results.empty()) Start(HitResults());
}

Routine HelmetsManager::HitResults() {
    hasHit = true;
    // Loops over a copy, because OnDisable clears `results`, and a hit that led there would
    // invalidate the iteration.
    for (const Ref<UnitBase>& unit : std::vector(results)) {
        if (unit) unit->OnHit(HitMessage{.Power = hits.power});
    }
    co_await Wait(BUTT_REST_SECONDS);
    results.clear();
}

}  // namespace Varnel::Game
