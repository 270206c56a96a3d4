#pragma once

#include <optional>
#include <string>

#include "core/sheets/sheet_animator.h"
#include "platform/render/renderer.h"

namespace Varnel::Game {

/// Shows a sheet's cells on the renderer of `sprite` by moving its texture, whose tiling it sets to one cell.
/// It refuses to switch clips while the game is paused.
class AnimSprite : public SheetAnimator {
public:
    static void Describe(Type<AnimSprite>& type);

    /// Whether the clip has run through and its last cell has had its time. Reading clears it.
    bool isEndAnimAndWait() { return std::exchange(_isEndAnimAndWait, false); }
    void SetIsEndAnimAndWait(bool value) { _isEndAnimAndWait = value; }

    void SetVisible(bool visible);
    /// None puts the authored material back. The same cell stays in view.
    void SetCurrentMaterial(const std::optional<Material>& material);
    /// The current cell's texture offset.
    Vec2 UVOffset() const;

    /// Back to the current clip's first cell, whose waitTime is taken as seconds.
    void ResetAnimation();
    /// The same, and then no clip is current, so that any can be started anew.
    void ResetAnimationFull();

    /// The clip before the last switch.
    std::string LastClipName;
    /// None when `sprite` has no renderer.
    Ref<Renderer> meshRender;

protected:
    void OnStep() override;

private:
    enum class CellEndStates { none, isEnd, lockEnd };

    void OnSheetLoaded() override;
    bool CanSwitchClip() const override;
    void ClearEndFlags() override;
    void OnClipSwitched(const AnimClip* previous) override;
    void ShowCell();

    Material backupTexture;
    Vec2 _uvOffset{0};
    CellEndStates cellZero = CellEndStates::none;
    bool _isEndAnimAndWait = false;
};

}  // namespace Varnel::Game
