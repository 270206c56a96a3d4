/*
 * Fills and empties one weapon slot. The guns are child objects found once in OnCreate and reused
 * for good, so taking a gun switches a child on and losing it switches the child off. What flies
 * away is a separate pickup from the pool. Pickups, crates, restored names and plain throws all go
 * through SetCurrentGun, so a gun cannot be replaced without being thrown first. The link to a
 * crate moves along: from pickup to gun when it is taken, and from gun to pickup when it is
 * thrown.
 */
#include "player/guns/guns_manager.h"

#include <algorithm>

#include "core/common/utils.h"
#include "core/pool/pool_manager.h"
#include "core/sheets/anim_move_sprite.h"
#include "platform/render/outline.h"
#include "player/guns/throwed_gun.h"
#include "player/guy/guy.h"
#include "player/guy/guy_anim.h"
#include "player/services/progress.h"

namespace Varnel::Game {

namespace {

constexpr float THROW_SPEED_UNIT = 6;
constexpr float SPIN_UNIT_DEGREES = 1000;

/// Removes the first entry only: a gun can be owned twice.
void RemoveOne(std::vector<GunsList>& list, const Gun& gun) {
    const auto found = std::ranges::find(list, static_cast<GunsList>(GunTable::GunIndedByName(gun.Object().Name())));
    if (found != list.end()) list.erase(found);
}

}  // namespace

VARNEL_REGISTER(GunsManager);
VARNEL_REGISTER(SuperGunManager);

void GunsManager::Describe(Type<GunsManager>& type) {
    type.Setting("gunThrowPosition", &GunsManager::gunThrowPosition)
        .Setting("gunThrowDirectionAndSpeed", &GunsManager::gunThrowDirectionAndSpeed)
        .Setting("rotationSpeed", &GunsManager::rotationSpeed)
        .Setting("isReverseThrow", &GunsManager::isReverseThrow)
        .Readable("ActiveGunName", &GunsManager::ActiveGunName);
}

void GunsManager::OnOutline(Outline& outline) const {
    // The arrow is the heading before THROW_SPEED_UNIT is applied, so it is a sixth as long as the
    // launch velocity.
    const Vec2 start = Vec2(Position()) + gunThrowPosition;
    outline.Line(start, start + ThrowHeading(), Colors::GREEN);
}

void GunsManager::OnCreate() {
    for (const GunTable::Row& row : GunTable::Rows()) {
        if (row.isSuper != HoldsSuperGuns()) continue;
        // The entry is made even if the child is not found. Such a gun has a null entry, which is
        // why the other methods test the gun as well as the key.
        const Ref<Gun> gun = guns[row.gun] = Find<Gun>(row.objectName);
        if (gun) gun->unitArms = &Wearer();
    }
    spriteAnim = Require<AnimMoveSprite>();
}

void GunsManager::OnAnimationAbsolutely(const GuyAnim& body) {
    if (spriteAnim) body.Lead(*spriteAnim);
}

Ref<Gun> GunsManager::GetGun(GunsList type) const {
    if (const auto found = guns.find(type); found != guns.end()) return found->second;
    // TwoManager::TakeNewGun asks the super slot about each pickup first, so a miss there is
    // normal and stays silent. In a hand slot it is logged.
    if (!HoldsSuperGuns()) {
        Log::Error("GunsManager: GetGun - i don't have instance of gun in gun list [ {0}:{1} ]", static_cast<int>(type),
                   ToText(type));
    }
    return nullptr;
}

bool GunsManager::IsGunExist(const ThrowedGun& pickup) const { return GetGun(pickup.throwedGun); }

std::string GunsManager::ActiveGunName() const { return currentGun ? currentGun->Object().Name() : std::string(); }

void GunsManager::SetActiveGunName(const std::string& name) {
    for (const auto& [type, gun] : guns) {
        if (gun && gun->Object().Name() == name) return SetCurrentGun(gun);
    }
}

void GunsManager::SetCurrentGun(Ref<Gun> gun) {
    if (currentGun) {
        // Must come before currentGun changes, because ThrowGun reads the crate from it.
        ThrowGun(currentGun->Object().Tag());
        currentGun->TurnOff();
    }
    currentGun = gun;
    if (currentGun) currentGun->TurnOn();
}

void GunsManager::GunTaken(ThrowedGun& pickup) {
    const Ref<Gun> gun = GetGun(pickup.throwedGun);
    if (!gun) return;
    SetCurrentGun(gun);
    // A pickup with FirstAddGun is not handed to the pool; its own OnTake switches it off.
    if (!pickup.Object().Get<FirstAddGun>()) PoolManager::Instance()->Push(&pickup.Object());
    // Linked only after the swap. If the hand held this same gun, linking earlier would give the
    // thrown pickup the new crate instead of the old one.
    LinkToCrate(*gun, pickup.boxGun);
}

std::vector<GunsList> GunsManager::OwnedGuns() const {
    std::vector<GunsList> owned;
    if (!provider<IOwnedGuns>) return owned;
    for (const int number : provider<IOwnedGuns>->activeWeapons()) {
        const auto found = guns.find(static_cast<GunsList>(number));
        if (found != guns.end() && found->second) owned.push_back(found->first);
    }
    return owned;
}

void GunsManager::OnRandomWeapon(Ref<IWeaponCrate> boxGun, Ref<Gun> excludeGun) {
    std::vector<GunsList> choice = OwnedGuns();
    if (choice.empty()) return;
    // With A, B and C owned, A in the other hand and B in this one, first A and then B is dropped,
    // which leaves C. With only A and B, the other hand's A stays in the choice and B is dropped,
    // so both hands end up with A. A single owned gun is given again.
    if (excludeGun && choice.size() > 2) RemoveOne(choice, *excludeGun);
    if (currentGun && choice.size() > 1) RemoveOne(choice, *currentGun);

    SetCurrentGun(GetGun(choice[Utils::RandomRange(0, static_cast<int>(choice.size()) - 1)]));
    LinkToCrate(*currentGun, boxGun);
}

void GunsManager::LinkToCrate(Gun& gun, Ref<IWeaponCrate> box) const {
    // Assigned even if there is no box: the gun object is reused and would otherwise keep the
    // crate of an earlier pickup.
    gun.boxGun = box;
    if (box && Wearer().mgMultiContainer()) gun.OnSupportOpenBox();
}

// Facing left without isReverseThrow gives 1, so the gun flies right, behind the player.
float GunsManager::ThrowSide() const { return Wearer().FacesLeft() != isReverseThrow ? 1.0f : -1.0f; }

Vec2 GunsManager::ThrowHeading() const {
    // Only the size of x counts, as the side comes from ThrowSide. A setting of (-2, 1) gives (2,
    // 1) or (-2, 1), and ThrowGun makes that (12, 6) or (-12, 6).
    return {ThrowSide() * std::abs(gunThrowDirectionAndSpeed.x), gunThrowDirectionAndSpeed.y};
}

void GunsManager::ThrowGun(std::string_view tag) {
    const Ref<SceneObject> thrown = PoolManager::Instance()->Pull(tag, Vec3(Vec2(Position()) + gunThrowPosition, 0));
    // Without a pooled object nothing flies, but SetCurrentGun still takes the gun out of the
    // hand.
    if (!thrown) return;
    if (const auto pickup = thrown->Get<ThrowedGun>()) pickup->boxGun = currentGun->boxGun;
    if (const auto body = thrown->Get<RigidBody>()) {
        body->SetVelocity(ThrowHeading() * THROW_SPEED_UNIT);
        body->SetAngularVelocity(-ThrowSide() * rotationSpeed * SPIN_UNIT_DEGREES);
    }
}

}  // namespace Varnel::Game
