#pragma once

#include "platform/physics/rigid_body.h"

namespace Varnel::Game {

/// Shuttles another object's body between this object's children "1" and "2".
class FxMove : public Component {
public:
    static void Describe(Type<FxMove>& type);

    void OnOutline(Outline& outline) const override;

    /// Legs a second.
    float displacementTime = 1;
    /// Seconds before it first moves.
    float offsetTime = 0;
    /// Seconds at each end, for a linear move.
    float stopTime = 0;
    /// Otherwise it eases in and out, and never pauses.
    bool isLinearMove = false;
    /// Turns the object's x axis along the way.
    bool isDirection = false;
    Ref<SceneObject> movingObject;

private:
    void OnFirstFrame() override;
    void OnStep() override;
    /// Pauses if the object has newly come near that end, and answers whether it has.
    bool TryPauseAt(Vec3 end);

    Ref<RigidBody> body;
    Vec3 positionStart{0};
    Vec3 positionStop{0};
    float timer = 0;
    float currentStop = 0;
    /// The end of the latest pause.
    Vec3 cellStop{0};
};

}  // namespace Varnel::Game
