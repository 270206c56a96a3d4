/*
 * Answers whether a jump toward the detected player has room, by testing the zone on the player's
 * side for colliders.
 */
#include "enemies/walkers/jump_eye.h"

#include "enemies/walkers/enemy_thug.h"

namespace Varnel::Game {

void JumpEyeZone::Describe(Type<JumpEyeZone>& type) { type.Setting("area", &JumpEyeZone::area); }

void JumpEyeZone::OnOutline(Outline& outline) const { area.Draw(outline, Position(), Colors::YELLOW); }

void JumpEye::Describe(Type<JumpEye>& type) { type.Setting("jumpLayers", &JumpEye::jumpLayers); }

void JumpEye::OnFirstFrame() {
    thug = Require<EnemyThug>("..");
    jumpZoneLeft = Find<JumpEyeZone>("left");
    jumpZoneRight = Find<JumpEyeZone>("right");
    for (const Ref<JumpEyeZone>& zone : {jumpZoneLeft, jumpZoneRight}) {
        // Until this runs a zone's mask is 0, so the zones depend on the JumpEye to tell them what
        // blocks.
        if (zone) zone->layers = jumpLayers.mask;
    }
}

bool JumpEye::isCanJump() const {
    const std::optional<Vec2> side = thug ? thug->DirGuyOnDetection() : std::nullopt;
    if (!side) return false;
    // An x of -3 or 0 picks the left zone, 2 the right.
    const Ref<JumpEyeZone> zone = side->x <= 0 ? jumpZoneLeft : jumpZoneRight;
    return zone && zone->isCanJump();
}

VARNEL_REGISTER(JumpEyeZone);
VARNEL_REGISTER(JumpEye);

}  // namespace Varnel::Game
