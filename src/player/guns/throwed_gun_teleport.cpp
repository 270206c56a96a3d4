/*
 * Looks into an area at intervals, and for a gun that it has not noted yet starts two routines
 * side by side, one that moves the gun after a delay and one that shows the effect. The list of
 * waiting guns ties the looks to the moves: a gun is entered when it is found and leaves the list
 * when its delay is over.
 */
#include "player/guns/throwed_gun_teleport.h"

#include <algorithm>

#include "core/common/layers.h"
#include "platform/render/outline.h"
#include "player/guns/throwed_gun.h"

namespace Varnel::Game {

namespace {

/// Seconds.
constexpr float CHECK_INTERVAL = 0.2f;
constexpr float MARK_SIZE = 0.3f;

}  // namespace

VARNEL_REGISTER(ThrowedGunTeleport);

void ThrowedGunTeleport::Describe(Type<ThrowedGunTeleport>& type) {
    type.Setting("inArea", &ThrowedGunTeleport::inArea)
        .Setting("appeardPosition", &ThrowedGunTeleport::appeardPosition)
        .Setting("timeToTeleport", &ThrowedGunTeleport::timeToTeleport)
        .Setting("timeFxShow", &ThrowedGunTeleport::timeFxShow);
}

void ThrowedGunTeleport::OnOutline(Outline& outline) const {
    inArea.Draw(outline, Position(), Colors::CYAN);
    outline.Cross(Destination(), MARK_SIZE, Colors::CYAN);
    outline.Line(Vec2(Position()) + inArea.center, Destination(), Colors::CYAN);
}

void ThrowedGunTeleport::OnFrame() {
    if (Time::Now() < nextCheckTime) return;
    nextCheckTime = Time::Now() + CHECK_INTERVAL;

    const Ref<ThrowedGun> gun = GunInArea();
    // With the default delay of 1 second and a look each 0.2 seconds, a gun is found several times
    // before it is moved. Without this test each look would start another move.
    if (!gun || std::ranges::count(gunsInArea, gun.Get(), &Ref<ThrowedGun>::Get) > 0) return;
    gunsInArea.push_back(gun);
    Start(Teleport(gun));
    Start(ShowFX());
}

Ref<ThrowedGun> ThrowedGunTeleport::GunInArea() const {
    const Ref<Collider> found = inArea.Overlap(Position(), LayersManager::LAYER_MASK_IGNORE_EXPLOFORCE);
    const Ref<RigidBody> body = found ? found->Body() : nullptr;
    // The pickup is sought on the object of the rigid body, which need not be the one that has the
    // collider.
    return body ? body->Object().Get<ThrowedGun>() : nullptr;
}

Routine ThrowedGunTeleport::Teleport(Ref<ThrowedGun> gun) {
    co_await Wait(timeToTeleport);
    // The gun may have been taken during the wait, and an inactive pickup must stay where it is.
    // It leaves the list in either case, so that the same object can be moved again later.
    if (gun && gun->Object().IsActive()) gun->Object().SetPosition2D(Destination());
    std::erase_if(gunsInArea, [gun](const Ref<ThrowedGun>& waiting) { return waiting.Get() == gun.Get(); });
}

Routine ThrowedGunTeleport::ShowFX() {
    const Ref<SceneObject> fx = Find("fx");
    if (!fx) co_return;
    fx->SetActive(true);
    // Counted from the find, not from the move: by default the effect outlasts the move by 1
    // second.
    co_await Wait(timeFxShow);
    fx->SetActive(false);
}

}  // namespace Varnel::Game
