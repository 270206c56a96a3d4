/*
 * Applies the cells' posx and posy as offsets from the position the sprite had at loading, so they
 * never add up.
 */
#include "core/sheets/anim_move_sprite.h"

namespace Varnel::Game {

void AnimMoveSprite::Describe(Type<AnimMoveSprite>& type) { type.Base<SheetAnimator>(); }

void AnimMoveSprite::OnSheetLoaded() { startSpriteLocalPosition = sprite->LocalPosition(); }

void AnimMoveSprite::OnStep() {
    if (!IsCellDue()) return;
    BeginCell(false);
    // A clip held on its last cell moves nothing.
    if (!AdvanceCell() || !sprite) return;
    const AnimCell& cell = *CurrentCell();
    sprite->SetLocalPosition(startSpriteLocalPosition + Vec3(cell.posx, cell.posy, 0));
}

VARNEL_REGISTER(AnimMoveSprite);

}  // namespace Varnel::Game
