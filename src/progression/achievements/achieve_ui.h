#pragma once

#include "core/state/singleton.h"
#include "progression/achievements/achieve_names.h"

namespace Varnel::Game {

/// Shows the child that is named like a newly earned achievement. Several may show at once.
class AchieveUI : public SingleTemp<AchieveUI> {
public:
    static void Describe(Type<AchieveUI>& type);

    void OnCheck(Checker& checker) const override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnAchievement(AchieveNames name);
    Routine Show(Ref<SceneObject> popUp);

    /// Seconds.
    float showTime = 2;
};

}  // namespace Varnel::Game
