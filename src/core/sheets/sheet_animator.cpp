/*
 * Drives clip playback for the derived animators. The SetAnimationClip methods meet in SwitchClip,
 * which picks clip, cell and wait; a derived OnStep then calls IsCellDue, BeginCell and
 * AdvanceCell in that order. They share currClip, currCellIndex and waitTime, and currClip points
 * into animInfo, which must therefore outlast it.
 */
#include "core/sheets/sheet_animator.h"

#include <fmt/core.h>

#include "platform/scene/checker.h"

namespace Varnel::Game {

void SheetAnimator::Describe(Type<SheetAnimator>& type) {
    type.NotPlaced()
        .Setting("sprite", &SheetAnimator::sprite)
        .Setting("xmlAnim", &SheetAnimator::xmlAnim)
        .Setting("eventsListener", &SheetAnimator::eventsListener)
        .Setting("isDefoultIdle", &SheetAnimator::isDefoultIdle)
        .Readable("CurrentClipName", &SheetAnimator::CurrentClipName)
        .Readable("CurrentClipIndex", &SheetAnimator::CurrentClipIndex)
        .Readable("IsLeft", &SheetAnimator::IsLeft)
        .Readable("isEndAnimation", &SheetAnimator::isEndAnimation);
}

void SheetAnimator::OnCreate() {
    if (animInfo) return;
    animInfo = AnimationInfo::Load(xmlAnim);
    if (!sprite) sprite = &Object();
    scale = sprite->LocalScale();
    if (!animInfo) return;
    // Comes before the default clip, whose OnClipSwitched already needs what the derived class
    // sets up here.
    OnSheetLoaded();
    SetEnabled(true);
    if (isDefoultIdle) SetAnimationClip(animInfo->defaultClip);
}

bool SheetAnimator::SetAnimationClip(std::string_view clipName, int clipIndex) {
    return SwitchClip(clipName, clipIndex, 0.0f);
}

bool SheetAnimator::SetAnimationClipResetTime(std::string_view clipName, int clipIndex) {
    return SwitchClip(clipName, clipIndex, std::nullopt);
}

bool SheetAnimator::SetAnimationClipAndTime(std::string_view clipName, float time, int clipIndex) {
    return SwitchClip(clipName, clipIndex, time);
}

bool SheetAnimator::SwitchClip(std::string_view clipName, int clipIndex, std::optional<float> wait) {
    // Asked before the names are compared, so a paused AnimSprite answers false even for its
    // current clip.
    if (!animInfo || !CanSwitchClip()) return false;
    if (currClip && currClip->name == clipName) return true;
    // An unknown clip still clears the flags, while the old clip plays on.
    ClearEndFlags();
    const AnimClip* clip = animInfo->FindClip(clipName);
    if (!clip || clip->cells.empty() || clipIndex < 0) return false;

    const AnimClip* previous = std::exchange(currClip, clip);
    // Index 5 in a clip of 4 cells starts at cell 1. CurrentCell reads this index, so it is set
    // before the wait.
    currCellIndex = clipIndex % static_cast<int>(clip->cells.size());
    waitTime = wait.value_or(CurrentCell()->waitTime);
    OnClipSwitched(previous);
    return true;
}

void SheetAnimator::SetTurn(float value) {
    // Only the sign of `value` counts: with x at 2, a turn of -0.5 gives -2.
    if (!sprite || value == 0 || (value < 0) == (scale.x < 0)) return;
    scale.x = -scale.x;
    sprite->SetLocalScale(scale);
}

const std::string& SheetAnimator::CurrentClipName() const {
    static const std::string NO_CLIP;
    return currClip ? currClip->name : NO_CLIP;
}

const AnimCell* SheetAnimator::CurrentCell() const {
    return currClip ? &currClip->cells[static_cast<size_t>(currCellIndex)] : nullptr;
}

bool SheetAnimator::IsCellDue() {
    if (!currClip) return false;
    // Finding the wait used up takes a step of its own: with steps of 0.02 s, a wait of 0.02 is
    // counted down in one step and due in the next.
    if (waitTime <= 0) return true;
    waitTime -= Time::STEP;
    return false;
}

void SheetAnimator::BeginCell(bool withParam) {
    const AnimCell& cell = *CurrentCell();
    if (eventsListener && !cell.action.empty()) {
        if (withParam && cell.param) {
            eventsListener->Send(cell.action, *cell.param);
        } else {
            eventsListener->Send(cell.action);
        }
    }
    // The cell is read anew, as the receiver may have switched clips or left none. A waitTime of 3
    // gives 0.02 + 0.02 * 3 = 0.08 s.
    if (currClip) waitTime = BASIC_FRAME_TIME + BASIC_FRAME_TIME * CurrentCell()->waitTime;
}

bool SheetAnimator::IsOnLastCell() const { return currCellIndex + 1 == std::ssize(currClip->cells); }

bool SheetAnimator::AdvanceCell() {
    if (!IsOnLastCell()) {
        ++currCellIndex;
        return true;
    }
    // Set in the step that begins the last cell, before its time is up, unlike AnimSprite's
    // isEndAnimAndWait.
    _isEndAnimation = true;
    if (currClip->noLoop) return false;
    currCellIndex = currClip->repeatIndexCell;
    return true;
}

void SheetAnimator::Expect(Checker& checker, std::initializer_list<std::string_view> clipNames) const {
    // Loaded here because animInfo is filled only by OnCreate. An unreadable description is left
    // for OnCheck to report.
    const auto info = xmlAnim ? AnimationInfo::Load(xmlAnim) : nullptr;
    if (!info) return;
    for (const std::string_view name : clipNames) {
        const AnimClip* clip = info->FindClip(name);
        if (!clip || clip->cells.empty()) {
            checker.Fail(*this, fmt::format("\"{}\" has no clip \"{}\"", xmlAnim.Name(), name));
        }
    }
}

void SheetAnimator::OnCheck(Checker& checker) const {
    const auto info = xmlAnim ? AnimationInfo::Load(xmlAnim) : nullptr;
    if (!info) {
        checker.Fail(*this, "xmlAnim names no readable sheet description");
    } else if (isDefoultIdle) {
        Expect(checker, {info->defaultClip});
    }
}

VARNEL_REGISTER(SheetAnimator);

}  // namespace Varnel::Game
