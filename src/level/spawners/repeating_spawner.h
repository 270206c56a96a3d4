#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Varnel::Game {

/// Makes fresh copies of its templates, round after round, from each enabling on.
class RepeatingSpawner : public Component {
public:
    static void Describe(Type<RepeatingSpawner>& type);

    void OnCheck(Checker& checker) const override;

    /// One is picked for each copy.
    std::vector<Template> cloneObj;
    float repeatTime = 3;
    /// The most that a wait is stretched, as a share of `repeatTime`.
    float repeatTimeOffsetRate = 0;
    /// Seconds until a copy is destroyed; with 0 it stays.
    float liveTime = 1;
    /// The rounds after which the spawner deactivates its object; 0 for no end.
    int maxCountClone = 0;
    float startDelay = 0;
    /// Otherwise copies are turned like the spawner.
    bool isWithoutRotation = false;

protected:
    virtual void CloneUnits() = 0;
    /// Holds a round back.
    virtual bool IsLocked() const { return false; }
    /// Holds back the wait that follows a round.
    virtual bool IsHoldToMax() { return false; }
    /// None if there is no template to copy.
    Ref<SceneObject> CloneAt(Vec3 position) const;

private:
    void OnEnable() override;
    Routine Clone();

    RoutineHandle cloning;
    int currentCountClone = 0;
};

}  // namespace Varnel::Game
