/*
 * Runs a crate that falls on through the units it meets, killing them, until something is able to
 * stop it. StFall lets IsStoppedBy judge what the fall meets: a stop chooses the next state, and
 * anything else is crushed or passed. Landings go through StShakeGround to StGround or StIdle, or
 * straight to StIdle or StBelt. firstStoped links the states: StIdle sets it after a long enough
 * rest, and IsStoppedBy and CanSettleOn then turn down supports that they took before.
 */
#include "enemies/crates/box_crush.h"

#include "core/common/layers.h"
#include "core/common/tags.h"
#include "core/pool/pool_manager.h"

namespace Varnel::Game {
namespace {

using namespace LayersManager;

constexpr float SECONDS_TO_ARM = 2;
constexpr std::string_view IS_GROUND = "is ground";

/// The picture hops along a sine whose height, in units, shrinks from frame to frame.
constexpr int BOUNCE_FRAMES = 29;
// At 15 degrees a frame a hop lasts 12 frames. The first peaks in frame 6 at 0.3 * 0.98^6, about
// 0.27 units, the second in frame 18 at about 0.21.
constexpr float BOUNCE_DEGREES_PER_FRAME = 15;
constexpr float BOUNCE_HEIGHT = 0.3f;
constexpr float BOUNCE_DECAY = 0.98f;

bool IsTerrain(const SceneObject& found) {
    return found.Layer() == LAYER_INDEX_GROUND || found.Layer() == LAYER_INDEX_GROUND_NO_EDGE;
}

bool IsCrushProof(const SceneObject& found) {
    const Ref<Box> crate = found.Get<Box>();
    return crate && crate->isNoCrush;
}

}  // namespace

void BoxCrush::Describe(Type<BoxCrush>& type) {
    type.Base<Box>()
        .Setting("fallSpeedMax", &BoxCrush::fallSpeedMax)
        .Setting("showGroundHit", &BoxCrush::showGroundHit)
        .Setting("showGroundHitTime", &BoxCrush::showGroundHitTime)
        .Setting("crushOnInitFall", &BoxCrush::crushOnInitFall)
        .Setting("showGroundHitPosition", &BoxCrush::showGroundHitPosition)
        .Setting("isFirstNoShake", &BoxCrush::isFirstNoShake)
        .Readable("firstStoped", &BoxCrush::firstStoped);
}

void BoxCrush::OnCreate() {
    Box::OnCreate();
    firstStoped = crushOnInitFall;
    firstNotShake = isFirstNoShake;
}

bool BoxCrush::CanSettleOn(const SceneObject& support) const {
    return !firstStoped || IsTerrain(support) || IsCrushProof(support);
}

State BoxCrush::StFall() {
    ShowStanding(false);
    const auto isStoppedBy = [this](SceneObject& found) { return IsStoppedBy(found); };
    for (float angle = 0; !Fall(angle, fallSpeedMax, isStoppedBy);) co_yield true;
}

bool BoxCrush::IsStoppedBy(SceneObject& found) {
    if (found.Tag() == Tags::TAG_BELT) {
        state.SetState(&BoxCrush::StBelt);
    } else if (found.Layer() == LAYER_INDEX_GROUND) {
        SendMsgStepBox(found);
        // StShakeGround serves two kinds of landing; this marker makes it end in StGround, where
        // the support is no longer watched, instead of StIdle.
        state.SetMarkerBool(IS_GROUND, true);
        state.SetState(&BoxCrush::StShakeGround);
    } else if (!IsVictim(found) && IsCrushProof(found)) {
        StandOn(found);
        state.SetState(&BoxCrush::StShakeGround);
    } else if (found.Layer() == LAYER_INDEX_UNITS && !firstStoped) {
        StandOn(found);
        state.SetState(&BoxCrush::StIdle);
    } else {
        // The answer false lets Fall move the crate on through its victim. The phase carries over,
        // so a kill does not slow the fall.
        if (const Ref<UnitBase> unit = found.Get<UnitBase>()) Kill(*unit, HitType::Crush);
        return false;
    }
    return true;
}

State BoxCrush::StIdle() {
    // The count starts anew with each rest: two rests of 1.5 seconds with a fall between them do
    // not arm the crusher.
    const float armingTime = Time::Now() + SECONDS_TO_ARM;
    ShowStanding(true);
    firstNotShake = false;
    while (IsSupported()) {
        if (Time::Now() > armingTime) firstStoped = true;
        co_yield true;
    }
    state.SetState(&BoxCrush::StReportFall);
}

State BoxCrush::StShakeGround() {
    if (!firstNotShake) {
        if (showGroundHit) {
            const Vec3 place{Vec2(Position()) + showGroundHitPosition, 0};
            PoolManager::Instance()->PullWithTimeExist(showGroundHit, place, NO_ROTATION, showGroundHitTime);
        }
        float height = BOUNCE_HEIGHT;
        for (int i = 0; i < BOUNCE_FRAMES; ++i, height *= BOUNCE_DECAY) {
            const float degrees = static_cast<float>(i) * BOUNCE_DEGREES_PER_FRAME;
            OffsetPicture(UP * height * std::abs(std::sin(degrees * RADIANS_PER_DEGREE)));
            co_yield true;
        }
    }
    // The last frame of the hops, at 28 * 15 = 420 degrees, leaves the picture about 0.15 units
    // up, so it has to be set back.
    OffsetPicture(Vec2(0));
    if (state.GetMarkerBoolAndClean(IS_GROUND)) co_return state.SetState(&BoxCrush::StGround);
    state.SetState(&BoxCrush::StIdle);
}

State BoxCrush::StNoGravity() {
    for (Vec2 last = Position();;) {
        const Vec2 now = Position();
        // The probe takes its height from the move since the last look, which is zero in the first
        // frame.
        if (const Ref<SceneObject> found = CheckGround(now - last, false); found && !IsTerrain(*found)) {
            if (const Ref<UnitBase> unit = found->Get<UnitBase>()) PressOn(*unit);
        }
        last = now;
        co_yield true;
    }
}

void BoxCrush::OnCheck(Checker& checker) const {
    Box::OnCheck(checker);
    PoolManager::Expect(checker, *this, showGroundHit);
}

VARNEL_REGISTER(BoxCrush);

}  // namespace Varnel::Game
