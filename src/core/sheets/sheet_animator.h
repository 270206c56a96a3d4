#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/sheets/animation_info.h"
#include "platform/scene/component.h"

namespace Varnel::Game {

/// Steps through the clips of a sheet description, once a physics step, and sends their cells' messages.
/// What a cell looks like is up to AnimSprite and AnimMoveSprite.
class SheetAnimator : public Component {
public:
    /// Seconds in one unit of a cell's waitTime.
    static constexpr float BASIC_FRAME_TIME = 0.02f;

    static void Describe(Type<SheetAnimator>& type);

    // These switch to a clip at the cell `clipIndex`, which wraps around, and answer whether that clip now plays.
    // Asking for the current clip changes nothing.

    bool SetAnimationClip(std::string_view clipName, int clipIndex = 0);
    /// Waits the first cell's waitTime first, taken as seconds.
    bool SetAnimationClipResetTime(std::string_view clipName, int clipIndex = 0);
    /// Waits `time` seconds first.
    bool SetAnimationClipAndTime(std::string_view clipName, float time, int clipIndex = 0);

    /// The sprite's x scale.
    float Turn() const { return scale.x; }
    /// Below 0 mirrors the sprite, so that it faces right; above 0 shows it as drawn; 0 changes nothing.
    void SetTurn(float value);
    bool IsLeft() const { return scale.x > 0; }

    /// Empty without a clip.
    const std::string& CurrentClipName() const;
    int CurrentClipIndex() const { return currCellIndex; }
    /// Seconds left on the current cell.
    float CurrentClipTime() const { return waitTime; }

    /// Whether the clip has run through. Reading clears it.
    bool isEndAnimation() { return std::exchange(_isEndAnimation, false); }
    void SetIsEndAnimation(bool value) { _isEndAnimation = value; }

    /// For Component::OnCheck: reports the clips that the description lacks.
    void Expect(Checker& checker, std::initializer_list<std::string_view> clipNames) const;
    void OnCheck(Checker& checker) const override;

    /// The object that is animated; this one unless set.
    Ref<SceneObject> sprite;
    TextAsset xmlAnim;
    /// Receives the cells' messages.
    Ref<SceneObject> eventsListener;
    /// Plays the description's defaultClip from creation.
    bool isDefoultIdle = true;

protected:
    /// Does nothing if `animInfo` is already set.
    void OnCreate() override;

    /// `sprite` and `animInfo` are in place, and no clip has been chosen yet.
    virtual void OnSheetLoaded() = 0;
    virtual bool CanSwitchClip() const { return true; }
    /// Another clip is asked for, which may not exist.
    virtual void ClearEndFlags() { _isEndAnimation = false; }
    virtual void OnClipSwitched(const AnimClip* /*previous*/) {}

    /// Null without a clip.
    const AnimCell* CurrentCell() const;
    /// Counts the wait down, and answers whether the current cell is due.
    bool IsCellDue();
    /// Sends the current cell's message, whose receiver may switch clips, and starts the cell's wait.
    void BeginCell(bool withParam);
    bool IsOnLastCell() const;
    /// False when a clip that does not loop stays on its last cell.
    bool AdvanceCell();

    std::shared_ptr<const AnimationInfo> animInfo;
    const AnimClip* currClip = nullptr;
    int currCellIndex = 0;
    float waitTime = 0;

private:
    /// Without a `wait` the cell's own is taken.
    bool SwitchClip(std::string_view clipName, int clipIndex, std::optional<float> wait);

    Vec3 scale{1};
    bool _isEndAnimation = false;
};

}  // namespace Varnel::Game
