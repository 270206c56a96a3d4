/*
 * Moves a body along a row of points. The path holds the index and direction, and a follower keeps
 * only the point it is heading for. On arrival the follower asks the path for the next point and
 * starts its pause.
 */
#include "level/movers/follow_path.h"

#include "platform/render/outline.h"

namespace Varnel::Game {

void MovementPath::Describe(Type<MovementPath>& type) {
    type.Setting("PathType", &MovementPath::PathType)
        .Setting("movementDirection", &MovementPath::movementDirection)
        .Setting("movingTo", &MovementPath::movingTo)
        .Setting("PathSequence", &MovementPath::PathSequence);
}

Ref<SceneObject> MovementPath::CurrentPoint() const {
    // The index is a setting and may lie outside the list, which counts as having no point.
    if (movingTo < 0 || movingTo >= std::ssize(PathSequence)) return nullptr;
    return PathSequence[static_cast<size_t>(movingTo)];
}

Ref<SceneObject> MovementPath::GetNextPathPoint() {
    const int last = static_cast<int>(PathSequence.size()) - 1;
    // With fewer than two points there is nowhere to go, and the index stays as it is.
    if (last < 1) return CurrentPoint();

    // Turns round before stepping: with three points and the index at 2, the direction becomes -1
    // and the next index is 1.
    if (PathType == PathTypes::linear) {
        if (movingTo <= 0) movementDirection = 1;
        if (movingTo >= last) movementDirection = -1;
    }
    movingTo += movementDirection;
    if (movingTo < 0 || movingTo > last) {
        // With three points, a loop goes from 2 to 3 and wraps to 0, or from 0 to -1 and wraps to
        // 2.
        if (PathType == PathTypes::loop) {
            movingTo = movingTo < 0 ? last : 0;
        } else if (PathType == PathTypes::once) {
            movingTo = Clamp(movingTo, 0, last);
            // A direction of zero makes every later call answer the same end point.
            movementDirection = 0;
        }
    }
    return CurrentPoint();
}

void MovementPath::OnOutline(Outline& outline) const {
    if (PathSequence.empty()) return;
    // Starting from the last point draws the line that closes the loop.
    Ref<SceneObject> previous = PathType == PathTypes::loop ? PathSequence.back() : nullptr;
    for (const Ref<SceneObject>& point : PathSequence) {
        if (previous && point) outline.Line(previous->Position(), point->Position(), Colors::WHITE);
        previous = point;
    }
}

void FollowPath::Describe(Varnel::Type<FollowPath>& type) {
    type.Setting("Type", &FollowPath::Type)
        .Setting("MyPath", &FollowPath::MyPath)
        .Setting("Speed", &FollowPath::Speed)
        .Setting("MaxDistanceToGoal", &FollowPath::MaxDistanceToGoal)
        .Setting("timeStopInPoint", &FollowPath::timeStopInPoint);
}

void FollowPath::OnFirstFrame() {
    body = Require<RigidBody>();
    if (!MyPath) return Log::Error("{}: Movement Path cannot be null, I must have a path to follow.", Object().Path());
    pointInPath = MyPath->CurrentPoint();
    if (!pointInPath) return Log::Error("{}: A path must have points in it to follow", Object().Path());

    // The follower starts on its point, so it normally counts as arrived in its first moving frame
    // and begins with a pause.
    Object().SetPosition(pointInPath->Position());
    if (body) body->SetKinematic(true);
}

void FollowPath::OnFrame() {
    if (!body) return;
    // Without a point the body is held still, just as during a pause.
    if (curentTimeStopInPoint > 0 || !pointInPath) {
        body->SetVelocity({0, 0});
        curentTimeStopInPoint -= Time::Delta();
        return;
    }

    const Vec3 position = Position();
    const Vec3 goal = pointInPath->Position();
    const float advance = Time::Delta() * Speed;
    // For Lerp the advance is a share of the remaining distance: at speed 1 and a frame of 0.02 s,
    // 2% of it. This is why that movement slows down.
    body->MoveTo(Type == MovementType::MoveTowards ? MoveTowards(position, goal, advance)
                                                   : Lerp(position, goal, advance));
    if (Distance(position, goal) < MaxDistanceToGoal && MyPath) {
        pointInPath = MyPath->GetNextPathPoint();
        curentTimeStopInPoint = timeStopInPoint;
    }
}

VARNEL_REGISTER(MovementPath);
VARNEL_REGISTER(FollowPath);

}  // namespace Varnel::Game
