#pragma once

#include <vector>

#include "core/camera/camera_look_player.h"
#include "core/common/layers.h"
#include "core/state/states.h"

namespace Varnel::Game {

/// Takes the camera from the follower while someone is in its rectangle, and glides it to a fixed place.
class TriggerMoveCamera : public Component {
public:
    static void Describe(Type<TriggerMoveCamera>& type);

    void OnOutline(Outline& outline) const override;

private:
    void OnFirstFrame() override;
    void OnStep() override { state.Step(); }

    State StIdle();
    State StMoveToPosition();
    /// Also registers the player that it finds.
    bool IsUnitInside();
    /// Also forgets one registered player who has left.
    bool isGuyStillThere();
    Area Rectangle() const { return {.size = collideSize}; }
    Vec2 Goal() const { return Vec2(Position()) + cameraMovePosition; }

    /// From the trigger's position.
    Vec2 cameraMovePosition{0};
    /// The share of the remaining way per second.
    float moveSpeed = 1;
    Vec2 collideSize{1, 1};
    LayerList layers;

    Ref<CameraLookPlayer> camLook;
    std::vector<Ref<ICameraTarget>> guys;
    States state{this};
};

/// Is registered with the follower while the player is inside its trigger collider.
class StopMovingZone : public Component, public ContactListener {
public:
    static void Describe(Type<StopMovingZone>& type);

    bool stopOx = false;
    bool stopOy = false;

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<SceneObject> guy;
    Ref<CameraLookPlayer> cam;
};

}  // namespace Varnel::Game
