/*
 * Moves objects toward a goal a little each frame: beside the nearest living player, or to a set
 * point. Both movers get their way from `GetDirection`, which zeroes locked axes, turn it into a
 * stride at a steady or eased speed, and pass that to `Glide`, which shifts the object and tilts
 * its first child. The follower also keeps state between frames: whether it is moving, its easing
 * clock and the last speed reached.
 */
#include "level/movers/gliders.h"

#include <cmath>

#include "level/common/players.h"
#include "platform/render/outline.h"

namespace Varnel::Game {

namespace {

/// A sideways stride up to this counts as hovering.
constexpr float LEAST_STRIDE = 0.001f;
// Each is multiplied by `angleRatio`.
constexpr float LEAN_DEGREES_PER_SECOND = 100;
constexpr float RIGHTING_PER_SECOND = 10;

// Shares of the dead zone: a follower sets off outside the larger and rests inside the smaller.
constexpr float OUTER_ZONE = 1.05f;
constexpr float INNER_ZONE = 0.95f;

constexpr float ARRIVAL_DISTANCE = 0.05f;

}  // namespace

void Glider::Describe(Type<Glider>& type) {
    type.Setting("speed", &Glider::speed)
        .Setting("lockAxisX", &Glider::lockAxisX)
        .Setting("lockAxisY", &Glider::lockAxisY)
        .Setting("offset", &Glider::offset)
        .Setting("moveType", &Glider::moveType)
        .Setting("ratio", &Glider::ratio)
        .Setting("angle", &Glider::angle)
        .Setting("angleRatio", &Glider::angleRatio);
}

Vec2 Glider::GetDirection(Vec2 target) const {
    const Vec2 way = target - Vec2(Position());
    return {lockAxisX ? 0 : way.x, lockAxisY ? 0 : way.y};
}

void Glider::Glide(Vec2 stride) {
    Object().Translate({stride, 0});
    if (sprite) SetUpToDirection(stride.x);
}

void Glider::SetUpToDirection(float strideX) {
    const float rate = angleRatio * Time::Delta();
    if (std::abs(strideX) <= LEAST_STRIDE) {
        // With `angleRatio` 2 and a frame of 0.02 seconds, the blend is 2 * 0.02 * 10 = 0.4 of the
        // way back to upright.
        sprite->SetLocalRotation(Lerp(sprite->LocalRotation(), NO_ROTATION, rate * RIGHTING_PER_SECOND));
        return;
    }
    const float side = strideX / std::abs(strideX + LEAST_STRIDE);
    const Quat leaned = sprite->LocalRotation() * RotationZ(-side * rate * LEAN_DEGREES_PER_SECOND);
    const float lean = EulerAngles(leaned).z;
    // The angle is read as 0 to 360, so a tilt the other way shows up near 360: with `angle` 30, 0
    // to 30 and 330 to 360 pass. A step beyond the limit is dropped whole, not cut to fit.
    if (lean <= angle || lean >= 360 - angle) sprite->SetLocalRotation(leaned);
}

void Glider::OnOutline(Outline& outline) const {
    const Vec2 center = Position();
    for (const Vec2& arm : {Vec2(offset.x, 0), Vec2(0, offset.y)})
        outline.Line(center - arm, center + arm, Colors::GREEN);
}

void FxFollowThePlayer::Describe(Type<FxFollowThePlayer>& type) {
    type.Base<Glider>()
        .Setting("guyOffset", &FxFollowThePlayer::guyOffset)
        .Readable("isMoving", &FxFollowThePlayer::isMoving);
}

Ref<Guy> FxFollowThePlayer::guy() {
    // The list is kept between calls, so a player who joins is not considered while someone in it
    // still lives.
    if (guys.empty()) guys = FindGuys();
    Ref<Guy> nearest;
    float least = UNBOUNDED;
    for (const Ref<Guy>& candidate : guys) {
        if (!candidate || candidate->isDie) continue;
        const float distance = Distance(Vec2(Position()), Vec2(candidate->Object().Position()));
        if (distance >= least) continue;
        nearest = candidate;
        least = distance;
    }
    // Emptying the list makes the next call search again, which repeats each frame until a living
    // player turns up.
    if (!nearest) guys.clear();
    return nearest;
}

void FxFollowThePlayer::OnFrame() {
    const Ref<Guy> leader = guy();
    const Vec2 target = leader ? Vec2(leader->Object().Position()) + guyOffset : Vec2(0);
    const Vec2 direction = leader ? GetDirection(target) : lastDirection;

    // Two thresholds keep the follower from flickering at the edge: with an `offset` of 2 it sets
    // off beyond 2.1 and rests within 1.9.
    if (isMoving) {
        isMoving = !IsInside(target, INNER_ZONE);
    } else if (!IsInside(target, OUTER_ZONE)) {
        isMoving = true;
        // A full clock means speed 0, so each departure eases in from a standstill.
        currentRatio = ratio;
    }
    Glide(Normalized(direction) * NextSpeed() * Time::Delta());
    lastDirection = direction.x < 0 ? LEFT : RIGHT;
}

bool FxFollowThePlayer::IsInside(Vec2 target, float zoneScale) const {
    const Vec2 beyond = glm::abs(target - Vec2(Position())) - offset * zoneScale;
    if (lockAxisX) return beyond.y <= 0;
    return beyond.x <= 0 && (lockAxisY || beyond.y <= 0);
}

float FxFollowThePlayer::NextSpeed() {
    // A `ratio` of 0 also ends here, which keeps the divisions below from dividing by zero.
    if (!IsEased()) return isMoving ? speed : 0;
    currentRatio = Clamp(currentRatio + (isMoving ? -Time::Delta() : Time::Delta()), 0.0f, ratio);
    if (!isMoving) return Lerp(currentSpeed, 0, currentRatio / ratio);
    // The clock runs down while moving: with `ratio` 0.25 and 0.15 left, the speed is 0.4 of full.
    // The result is stored because braking fades out from it as the clock fills again.
    currentSpeed = Lerp(speed, 0, currentRatio / ratio);
    return currentSpeed;
}

void FxFollowToPos::Describe(Type<FxFollowToPos>& type) {
    type.Base<Glider>()
        .Setting("targetPosition", &FxFollowToPos::targetPosition)
        .Setting("isLocalTarget", &FxFollowToPos::isLocalTarget);
}

void FxFollowToPos::OnFrame() {
    const Vec2 direction = GetDirection(targetPosition + offsetTargetPosition);
    if (Length(direction) <= ARRIVAL_DISTANCE) return;
    // With `speed` 1, `ratio` 0.25 and a frame of 0.02 seconds, this gives 1 - 0.18 / 0.25 = 0.28.
    // No clock runs here, so the pace varies only with the frame time.
    const float pace = IsEased() ? Lerp(speed, 0, (FIRST_RATIO - Time::Delta()) / ratio) : speed;
    // The stride is capped at the remaining way, so a long frame lands on the target instead of
    // passing it.
    Glide(MoveTowards(Vec2(0), direction, pace * Time::Delta()));
}

VARNEL_REGISTER(FxFollowThePlayer);
VARNEL_REGISTER(FxFollowToPos);

}  // namespace Varnel::Game
