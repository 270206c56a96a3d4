/*
 * Keeps a worn flag and a stock of jumps, and turns a landing into a stomp. SetActive changes the
 * look, the effects and the HUD together and refills the stock. IsHitSomething searches below the
 * feet, hits what it finds, spends jumps unless they are infinite, and has the shoes taken off
 * through SetActive when the stock is gone. It also leaves in `isJumpMore` whether jump was held
 * at the landing.
 */
#include "player/gear/shoe.h"

#include <set>

#include "core/pool/pool_manager.h"
#include "platform/render/outline.h"
#include "player/guy/guy.h"
#include "player/guy/guy_anim.h"
#include "player/services/crates.h"
#include "player/services/hud.h"

namespace Varnel::Game {

namespace {
constexpr float OFF_EFFECT_SECONDS = 4;
}

VARNEL_REGISTER(Shoe);

void Shoe::Effect::Describe(Type<Effect>& type) {
    type.Setting("particle", &Effect::particle).Setting("time", &Effect::time).Setting("position", &Effect::position);
}

void Shoe::Describe(Type<Shoe>& type) {
    type.Setting("hitPower", &Shoe::hitPower)
        .Setting("hitCount", &Shoe::hitCount)
        .Setting("size", &Shoe::size)
        .Setting("layers", &Shoe::layers)
        .Setting("effect", &Shoe::effect)
        .Setting("hitShow", &Shoe::hitShow)
        .Setting("shoeMaterial", &Shoe::shoeMaterial)
        .Setting("outObject", &Shoe::outObject)
        .Setting("oyHight", &Shoe::oyHight)
        .Setting("isInfinity", &Shoe::isInfinity)
        .Readable("IsActive", &Shoe::isWorn)
        .Readable("currentHitCount", &Shoe::currentHitCount);
}

void Shoe::OnCheck(Checker& checker) const {
    for (const Template& pooled : {effect.particle, hitShow.hit, outObject})
        PoolManager::Expect(checker, *this, pooled);
}

void Shoe::OnCreate() { fx = Require("fx"); }

void Shoe::OnOutline(Outline& outline) const { outline.Box(Position(), size, Colors::BLUE); }

void Shoe::SetActive(bool worn) {
    // The old value tells a real change from a repeated call: taking off shoes that are not worn
    // shows no effect and tells the HUD nothing.
    const bool wasWorn = std::exchange(isWorn, worn);
    if (fx && worn != wasWorn) fx->SetActive(worn);
    if (wasWorn && !worn) {
        PoolManager::Instance()->PullWithTimeExist(outObject, Vec3(Vec2(Position()), 0), NO_ROTATION,
                                                   OFF_EFFECT_SECONDS);
        if (provider<IHud>) provider<IHud>->SetShoesShow(Wearer(), false);
    }
    if (!wasWorn && worn && provider<IHud>) provider<IHud>->SetShoes(Wearer(), true, hitCount);

    Wearer().mgAnims()->SetCurrentMaterial(worn ? std::optional(shoeMaterial) : std::nullopt);
    // This also runs when the shoes are already worn, so with 3 of 10 jumps left another
    // SetActive(true) brings back 10.
    if (worn) OnLoadHitCount();
}

void Shoe::OnLoadHitCount() {
    currentHitCount = hitCount;
    if (!isInfinity) ReportJumps();
}

bool Shoe::IsHitSomething() {
    Guy& guy = Wearer();
    const float fall = std::abs(UnitBase::ConvertVelocityToTransformOffset(guy.velocity().y));
    // The box keeps its size and moves further down the faster the fall: with size.y 0.2 and a
    // fall of 0.1, its center lies 0.3 below the shoes.
    const Rect box = Rect::Around(Vec2(Position()) + DOWN * (size.y + fall), size);

    std::set<const UnitBase*> stomped;
    bool hasLanded = false;
    for (const Ref<Collider>& collider : Physics::OverlapAreaAll(box.Min(), box.Max(), layers.mask)) {
        if (!collider || &collider->Object() == &guy.Object()) continue;
        const Ref<IGearProof> proof = collider->Object().Get<IGearProof>();
        // One shoe-proof collider is enough to refuse the bounce, and `isJumpMore` then stays as
        // it was.
        if (proof && proof->IsShoeProof()) return false;

        const Ref<UnitBase> unit = collider->Object().Get<UnitBase>();
        // A unit with several colliders is stomped once; a collider without a unit still counts as
        // a landing.
        if (unit && stomped.insert(unit).second) Stomp(*unit);
        ShowStomp();
        if (!isInfinity) SpendJump();
        hasLanded = true;
    }
    isJumpMore = hasLanded && guy.IsControlJump();
    return hasLanded;
}

void Shoe::Stomp(UnitBase& unit) {
    // Tested before OnHit, since that hit may change the rival's helmet or blinking. OnHit itself
    // is called for every unit, rival or not.
    if (auto* rival = dynamic_cast<Guy*>(&unit); rival && !rival->isStuffHelmet() && !rival->isBlinking) {
        Wearer().OnBulletHItSomething(*rival);
    }
    unit.OnHit(HitMessage{.Power = hitPower, .Sender = &Object(), .Hit = HitType::Deathtouch, .unitObject = this});
}

void Shoe::ShowStomp() const {
    PoolManager::Instance()->PullWithTimeExist(effect.particle, Vec3(Vec2(Position()) + effect.position, 0),
                                               NO_ROTATION, effect.time);
    hitShow.Show(Position());
}

void Shoe::SpendJump() {
    // The shoes come off with the last jump: a count of 1 drops to 0 here.
    if (--currentHitCount <= 0) SetActive(false);
    ReportJumps();
}

void Shoe::ReportJumps() const {
    if (provider<IHud>) provider<IHud>->SetShoesJumpCount(Wearer(), currentHitCount);
}

}  // namespace Varnel::Game
