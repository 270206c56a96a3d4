#pragma once

#include <vector>

#include "platform/physics/rigid_body.h"

namespace Varnel::Game {

/// At each enabling, returns to its first pose and launches its body within a cone about its own x axis.
class FxPusher : public Component {
public:
    static void Describe(Type<FxPusher>& type);

    /// Half the width of the cone, in degrees.
    float angle = 0;
    /// Degrees a second.
    float rotationMin = 0;
    float rotationMax = 0;
    /// Units a second.
    float forceMin = 0;
    float forceMax = 0;

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<RigidBody> body;
    Vec2 savePosition{0};
    Quat saveRotation = NO_ROTATION;
};

/// At each enabling, puts everything below its object back into the pose that it was made in.
class FxRagdollRefresh : public Component {
private:
    struct PartDoll {
        void Restore() const;

        Ref<SceneObject> PartUnit;
        Vec3 Position;
        Quat Rotation;
    };

    void OnCreate() override { TakeAllTransforms(Object()); }
    void OnEnable() override;
    void TakeAllTransforms(const SceneObject& parent);

    std::vector<PartDoll> allParts;
};

}  // namespace Varnel::Game
