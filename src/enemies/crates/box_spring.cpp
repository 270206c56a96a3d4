/*
 * Launches the units standing on the crate a set time after one steps on. OnStepUnit and
 * OnUnstepUnit keep the list of riders, and a second state machine, stepped after the base class
 * has had its frame, goes from idle through the wait to the launch and back. OnFrame clears absent
 * riders before that machine steps, since the launch uses every entry without a test.
 */
#include "enemies/crates/box_spring.h"

#include <algorithm>

#include "core/pool/pool_manager.h"
#include "platform/render/outline.h"
#include "player/guy/guy.h"

namespace Varnel::Game {
namespace {

/// Seconds for which the spring may stand empty without calling off its launch.
constexpr float GRACE_SECONDS = 0.25f;

/// A dead player stays active, to be born again.
bool IsInPlay(const UnitBase& unit) {
    const auto* guy = dynamic_cast<const Guy*>(&unit);
    return unit.IsActive() && unit.Object().IsActive() && !(guy && guy->isDie);
}

}  // namespace

void BoxSpring::Describe(Type<BoxSpring>& type) {
    type.Base<Box>()
        .Setting("springSpeed", &BoxSpring::springSpeed)
        .Setting("jumpTime", &BoxSpring::jumpTime)
        .Setting("waitForAnim", &BoxSpring::waitForAnim)
        .Setting("showUnit", &BoxSpring::showUnit)
        .Setting("showUnitTime", &BoxSpring::showUnitTime)
        .Readable("springStates", &BoxSpring::springStates);
}

void BoxSpring::OnEnable() {
    Box::OnEnable();
    // EvtAnim lowers this flag only after its wait; were it cut short, the flag would stay up and
    // ActionAnim would play nothing more.
    isAnimation = false;
}

void BoxSpring::OnFirstFrame() {
    Box::OnFirstFrame();
    anim = Get<Animation>();
    soundVoluem = Get<SoundVolume>();
    springStates.Restart(&BoxSpring::StSpringIdle);
}

void BoxSpring::OnFrame() {
    Box::OnFrame();
    DropAbsentRiders();
    springStates.Step();
}

void BoxSpring::OnStepUnit(UnitBase& unit) {
    Box::OnStepUnit(unit);
    if (std::find(springUnits.begin(), springUnits.end(), &unit) != springUnits.end()) return;
    springUnits.push_back(&unit);
    unit.SetIsLockJump(true);
}

void BoxSpring::OnUnstepUnit(UnitBase& unit) { std::erase(springUnits, &unit); }

void BoxSpring::DropAbsentRiders() {
    std::erase_if(springUnits,
                  [this](const Ref<UnitBase>& unit) { return !unit || !IsInPlay(*unit) || unit->Lift() != this; });
}

State BoxSpring::StSpringIdle() {
    while (springUnits.empty()) co_yield true;
    springStates.SetState(&BoxSpring::StSpringSomeone);
}

State BoxSpring::StSpringSomeone() {
    ActionAnim();
    const float launchTime = Time::Now() + jumpTime;
    for (float grace = GRACE_SECONDS;;) {
        // An empty frame uses up the grace and an occupied one restores it: at 0.1 seconds a
        // frame, the third empty frame in a row brings it to -0.05 and calls the launch off.
        // launchTime stays fixed, so a rider who comes late is launched with the others.
        grace = springUnits.empty() ? grace - Time::Delta() : GRACE_SECONDS;
        if (grace < 0) co_return springStates.SetState(&BoxSpring::StSpringIdle);
        if (Time::Now() > launchTime) co_return springStates.SetState(&BoxSpring::StSpringUsed);
        co_yield true;
    }
}

State BoxSpring::StSpringUsed() {
    // Does nothing while the animation from the step still holds: with waitForAnim at 0.2 and
    // jumpTime at 0.1 there is only one showing.
    ActionAnim();
    for (const Ref<UnitBase>& unit : springUnits) unit->jumpVelocity = springSpeed;
    springStates.SetState(&BoxSpring::StSpringIdle);
    // Without this yield the body would hold no coroutine keyword, and the function would be a
    // plain one that returns no State.
    co_yield true;
}

void BoxSpring::ActionAnim() {
    if (!isAnimation) Start(EvtAnim());
}

Routine BoxSpring::EvtAnim() {
    isAnimation = true;
    if (anim) anim->Play();
    if (soundVoluem) soundVoluem->PlaySound();
    if (showUnit) PoolManager::Instance()->PullWithTimeExist(showUnit, Position(), NO_ROTATION, showUnitTime);
    co_await Wait(waitForAnim);
    isAnimation = false;
}

void BoxSpring::OnOutline(Outline& outline) const {
    Box::OnOutline(outline);
    outline.Line(Position(), Vec2(Position()) + springSpeed, Colors::RED);
}

void BoxSpring::OnCheck(Checker& checker) const {
    Box::OnCheck(checker);
    PoolManager::Expect(checker, *this, showUnit);
}

VARNEL_REGISTER(BoxSpring);

}  // namespace Varnel::Game
