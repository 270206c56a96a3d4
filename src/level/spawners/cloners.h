#pragma once

#include <vector>

#include "level/spawners/repeating_spawner.h"

namespace Varnel::Game {

/// Makes one copy a round, where it stands.
class FxCloner : public RepeatingSpawner {
public:
    static void Describe(Type<FxCloner>& type);

    /// The most copies in play at once; 0 for no limit.
    int holdMaxCount = 0;

private:
    void CloneUnits() override;
    /// Each call forgets at most one copy that is destroyed or inactive.
    bool IsHoldToMax() override;

    std::vector<Ref<SceneObject>> allClone;
};

/// A supply of gear that pauses while any player carries that gear.
class ClonerWithGuyStuff : public FxCloner {
public:
    VARNEL_MEMBER_ENUM(GuyStuff, none, helmet, grenade, boots);

    static void Describe(Type<ClonerWithGuyStuff>& type);

    bool isGuyHaveSelectedStuff() const;

    GuyStuff stuffToLockClone = GuyStuff::none;

private:
    bool IsLocked() const override { return isGuyHaveSelectedStuff(); }
};

/// Makes a wave of copies a round, with random gaps in it.
class ClonerPoints : public RepeatingSpawner {
public:
    static void Describe(Type<ClonerPoints>& type);

    void OnOutline(Outline& outline) const override;

    /// From the spawner's position.
    std::vector<Vec2> clonePoints;
    /// How many of them each wave leaves out.
    int removeClonePoints = 0;
    /// Copies take the spawner's depth rather than 0.
    bool isIncludeAxisZ = false;

private:
    void CloneUnits() override;
};

}  // namespace Varnel::Game
