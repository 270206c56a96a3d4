#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace Varnel::Game {

/// One child that a pooled object uses up, and the spare that takes its place.
class RestoreUnit {
public:
    static void Describe(Type<RestoreUnit>& type);

    /// Notes the child's authored pose.
    void SaveDatas(const SceneObject& root);
    /// Puts the child in that pose and sets a spare aside.
    bool MakeCopy(const SceneObject& root);
    /// Replaces the used child by the spare.
    void OnRestore();

    /// The child's path.
    std::string name;

private:
    Ref<SceneObject> findUnit;
    Ref<SceneObject> saveUnit;
    bool saveActiveUnit = false;
    Vec3 saveDataPos{0};
    Quat saveDateRot = NO_ROTATION;
};

/// Rebuilds the children of a pooled object that its use breaks apart, so that each use starts from the same shape.
class RestoreOnPool : public Component {
public:
    static void Describe(Type<RestoreOnPool>& type);

    void OnRestoreUnit();
    void OnCheck(Checker& checker) const override;

    std::vector<RestoreUnit> units;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { OnRestoreUnit(); }
};

}  // namespace Varnel::Game
