#pragma once

#include <vector>

#include "player/guy/guy.h"

namespace Varnel::Game {

/// Flies toward a goal, and leans its first child into the motion.
class Glider : public Component {
public:
    /// At full speed from the start, or eased.
    VARNEL_MEMBER_ENUM(MoveType, line, smooth);

    static void Describe(Type<Glider>& type);

    void OnOutline(Outline& outline) const override;

    float speed = 1;
    /// A locked axis is neither moved along nor measured.
    bool lockAxisX = false;
    bool lockAxisY = false;
    /// Half the size of the dead zone.
    Vec2 offset{0};
    MoveType moveType = MoveType::smooth;
    /// Seconds of easing.
    float ratio = 0.25f;
    /// The greatest lean, in degrees.
    float angle = 0;
    /// How quickly it leans.
    float angleRatio = 2;

protected:
    /// Where the easing clock starts, in seconds.
    static constexpr float FIRST_RATIO = 0.2f;

    bool IsEased() const { return moveType == MoveType::smooth && ratio > 0; }
    /// The way to `target` along the free axes.
    Vec2 GetDirection(Vec2 target) const;
    void Glide(Vec2 stride);

private:
    void OnCreate() override { sprite = Object().Child(0); }
    void OnFirstFrame() override { offset = glm::abs(offset); }
    void SetUpToDirection(float strideX);

    Ref<SceneObject> sprite;
};

/// Trails the nearest living player, and rests while that one is within its dead zone.
class FxFollowThePlayer : public Glider {
public:
    static void Describe(Type<FxFollowThePlayer>& type);

    /// The nearest living player, or none.
    Ref<Guy> guy();

    /// From the player to the goal.
    Vec2 guyOffset{0};

private:
    void OnFrame() override;
    bool IsInside(Vec2 target, float zoneScale) const;
    /// Runs the easing for this frame, and answers the speed.
    float NextSpeed();

    float currentRatio = FIRST_RATIO;
    float currentSpeed = 0;
    bool isMoving = false;
    Vec2 lastDirection = RIGHT;
    /// Looked for again only when none of them is alive.
    std::vector<Ref<Guy>> guys;
};

/// Flies to a fixed point and stays there. When `smooth` it needs a `ratio` above 0.2, and keeps below full speed.
class FxFollowToPos : public Glider {
public:
    static void Describe(Type<FxFollowToPos>& type);

    Vec2 targetPosition{0};
    /// The target counts from where the object is when it is enabled.
    bool isLocalTarget = false;

private:
    void OnEnable() override { offsetTargetPosition = isLocalTarget ? Vec2(Position()) : Vec2(0); }
    void OnFrame() override;

    Vec2 offsetTargetPosition{0};
};

}  // namespace Varnel::Game
