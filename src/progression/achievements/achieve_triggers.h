#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/common/area.h"
#include "progression/achievements/achieve_names.h"

namespace Varnel::Game {

/// Something in a scene that awards one achievement.
class AchieveTrigger : public Component {
public:
    static void Describe(Type<AchieveTrigger>& type);

    AchieveNames achievement = AchieveNames::PragCourious;

protected:
    bool IsEarned() const;
    /// False when there is no manager to award it.
    bool Award() const;
};

/// Awards when a living player enters its area, and deactivates its object once the achievement is earned.
class AchieveUserInArea : public AchieveTrigger {
public:
    static void Describe(Type<AchieveUserInArea>& type);

    void OnOutline(Outline& outline) const override;

private:
    void OnFrame() override;
    bool IsPlayerInside() const;

    Area area;
    bool isTryAchieve = false;
};

/// Looks at the stored progress once, just after its scene has started. What the running level has yielded does not
/// count until the level is finished.
class AchieveCheck : public AchieveTrigger {
private:
    void OnFirstFrame() override { Start(Check()); }
    Routine Check();
    virtual bool IsDeserved() const = 0;
};

/// A check on the names of the blueprint parts that have been found.
class AchievePartsCheck : public AchieveCheck {
public:
    virtual bool IsMetBy(std::span<const std::string> partNames) const = 0;

private:
    bool IsDeserved() const final;
};

/// Any part is found.
class AchieveFirstKey : public AchievePartsCheck {
public:
    bool IsMetBy(std::span<const std::string> partNames) const override { return !partNames.empty(); }
};

/// That many parts are found.
class AchieveAllKeys : public AchievePartsCheck {
public:
    static void Describe(Type<AchieveAllKeys>& type);

    bool IsMetBy(std::span<const std::string> partNames) const override;

private:
    int allKeysCountMax = 29;
};

/// The listed parts are found. A part counts if its name occurs anywhere inside an entry.
class AchieveAllBlueprints : public AchievePartsCheck {
public:
    static void Describe(Type<AchieveAllBlueprints>& type);

    bool IsMetBy(std::span<const std::string> partNames) const override;

private:
    std::vector<std::string> allBlueprints;
};

/// A check on the names of the guns that are owned.
class AchieveGunsCheck : public AchieveCheck {
public:
    virtual bool IsMetBy(std::span<const std::string> ownedGuns) const = 0;

private:
    bool IsDeserved() const final;
};

/// The listed guns are owned.
class AchieveAllWeapons : public AchieveGunsCheck {
public:
    static void Describe(Type<AchieveAllWeapons>& type);

    bool IsMetBy(std::span<const std::string> ownedGuns) const override;

private:
    std::vector<std::string> allGuns;
};

/// A gun is owned beyond the listed ones.
class AchieveTakeNewGun : public AchieveGunsCheck {
public:
    static void Describe(Type<AchieveTakeNewGun>& type);

    bool IsMetBy(std::span<const std::string> ownedGuns) const override;

private:
    std::vector<std::string> basicGuns;
};

/// The listed achievements, of which there must be some, are in the local list.
class AchieveIKnowEveryCorner : public AchieveCheck {
public:
    static void Describe(Type<AchieveIKnowEveryCorner>& type);

    const std::vector<AchieveNames>& Corners() const { return cornersAchieve; }

private:
    bool IsDeserved() const override;

    std::vector<AchieveNames> cornersAchieve;
};

}  // namespace Varnel::Game
