#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace Varnel::Game {

/// Shows one of its children at random and hides the others. A unit's effect child is left alone.
class FxVariousRandomGraphics : public Component {
    void OnFirstFrame() override;
};

/// Activates the objects that are meant for the platform that the game is built for.
class FxActiveObiectBuild : public Component {
public:
    VARNEL_MEMBER_ENUM(BuildVersion, pc, android, ios, windowsPhone);

    struct UnitsGroup {
        static void Describe(Type<UnitsGroup>& type);

        BuildVersion buildVersion = BuildVersion::pc;
        std::vector<Ref<SceneObject>> units;
    };

    static void Describe(Type<FxActiveObiectBuild>& type);

    std::vector<UnitsGroup> groups;

private:
    void OnFirstFrame() override;
};

/// Activates an object when enough of the watched ones have their own active flag on.
class FxActiveWhenAllActive : public Component {
public:
    struct ToActive {
        static void Describe(Type<ToActive>& type);

        Ref<SceneObject> unit;
        float timeToActive = 0;
        /// The unit is deactivated again when too few are active.
        bool canInactive = false;
    };

    static void Describe(Type<FxActiveWhenAllActive>& type);

    bool isAllActive() const;

    /// 0 asks for all of them.
    int minCountToActive = 0;
    std::vector<Ref<SceneObject>> lookUnits;
    ToActive toActive;

private:
    void OnFirstFrame() override { Start(LookUnit()); }
    Routine LookUnit();
};

/// At each enabling, hides the named children, returns them to their first pose and shows each after its delay.
class FxChildActivator : public Component {
public:
    struct Unit {
        static void Describe(Type<Unit>& type);

        /// Notes the child's pose the first time, and restores it every later time.
        void InitialSetings(SceneObject& child);

        float time = 0;
        /// A path below the activator.
        std::string unitName;
        std::optional<Vec2> firstPosition;
        std::optional<Quat> firstRotation;
    };

    static void Describe(Type<FxChildActivator>& type);

    std::vector<Unit> units;

private:
    void OnEnable() override;
};

}  // namespace Varnel::Game
