// A crate falls by its own states, frame by frame; its body is only there to be touched.

#include "core/common/layers.h"
#include "core/common/tags.h"
#include "core/common/utils.h"
#include "core/movers/belt_elevator.h"
#include "enemies/crates/box.h"
#include "player/guy/guy.h"

namespace Varnel::Game {
namespace {

using namespace LayersManager;

/// Units that a support may move before the crate on it lets go.
constexpr float STAN_CONST_MAGNITUDE = 0.02f;

/// A shake: the seconds before each jolt, their number, and the units that one may reach on each axis.
constexpr float SHAKE_ONE_VIBRATION = 0.02f;
constexpr int SHAKE_COUNT_REPEAT = 5;
constexpr float SHAKE_POSITION_CHANGE = 0.1f;

/// A crate on a belt looks for it as if it fell by this much.
constexpr Vec2 BELT_PROBE{0, -0.2f};

float Jolt() { return Utils::RandomRange(-SHAKE_POSITION_CHANGE, SHAKE_POSITION_CHANGE); }

}  // namespace

Vec3 Box::currentSpeed(float angle, float maxSpeed) {
    return {0, -Time::Delta() * maxSpeed * std::sin(Clamp(angle, 0.0f, PI / 2)), 0};
}

bool Box::Fall(float& angle, float maxSpeed, const std::function<bool(SceneObject&)>& stopsOn) {
    const Vec3 drop = currentSpeed(angle, maxSpeed);
    if (const Ref<SceneObject> found = CheckGround(drop, true); found && stopsOn(*found)) return true;
    Object().Translate(drop);
    angle += ANGLE_CONST * Time::Delta();
    return false;
}

State Box::StFall() {
    ShowStanding(false);
    const auto landsOn = [this](SceneObject& found) {
        LandOn(found);
        return true;
    };
    for (float angle = 0; !Fall(angle, MAX_SPEED, landsOn);) co_yield true;
}

void Box::LandOn(SceneObject& found) {
    if (found.Tag() == Tags::TAG_BELT) {
        state.SetState(&Box::StBelt);
    } else if (found.Layer() == LAYER_INDEX_GROUND) {
        SendMsgStepBox(found);
        state.SetState(&Box::StGround);
    } else if (found.Layer() == LAYER_INDEX_PLAYER) {
        if (const Ref<Guy> guy = found.Get<Guy>()) guy->OnBoxHitMe();
        state.SetState(&Box::StDestroy);
    } else if (found.Layer() == LAYER_INDEX_ENEMY) {
        if (const Ref<UnitBase> unit = found.Get<UnitBase>()) Kill(*unit, HitType::Deathtouch);
        state.SetState(&Box::StDestroy);
    } else {
        StandOn(found);
        state.SetState(&Box::StIdle);
    }
}

void Box::StandOn(SceneObject& support) {
    SendMsgStepBox(support);
    stand = {&support, support.Position()};
}

bool Box::IsSupported() const {
    return stand.Target && stand.Target->IsActive() &&
           Distance(stand.Position, Vec2(stand.Target->Position())) < STAN_CONST_MAGNITUDE;
}

State Box::StIdle() {
    ShowStanding(true);
    while (IsSupported()) co_yield true;
    state.SetState(&Box::StReportFall);
}

State Box::StReportFall() {
    for (int jolt = 0; jolt < SHAKE_COUNT_REPEAT; ++jolt) {
        for (float wait = SHAKE_ONE_VIBRATION; wait > 0;) {
            wait -= Time::Delta();
            co_yield true;
        }
        OffsetPicture(Vec2{Jolt(), Jolt()});
        co_yield true;
    }
    OffsetPicture(Vec2(0));
    state.SetState(&Box::StFall);
}

State Box::StGround() {
    Start(ShowGroundFell());
    ShowStanding(true);
    while (true) co_yield true;
}

Routine Box::ShowGroundFell() {
    if (fxFell) fxFell->SetActive(true);
    co_await Wait(timeGroundFell);
    if (fxFell) fxFell->SetActive(false);
}

State Box::StBelt() {
    while (true) {
        const Ref<SceneObject> found = CheckGround(BELT_PROBE, false);
        if (!found || found->Tag() != Tags::TAG_BELT) co_return state.SetState(&Box::StFall);
        if (const Ref<BeltElevator> belt = found->Get<BeltElevator>()) belt->OnStepUnit(*this);
        co_yield true;
    }
}

State Box::StDestroy() {
    HitDestroy();
    while (true) co_yield true;
}

State Box::StNoGravity() {
    while (true) co_yield true;
}

}  // namespace Varnel::Game
