/*
 * Computes the position from a running timer rather than from the last position. The ends are read
 * once on the first frame, and each physics step then either counts down a wait or moves the body.
 * Linear moves also stop at each end.
 */
#include "level/movers/fx_move.h"

#include <cmath>

#include "platform/render/outline.h"

namespace Varnel::Game {

namespace {

constexpr float END_DISTANCE = 0.15f;
constexpr float END_OUTLINE_SIZE = 0.1f;

}  // namespace

void FxMove::Describe(Type<FxMove>& type) {
    type.Setting("displacementTime", &FxMove::displacementTime)
        .Setting("offsetTime", &FxMove::offsetTime)
        .Setting("stopTime", &FxMove::stopTime)
        .Setting("isLinearMove", &FxMove::isLinearMove)
        .Setting("isDirection", &FxMove::isDirection)
        .Setting("movingObject", &FxMove::movingObject);
}

void FxMove::OnFirstFrame() {
    const Ref<SceneObject> start = Require("1");
    const Ref<SceneObject> stop = Require("2");
    // Leaves body unset, which keeps OnStep from doing anything.
    if (!start || !stop) return;
    positionStart = start->Position();
    positionStop = stop->Position();

    body = movingObject->Require<RigidBody>();
    if (body) body->SetKinematic(true);
    movingObject->SetPosition(positionStart);
    if (isDirection) {
        // The up axis is the way turned by 90 degrees, which puts the x axis along the way: a move
        // toward (1, 0) gives up (0, 1).
        const Vec3 up = RotationZ(90) * Normalized(positionStop - positionStart);
        movingObject->SetRotation(FromToRotation(movingObject->Up(), up));
    }
}

void FxMove::OnStep() {
    if (!body) return;
    // The reference picks the wait to count down, the initial delay before any pause. The timer
    // stands still meanwhile, so the movement resumes where it left off.
    if (float& wait = offsetTime > 0 ? offsetTime : currentStop; wait > 0) {
        body->SetVelocity({0, 0});
        wait -= Time::STEP;
        return;
    }

    timer += Time::STEP;
    if (isLinearMove && (TryPauseAt(positionStart) || TryPauseAt(positionStop))) return;
    // Runs from 0 to 1 and back. At 0.5 legs a second, 1 s gives 0.5, 2 s gives 1 and 3 s gives
    // 0.5 again.
    const float phase = PingPong(timer * displacementTime, 1);
    // The cosine flattens both ends: a phase of 0.25 becomes about 0.15, while 0.5 stays 0.5.
    body->MoveTo(Lerp(positionStart, positionStop, isLinearMove ? phase : (1 - std::cos(PI * phase)) / 2));
}

bool FxMove::TryPauseAt(Vec3 end) {
    // The second test skips the end of the latest pause; otherwise the object would be caught
    // there again while still leaving it.
    if (Distance(end, movingObject->Position()) >= END_DISTANCE || Distance(end, cellStop) < END_DISTANCE) return false;
    currentStop = stopTime;
    cellStop = end;
    body->MoveTo(end);
    body->SetVelocity({0, 0});
    return true;
}

void FxMove::OnOutline(Outline& outline) const {
    const Ref<SceneObject> start = Find("1");
    const Ref<SceneObject> stop = Find("2");
    if (!start || !stop) return;
    outline.Line(start->Position(), stop->Position(), Colors::GREEN);
    outline.Box(start->Position(), Vec2(END_OUTLINE_SIZE), Colors::WHITE);
    outline.Circle(stop->Position(), END_OUTLINE_SIZE, Colors::RED);
}

VARNEL_REGISTER(FxMove);

}  // namespace Varnel::Game
