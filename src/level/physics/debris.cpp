/*
 * Readies debris for repeated use. Both components record local poses once, at creation, and write
 * them back at each enabling. The pusher then throws its body, in that order because the aim is
 * taken from the restored rotation.
 */
#include "level/physics/debris.h"

#include "level/common/random_choice.h"

namespace Varnel::Game {

void FxPusher::Describe(Type<FxPusher>& type) {
    type.Setting("angle", &FxPusher::angle)
        .Setting("rotationMin", &FxPusher::rotationMin)
        .Setting("rotationMax", &FxPusher::rotationMax)
        .Setting("forceMin", &FxPusher::forceMin)
        .Setting("forceMax", &FxPusher::forceMax);
}

void FxPusher::OnCreate() {
    body = Require<RigidBody>();
    savePosition = Object().LocalPosition();
    saveRotation = Object().LocalRotation();
}

void FxPusher::OnEnable() {
    // Only x and y were saved, so z stays as it is now.
    Object().SetLocalPosition({savePosition, Object().LocalPosition().z});
    Object().SetLocalRotation(saveRotation);
    if (!body) return;

    const Quat facing = Object().Rotation();
    const Quat aim = RandomBlend(facing * RotationZ(-angle), facing * RotationZ(angle));
    body->SetVelocity(Vec2(Normalized(aim * Vec3(RIGHT, 0))) * RandomBlend(forceMin, forceMax));
    // The spin changes sign when the object's right side points left, so mirrored debris turns the
    // mirrored way.
    body->SetAngularVelocity(Sign(Object().Right().x) * RandomBlend(rotationMin, rotationMax));
}

void FxRagdollRefresh::PartDoll::Restore() const {
    if (!PartUnit) return;
    PartUnit->SetLocalPosition(Position);
    PartUnit->SetLocalRotation(Rotation);
}

void FxRagdollRefresh::OnEnable() {
    for (const PartDoll& part : allParts) part.Restore();
}

void FxRagdollRefresh::TakeAllTransforms(const SceneObject& parent) {
    for (const Ref<SceneObject>& child : parent.Children()) {
        // Goes depth first through all descendants; the root's own pose is not recorded.
        allParts.push_back({child, child->LocalPosition(), child->LocalRotation()});
        TakeAllTransforms(*child);
    }
}

VARNEL_REGISTER(FxPusher);
VARNEL_REGISTER(FxRagdollRefresh);

}  // namespace Varnel::Game
