/*
 * Turns the base's cell steps into texture offsets on one renderer and tracks when a clip has
 * ended. A due step sends the message, shows the cell, updates the end state and only then
 * advances. The last offset is kept in _uvOffset, so a material swap leaves the picture as it was.
 */
#include "core/sheets/anim_sprite.h"

namespace Varnel::Game {
namespace {

constexpr float PAUSED_BELOW_TIME_SCALE = 0.01f;

}  // namespace

void AnimSprite::Describe(Type<AnimSprite>& type) {
    type.Base<SheetAnimator>()
        .Readable("LastClipName", &AnimSprite::LastClipName)
        .Readable("isEndAnimAndWait", &AnimSprite::isEndAnimAndWait);
}

void AnimSprite::OnSheetLoaded() {
    meshRender = sprite->Get<Renderer>();
    if (!meshRender) return;
    meshRender->material.tiling = {animInfo->SizeColumn(), animInfo->SizeRow()};
    // Copied after the tiling is set, as SetCurrentMaterial takes the tiling from here.
    backupTexture = meshRender->material;
}

void AnimSprite::OnStep() {
    if (!IsCellDue()) return;
    BeginCell(true);
    // The message's receiver may have called ResetAnimationFull.
    if (!currClip) return;
    ShowCell();

    // The last cell sets isEnd when shown, so the flag rises one due step later, after that cell's
    // time. lockEnd then stops a clip that repeats from 0 from raising it again. With three cells
    // and repeatIndexCell 1, due steps show 0 1 2 1 2 1 2 1, and the fourth and eighth raise it.
    if (cellZero != CellEndStates::lockEnd) _isEndAnimAndWait = cellZero == CellEndStates::isEnd;
    if (cellZero == CellEndStates::isEnd) cellZero = CellEndStates::lockEnd;
    if (IsOnLastCell()) {
        if (cellZero == CellEndStates::none) {
            cellZero = CellEndStates::isEnd;
        } else if (!currClip->noLoop && currClip->repeatIndexCell > 0) {
            cellZero = CellEndStates::none;
        }
    }
    AdvanceCell();
}

bool AnimSprite::CanSwitchClip() const { return Time::Scale() >= PAUSED_BELOW_TIME_SCALE; }

void AnimSprite::ClearEndFlags() {
    SheetAnimator::ClearEndFlags();
    cellZero = CellEndStates::none;
    _isEndAnimAndWait = false;
}

void AnimSprite::OnClipSwitched(const AnimClip* previous) {
    LastClipName = previous ? previous->name : "";
    ShowCell();
}

void AnimSprite::ShowCell() {
    _uvOffset = UVOffset();
    if (meshRender) meshRender->material.offset = _uvOffset;
}

Vec2 AnimSprite::UVOffset() const { return currClip ? animInfo->OffsetOf(*CurrentCell()) : _uvOffset; }

void AnimSprite::SetVisible(bool visible) {
    if (meshRender) meshRender->SetEnabled(visible);
}

void AnimSprite::SetCurrentMaterial(const std::optional<Material>& material) {
    if (!meshRender) return;
    meshRender->material = material.value_or(backupTexture);
    meshRender->material.tiling = backupTexture.tiling;
    meshRender->material.offset = _uvOffset;
}

void AnimSprite::ResetAnimation() {
    if (!currClip) return;
    currCellIndex = 0;
    waitTime = CurrentCell()->waitTime;
    ShowCell();
    cellZero = CellEndStates::none;
    _isEndAnimAndWait = false;
}

void AnimSprite::ResetAnimationFull() {
    // Needs the clip, so it runs before currClip is cleared.
    ResetAnimation();
    currClip = nullptr;
}

VARNEL_REGISTER(AnimSprite);

}  // namespace Varnel::Game
