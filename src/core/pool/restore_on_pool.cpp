/*
 * Swaps the children that a pooled object uses up for unused spares. OnCreate notes each child's
 * authored pose, OnEnable puts the child back in it and clones it into a hidden spare, and
 * OnDisable, through OnRestoreUnit, destroys the used child and shows the spare.
 */
#include "core/pool/restore_on_pool.h"

#include <fmt/core.h>

#include <utility>

#include "platform/scene/checker.h"

namespace Varnel::Game {

void RestoreUnit::Describe(Type<RestoreUnit>& type) { type.Setting("name", &RestoreUnit::name); }

void RestoreUnit::SaveDatas(const SceneObject& root) {
    const Ref<SceneObject> child = root.Find(name);
    if (!child) return;
    saveDataPos = child->LocalPosition();
    saveDateRot = child->LocalRotation();
}

bool RestoreUnit::MakeCopy(const SceneObject& root) {
    findUnit = root.Find(name);
    if (findUnit) {
        // Posed before the copy, so that the spare inherits the authored pose and not whatever the
        // child has now.
        findUnit->SetLocalPosition(saveDataPos);
        findUnit->SetLocalRotation(saveDateRot);
        saveUnit = Scene::Instantiate(findUnit, findUnit->Parent());
    }
    if (!findUnit || !saveUnit) {
        Log::Error("RestoreUnit can't make copy: [{}]", name);
        return false;
    }
    // Read from the child, since the spare is hidden next and OnRestore must give it this state.
    saveActiveUnit = findUnit->IsActiveSelf();
    saveUnit->SetActive(false);
    return true;
}

void RestoreUnit::OnRestore() {
    // At once, or a pull in this same frame would find the used child and copy it.
    if (findUnit) findUnit->DestroyNow();
    // Emptying saveUnit lets OnRestoreUnit run by itself and again from OnDisable without
    // switching the same spare twice.
    if (const Ref<SceneObject> spare = std::exchange(saveUnit, nullptr)) spare->SetActive(saveActiveUnit);
}

void RestoreOnPool::Describe(Type<RestoreOnPool>& type) {
    type.Setting("units", &RestoreOnPool::units).Operation("OnRestoreUnit", &RestoreOnPool::OnRestoreUnit);
}

void RestoreOnPool::OnCreate() {
    for (RestoreUnit& unit : units) unit.SaveDatas(Object());
}

void RestoreOnPool::OnEnable() {
    for (RestoreUnit& unit : units) unit.MakeCopy(Object());
}

void RestoreOnPool::OnRestoreUnit() {
    for (RestoreUnit& unit : units) unit.OnRestore();
}

void RestoreOnPool::OnCheck(Checker& checker) const {
    for (const RestoreUnit& unit : units) {
        if (!Find(unit.name)) checker.Fail(*this, fmt::format("there is no child \"{}\" to restore", unit.name));
    }
}

VARNEL_REGISTER(RestoreOnPool);

}  // namespace Varnel::Game
