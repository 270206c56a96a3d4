/*
 * Shows the thug's shield on the side he faces and switches its contact behaviour on and off. The
 * last direction is remembered, so lowering and raising the shield brings back the same side.
 * Setting a direction also raises a lowered shield.
 */
#include "bosses/thug/bossl4_shield.h"

namespace Varnel::Game {

void Bossl4ShieldUnit::Describe(Type<Bossl4ShieldUnit>& type) {
    type.Base<EnemyStatic>().Readable("isKillPlayer", &Bossl4ShieldUnit::isKillPlayer);
}

void Bossl4ShieldUnit::OnFrame() {
    // Without the flag the whole frame work of the base class is skipped, while hits still arrive
    // through OnHit.
    if (isKillPlayer) EnemyStatic::OnFrame();
}

void Bossl4Shield::OnFirstFrame() {
    shieldLeft = Find<Bossl4ShieldUnit>("left");
    shieldRight = Find<Bossl4ShieldUnit>("right");
    // The boss may have had his first frame already, and named his side.
    SetIsActive(_direction.has_value());
}

void Bossl4Shield::SetDirection(Vec2 value) {
    // Kept even when the sides are not found yet; the first frame then shows the right one from
    // it.
    _direction = value;
    SetActiveShieldDirection();
}

void Bossl4Shield::SetActiveShieldDirection() {
    // An x of -0.5 shows the left side; 0, or no direction at all, shows the right.
    const bool facesLeft = _direction && _direction->x < 0;
    ShowSides(facesLeft, !facesLeft);
}

void Bossl4Shield::SetIsKillPlayer(bool value) {
    if (shieldLeft) shieldLeft->isKillPlayer = value;
    if (shieldRight) shieldRight->isKillPlayer = value;
}

bool Bossl4Shield::isActive() const {
    return (shieldLeft && shieldLeft->Object().IsActiveSelf()) || (shieldRight && shieldRight->Object().IsActiveSelf());
}

void Bossl4Shield::SetIsActive(bool value) {
    if (value) {
        SetActiveShieldDirection();
    } else {
        ShowSides(false, false);
    }
}

void Bossl4Shield::ShowSides(bool left, bool right) {
    if (shieldLeft) shieldLeft->Object().SetActive(left);
    if (shieldRight) shieldRight->Object().SetActive(right);
}

VARNEL_REGISTER(Bossl4ShieldUnit);
VARNEL_REGISTER(Bossl4Shield);

}  // namespace Varnel::Game
