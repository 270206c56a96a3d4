#pragma once

#include "core/sheets/sheet_animator.h"

namespace Varnel::Game {

/// Moves `sprite` by its cells' offsets, so that gear bobs with the body that wears it. The offsets run one cell ahead
/// of the messages, which carry no argument.
class AnimMoveSprite : public SheetAnimator {
public:
    static void Describe(Type<AnimMoveSprite>& type);

protected:
    void OnStep() override;

private:
    void OnSheetLoaded() override;

    Vec3 startSpriteLocalPosition{0};
};

}  // namespace Varnel::Game
