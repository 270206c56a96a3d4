#pragma once

#include <vector>

#include "platform/physics/rigid_body.h"

namespace Varnel::Game {

/// A row of points, and the place along it. Followers that share a path advance it together.
class MovementPath : public Component {
public:
    /// To and fro, round and round, or to the end.
    VARNEL_MEMBER_ENUM(PathTypes, linear, loop, once);

    static void Describe(Type<MovementPath>& type);

    /// None if the path is empty or that point has been removed.
    Ref<SceneObject> CurrentPoint() const;
    /// Moves on by one point and answers it.
    Ref<SceneObject> GetNextPathPoint();

    void OnOutline(Outline& outline) const override;

    PathTypes PathType = PathTypes::linear;
    int movementDirection = 1;
    int movingTo = 0;
    std::vector<Ref<SceneObject>> PathSequence;
};

/// Moves its own body from point to point of a path.
class FollowPath : public Component {
public:
    /// At a steady speed, or slowing down toward each point.
    VARNEL_MEMBER_ENUM(MovementType, MoveTowards, LerpTowards);

    static void Describe(Varnel::Type<FollowPath>& type);

    MovementType Type = MovementType::MoveTowards;
    Ref<MovementPath> MyPath;
    float Speed = 1;
    float MaxDistanceToGoal = 0.1f;
    float timeStopInPoint = 0;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<RigidBody> body;
    Ref<SceneObject> pointInPath;
    float curentTimeStopInPoint = 0;
};

}  // namespace Varnel::Game
