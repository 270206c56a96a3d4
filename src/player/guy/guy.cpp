/*
 * Sets up a player and joins its gear together. OnCreate finds the parts, reads the movement
 * profiles and links the events: a change of profile goes to the animation, and a change of
 * animation goes on to helmet, guns and jetpack. The rest answers questions about the gear, hands
 * it what the player picks up, and clears what a sudden switch-off leaves behind.
 */
#include "player/guy/guy.h"

#include "core/camera/camera_look_player.h"
#include "core/loading/names.h"
#include "platform/animation/animator.h"
#include "platform/render/outline.h"
#include "platform/scene/checker.h"
#include "player/gear/grenade.h"
#include "player/gear/helmets_manager.h"
#include "player/gear/jet_pack.h"
#include "player/gear/knife.h"
#include "player/gear/resurrector.h"
#include "player/gear/shoe.h"
#include "player/guns/two_manager.h"
#include "player/guy/guy_anim.h"
#include "player/guy/guy_sounds_fx.h"

namespace Varnel::Game {

namespace {
// Smaller values of x do not count as a turn: 0.03 leaves the player facing as before, 0.05 turns
// it.
constexpr float MIN_TURNING_X = 0.05f;
constexpr float MIN_TURNING_TIME_SCALE = 0.01f;
}  // namespace

VARNEL_REGISTER(Guy);

void Guy::Feet::Describe(Type<Feet>& type) {
    type.Setting("leftPosition", &Feet::leftPosition)
        .Setting("rightPosition", &Feet::rightPosition)
        .Setting("radius", &Feet::radius);
}

void Guy::Describe(Type<Guy>& type) {
    type.Base<UnitBase>()
        .Setting("id", &Guy::id)
        .Setting("xmlProperty", &Guy::xmlProperty)
        .Setting("feet", &Guy::feet)
        .Setting("fadeDie", &Guy::fadeDie)
        .Setting("diePrefStandart", &Guy::diePrefStandart)
        .Setting("diePrefExplo", &Guy::diePrefExplo)
        .Setting("diePrefFire", &Guy::diePrefFire)
        .Setting("diePrefTuch", &Guy::diePrefTuch)
        .Setting("diePrefCrush", &Guy::diePrefCrush)
        .Setting("diePrefTransform", &Guy::diePrefTransform)
        .Setting("diePrefCut", &Guy::diePrefCut)
        .Readable("state", &Guy::state)
        .Readable("isDie", &Guy::isDie)
        .Readable("isBlinking", &Guy::isBlinking)
        .Readable("isStuffHelmet", &Guy::isStuffHelmet)
        .Readable("isStuffBoots", &Guy::isStuffBoots)
        .Readable("isStuffGrenade", &Guy::isStuffGrenade)
        .Readable("hold", [](const Guy& guy) { return guy.Profile().hold; })
        .Readable("speedX", [](const Guy& guy) { return guy.velocity().x; })
        .Readable("speedY", [](const Guy& guy) { return guy.velocity().y; });
}

void Guy::OnCheck(Checker& checker) const {
    if (!xmlProperty) checker.Fail(*this, "has no movement profile");
    // Five of the seven death effects are demanded; diePrefTransform and diePrefCut are not
    // checked.
    if (!diePrefStandart || !diePrefExplo || !diePrefFire || !diePrefTuch || !diePrefCrush) {
        checker.Fail(*this, "lacks a death effect");
    }
    // The fade is optional, but one that is set must have this parameter and this state.
    if (fadeDie) fadeDie->Expect(checker, {DEATH_FADE_PARAMETER}, {LEVEL_FADE_DARK});
}

void Guy::OnOutline(Outline& outline) const {
    for (const Vec2& foot : {feet.leftPosition, feet.rightPosition}) {
        outline.Circle(Vec2(Position()) + foot, feet.radius, Colors::YELLOW);
    }
    (FacesLeft() ? climbLeft : climbRight).Draw(outline);
}

void Guy::OnCreate() {
    UnitBase::OnCreate();
    state.SetState(&Guy::StBorn);
    // Read before the scale is set to 0 two lines below; the other way round, 0 would be saved and
    // the real value lost.
    saveGravityScale = body->GravityScale();
    body->SetVelocity({0, 0});
    body->SetGravityScale(0);

    // Must come before the events are linked, because the links dereference the parts found here.
    FindGear();
    properties = ReadDocument<PlayerProperty>(xmlProperty.Text(), xmlProperty.Name());
    // Chosen before the animation listens, so this first choice is not reported to it.
    properties.SelectProperty(PlayerProperty::HOLD_NAME_NOTHING);

    properties.ChangeProperty.Add(&*anims, &GuyAnim::ReportWhenProfChange);
    anims->ChangeAnimEvet.Add(&*helmet, &HelmetsManager::SetAnim);
    // TwoManager::SetAnim passes the change on to its three slots, whose sprites then follow the
    // body.
    anims->ChangeAnimEvet.Add(&*guns, &TwoManager::SetAnim);
    anims->ChangeAnimEvet.Add(&*jet, &JetPack::SetAnim);
}

void Guy::FindGear() {
    anims = Require<GuyAnim>();
    sounds = Require<GuySoundsFx>();
    guns = Require<TwoManager>("two_guns_pack");
    helmet = Require<HelmetsManager>("helmets");
    jet = Require<JetPack>("jetPack");
    shoes = Require<Shoe>("Shoe");
    knife = Require<Knife>("Knife");
    grenade = Require<Grenade>("Grenade");
    cloner = Require<Resurrector>("Resurrect");
    // Without the eye both probes stay unbuilt, and their IsHold answers false.
    if (const Ref<SceneObject> eye = Require("climb_eye")) {
        climbLeft.BuildLeft(*eye);
        climbRight.BuildRight(*eye);
    }
}

void Guy::OnFirstFrame() {
    UnitBase::OnFirstFrame();
    // Told in the first frame, after OnCreate has set the player up. A scene may have no such
    // camera.
    if (const auto camera = CameraLookPlayer::instance()) camera->OnNewPlayerAdd(*this);
}

// A teleport deactivates the player, which stops the routines that would have cleared these.
void Guy::OnDisable() {
    // A lock cut short would leave lockHold set, and the probe would catch no ledge until a later
    // lock had run its course.
    climbLeft.Unlock();
    climbRight.Unlock();
    if (!isBlinking) return;
    EndBlink();
    // The blink may have been stopped while the player was hidden, so it is shown again, unless it
    // is dead.
    if (anims && !isDie) anims->SetVisible(true);
}

void Guy::SetDirection(Vec3 value) {
    // Also ignored while time almost stands still, so that input during a pause does not turn the
    // player.
    if (std::abs(value.x) < MIN_TURNING_X || Time::Scale() < MIN_TURNING_TIME_SCALE) return;
    UnitBase::SetDirection(value);
    // The animation takes the opposite sign: a direction of 1 becomes a turn of -1.
    if (anims) anims->SetTurn(-value.x);
}

bool Guy::HoldsGun() const { return guns->anyActiveCount() > 0; }
bool Guy::isStuffHelmet() const { return helmet->IsActive(); }
bool Guy::isStuffBoots() const { return shoes && shoes->IsActive(); }
bool Guy::isStuffGrenade() const { return grenade->isThrowCount(); }

bool Guy::OnTakeGrenades() {
    // A dead player takes nothing, and the answer false says so.
    if (isDie) return false;
    grenade->OnTakeGreanades();
    return true;
}

bool Guy::OnTakeHelmet() {
    // FindRandom may come back with none; the helmet then stays as it was.
    if (const HelmetItem* look = helmet->FindRandom()) helmet->SetActive(*look);
    return true;
}

bool Guy::OnTakeShoes() {
    shoes->SetActive(true);
    return true;
}

}  // namespace Varnel::Game
