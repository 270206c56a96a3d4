/*
 * Runs a gun's trigger, timer, sounds and choice of side, and leaves the bullets to the side it
 * picks. Each frame in which the trigger is held goes through directionPart and FireIfDue to
 * DirectionPartShot, which lets the side shoot and then plays the fire sound. OnShot enters at
 * that last step and so neither reads nor moves the timer. OnCreate has to find both sides before
 * a shot is asked for, since directionPart returns a reference to one of them.
 */
#include "weapons/guns/gun.h"

#include <algorithm>

#include "core/common/utils.h"
#include "core/pool/pool_manager.h"

namespace Varnel::Game {

namespace {

/// The slowest pitch that a stray sound is given time for.
constexpr float MIN_PITCH = 0.1f;

bool CanFire(const GunDirectionPart* side) { return side && side->IsEnabled() && side->isShootsPointCount(); }

/// A gun that has been put away is inactive, and its own source silent.
void PlayBeside(const AudioSource& silent, const AudioUnit& sound) {
    if (!sound.clip) return;
    SceneObject& speaker = Scene::Create("gun sound");
    speaker.SetPosition(silent.Object().Position());
    AudioSource& stray = speaker.Add<AudioSource>();
    stray.volume = silent.volume;
    stray.range = silent.range;
    sound.PlayOn(stray);
    // A lower pitch stretches the clip, so a 2 second clip at pitch 0.5 is given 4 seconds. The
    // lower bound keeps a pitch of zero or less from giving an endless or negative time.
    speaker.Destroy(sound.clip.Length() / std::max(stray.pitch, MIN_PITCH));
}

}  // namespace

VARNEL_REGISTER(Gun);

void Gun::SoundUnitGun::Describe(Type<SoundUnitGun>& description) {
    description.Base<AudioUnit>().Setting("type", &SoundUnitGun::type);
}

void Gun::Describe(Type<Gun>& type) {
    type.Setting("repeatTime", &Gun::repeatTime)
        .Setting("bullet", &Gun::bullet)
        .Setting("bulletShell", &Gun::bulletShell)
        .Setting("randomlyShoot", &Gun::randomlyShoot)
        .Setting("rotateBullet", &Gun::rotateBullet)
        .Setting("alwaysShoot", &Gun::alwaysShoot)
        .Setting("sounds", &Gun::sounds)
        .Setting("target", &Gun::target)
        .Readable("isActive", &Gun::isActive)
        .Operation("TurnOn", &Gun::TurnOn)
        .Operation("TurnOff", &Gun::TurnOff)
        .Operation("OnShot", &Gun::OnShot)
        .Operation("OnShotCurrentPointName", &Gun::OnShotCurrentPointName)
        .Operation("OnSupportOpenBox", &Gun::OnSupportOpenBox);
}

void Gun::OnCheck(Checker& checker) const {
    PoolManager::Expect(checker, *this, bullet);
    PoolManager::Expect(checker, *this, bulletShell);
}

void Gun::OnCreate() {
    gunLeftSide = Require<GunDirectionPart>(SIDE_LEFT);
    gunRightSide = Require<GunDirectionPart>(SIDE_RIGH);
    source = sounds.empty() ? Get<AudioSource>() : Require<AudioSource>();
    // OnFrame would dereference a missing side through directionPart.
    if (!gunLeftSide || !gunRightSide) SetEnabled(false);
}

void Gun::OnFirstFrame() { ShowSides(false, false); }

void Gun::OnFrame() {
    if (IsTriggerHeld()) FireIfDue(directionPart());
}

void Gun::TurnOn() {
    isActive = true;
    Object().SetActive(true);
    Direction();
    PlaySound(SoundType::catchGun);
}

void Gun::TurnOff() {
    isActive = false;
    // This has to come before the sound: PlaySound sees the inactive object and plays on a
    // separate speaker.
    Object().SetActive(false);
    PlaySound(SoundType::throwGun);
    boxGun = nullptr;
}

void Gun::Direction() {
    // Without an owner nothing is touched, so the side that a carrier has shown stays as it is at
    // every step.
    if (unitArms) ShowSides(FacesLeft(), !FacesLeft());
}

void Gun::ShowSides(bool left, bool right) {
    if (gunLeftSide) gunLeftSide->SetVisible(left);
    if (gunRightSide) gunRightSide->SetVisible(right);
}

GunDirectionPart& Gun::directionPart() const {
    // The faced side comes first and the other is the fallback, which is not tested itself.
    // Without an owner FacesLeft is false, so the right side is preferred.
    if (FacesLeft()) return CanFire(gunLeftSide) ? *gunLeftSide : *gunRightSide;
    return CanFire(gunRightSide) ? *gunRightSide : *gunLeftSide;
}

Ref<SceneObject> Gun::Shooter() const { return unitArms ? Ref(&unitArms->gObject()) : Object().Parent(); }

void Gun::FireIfDue(GunDirectionPart& side) {
    if (Time::Now() <= currentWaitTime) return;
    // Counted from now and not from the old deadline, so a late frame is not made up for by
    // quicker shots. With 0.5, a shot at 10.2 holds the next until after 10.7.
    currentWaitTime = Time::Now() + repeatTime;
    DirectionPartShot(side);
}

void Gun::OnShot() { DirectionPartShot(directionPart()); }

void Gun::OnShotCurrentPointName(const std::string& pointName) {
    directionPart().OnShootCurrentPointName(pointName, *this);
    PlaySound(SoundType::fire);
}

void Gun::DirectionPartShot(GunDirectionPart& side) {
    side.Shoot(*this);
    PlaySound(SoundType::fire);
}

const Gun::SoundUnitGun* Gun::PickSound(SoundType type) const {
    const int count = static_cast<int>(std::ranges::count(sounds, type, &SoundUnitGun::type));
    if (count == 0) return nullptr;
    int toSkip = Utils::RandomRange(0, count - 1);
    // Only sounds of the wanted type count down, because the type is tested first. With three
    // matches and toSkip at 1, the first match lowers it to 0 and the second is taken.
    return &*std::ranges::find_if(sounds,
                                  [&](const SoundUnitGun& sound) { return sound.type == type && toSkip-- == 0; });
}

void Gun::PlaySound(SoundType type) {
    const SoundUnitGun* sound = PickSound(type);
    if (!sound || !source) return;
    if (type == SoundType::throwGun && !Object().IsActive()) {
        PlayBeside(*source, *sound);
    } else {
        sound->PlayOn(*source);
    }
}

void Gun::PlaySoundStop() {
    if (source) source->Stop();
}

Routine Gun::SupportOpenBox() {
    // TurnOff clears both conditions, so the loop ends when its current wait is over.
    while (isActive && boxGun) {
        boxGun->OnStillBeOpen();
        co_await Wait(CRATE_REMINDER_INTERVAL);
    }
}

}  // namespace Varnel::Game
