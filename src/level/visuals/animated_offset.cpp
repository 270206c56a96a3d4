/*
 * Holds two timed effects: one picks a sheet's cell from the time since it was enabled, the other
 * counts down and then starts an Animation. Both advance by the frame's time, and the second
 * switches itself off when done.
 */
#include "level/visuals/animated_offset.h"

#include "platform/animation/animator.h"

namespace Varnel::Game {

void AnimatedOffset::Describe(Type<AnimatedOffset>& type) {
    type.Setting("colCount", &AnimatedOffset::colCount)
        .Setting("rowCount", &AnimatedOffset::rowCount)
        .Setting("rowNumber", &AnimatedOffset::rowNumber)
        .Setting("colNumber", &AnimatedOffset::colNumber)
        .Setting("totalCells", &AnimatedOffset::totalCells)
        .Setting("fps", &AnimatedOffset::fps)
        .Setting("onlyOne", &AnimatedOffset::onlyOne);
}

void AnimatedOffset::SetSpriteAnimation() {
    if (!renderer || totalCells <= 0 || colCount <= 0 || rowCount <= 0) return;
    currentTime += Time::Delta();
    const int cellsPassed = static_cast<int>(currentTime * static_cast<float>(fps));
    // Returning before the material is touched is what leaves the last cell showing.
    if (onlyOne && cellsPassed >= totalCells) return;

    const int cell = cellsPassed % totalCells;
    // Rows are set from the top, but the offset counts from the bottom. In a 4 by 4 sheet starting
    // at 0, cell 5 is column 1 of row 1, which is row 2 from the bottom: offset (0.25, 0.5).
    const int rowFromBottom = rowCount - 1 - (rowNumber + cell / colCount);
    Material& material = renderer->material;
    material.tiling = 1.0f / Vec2(colCount, rowCount);
    material.offset = material.tiling * Vec2(colNumber + cell % colCount, rowFromBottom);
}

void AnimatorOffsetPlay::Describe(Type<AnimatorOffsetPlay>& type) {
    type.Setting("offsetTime", &AnimatorOffsetPlay::offsetTime);
}

void AnimatorOffsetPlay::OnFirstFrame() {
    const Ref<Animation> animation = Get<Animation>();
    if (animation && animation->PlaysAutomatically()) SetEnabled(false);
}

void AnimatorOffsetPlay::OnFrame() {
    offsetTime -= Time::Delta();
    if (offsetTime > 0) return;
    // Disabled first, so Play is called once, and the countdown ends even without an Animation.
    SetEnabled(false);
    if (const Ref<Animation> animation = Get<Animation>()) animation->Play();
}

VARNEL_REGISTER(AnimatedOffset);
VARNEL_REGISTER(AnimatorOffsetPlay);

}  // namespace Varnel::Game
