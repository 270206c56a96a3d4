#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Varnel::Game {

/// Leaves an intro for `sceneName` after `time` seconds.
class FxChoiceSceneLoad : public Component {
public:
    static void Describe(Type<FxChoiceSceneLoad>& type);

    void OnCheck(Checker& checker) const override;

protected:
    std::string sceneName;
    float time = 0;

private:
    void OnFirstFrame() override;
    virtual Routine WaitAndLoad();
};

/// The same, or earlier at a confirm press if `isFireActive`.
class FxTimeOrFireToLoadScene : public FxChoiceSceneLoad {
public:
    static void Describe(Type<FxTimeOrFireToLoadScene>& type);

private:
    Routine WaitAndLoad() override;
    bool IsSkipped() const;

    bool isFireActive = false;
};

}  // namespace Varnel::Game
