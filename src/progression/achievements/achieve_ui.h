#pragma once

#include <optional>

#include "core/state/singleton.h"
#include "progression/achievements/achieve_names.h"

namespace Varnel::Game {

/// Shows the child that is named like a newly earned achievement. Several may show at once.
class AchieveUI : public SingleTemp<AchieveUI> {
public:
    static void Describe(Type<AchieveUI>& type);

    void OnCheck(Checker& checker) const override;
    /// The pop-ups, which come up in the middle of play.
    void ListNeeds(Needs& needs) const override;

    /// Moves the pop-ups down out of the way of a box that hangs from the top of the screen, given in screen pixels,
    /// or back up to where the scene put them.
    void KeepClearOf(std::optional<Rect> screenArea);

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnAchievement(AchieveNames name);
    Routine Show(Ref<SceneObject> popUp);

    /// Seconds.
    float showTime = 2;
    /// Where the scene put them.
    std::optional<Vec3> restPosition;
};

}  // namespace Varnel::Game
