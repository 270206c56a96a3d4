#pragma once

#include <string_view>

#include "core/sheets/anim_sprite.h"
#include "platform/base/event.h"

namespace Varnel::Game {

class Guy;
struct PropertyGeneral;

/// Picks the body's clip for each kind of movement, with or without a gun, and tells the gear that follows it.
class GuyAnim : public AnimSprite {
public:
    enum class States { nothing, idle, move, fall, jump, climbHold, knife, grenade };

    static constexpr std::string_view CLIP_KNIFE = "attack";
    static constexpr std::string_view CLIP_GRENADE = "guy_granade";

    void SetAnimIdle();
    void SetAnimMove();
    void SetAnimJump();
    void SetAnimFall();
    void SetAnimClimbHold();
    void SetAnimKnife();
    void SetAnimGrenade();

    /// Switches to the clips with or without a gun when the hands fill or empty.
    void ReportWhenProfChange(const PropertyGeneral& profile, const PropertyGeneral& old);
    /// Picks the standing or walking clip anew.
    void ChangeAnimation();

    /// Puts a piece of gear's animation at the body's clip, cell and time.
    void Lead(SheetAnimator& follower) const;
    /// Whether that clip is playing and has run through. It answers true once for each run.
    bool HasFinished(std::string_view clipName) { return CurrentClipName() == clipName && isEndAnimation(); }

    void OnCheck(Checker& checker) const override;

    /// Raised after each choice of a clip.
    Event<Guy&> ChangeAnimEvet;
    States CurrentState = States::nothing;

private:
    void OnCreate() override;

    std::string_view ByHold(std::string_view emptyHanded, std::string_view withGun) const;
    bool IsAfterFall() const;
    void Show(States kind, std::string_view clipName);

    Ref<Guy> guy;
};

}  // namespace Varnel::Game
