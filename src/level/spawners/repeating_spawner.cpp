/*
 * Runs a spawner's rounds in a single routine that begins anew at each enabling. A round waits out
 * the lock, lets the derived class make its copies, waits out the hold, counts itself and then
 * pauses before the next. Derived classes supply those steps and make their copies with CloneAt.
 */
#include "level/spawners/repeating_spawner.h"

#include "core/pool/pool_manager.h"
#include "level/common/random_choice.h"
#include "platform/base/random.h"

namespace Varnel::Game {

namespace {

// Seconds between two looks at what holds the spawner back.
constexpr float LOCK_INTERVAL = 0.5f;
constexpr float HOLD_INTERVAL = 0.1f;

}  // namespace

void RepeatingSpawner::Describe(Type<RepeatingSpawner>& type) {
    type.Setting("cloneObj", &RepeatingSpawner::cloneObj)
        .Setting("repeatTime", &RepeatingSpawner::repeatTime)
        .Setting("repeatTimeOffsetRate", &RepeatingSpawner::repeatTimeOffsetRate)
        .Setting("liveTime", &RepeatingSpawner::liveTime)
        .Setting("maxCountClone", &RepeatingSpawner::maxCountClone)
        .Setting("startDelay", &RepeatingSpawner::startDelay)
        .Setting("isWithoutRotation", &RepeatingSpawner::isWithoutRotation)
        .Readable("currentCountClone", &RepeatingSpawner::currentCountClone);
}

void RepeatingSpawner::OnEnable() {
    // An earlier routine may still be waiting; stopping it keeps two loops from spawning side by
    // side.
    cloning.Stop();
    cloning = Start(Clone());
}

Routine RepeatingSpawner::Clone() {
    if (startDelay != 0) co_await Wait(startDelay);
    Utils::Reseed();
    currentCountClone = 0;
    do {
        while (IsLocked()) co_await Wait(LOCK_INTERVAL);
        CloneUnits();
        while (IsHoldToMax()) co_await Wait(HOLD_INTERVAL);
        // The count advances only when there is a limit, and it counts rounds, not copies. The
        // last round deactivates the object without the usual pause.
        if (maxCountClone > 0 && ++currentCountClone == maxCountClone) {
            Object().SetActive(false);
            co_return;
        }
        // With a `repeatTime` of 3 and a rate of 0.5 the pause lies between 3 and 4.5 seconds.
        co_await Wait(repeatTime * (1 + repeatTimeOffsetRate * Random::Value()));
    } while (IsEnabled());
}

Ref<SceneObject> RepeatingSpawner::CloneAt(Vec3 position) const {
    const Quat rotation = isWithoutRotation ? NO_ROTATION : Object().Rotation();
    const Ref<SceneObject> copy = Scene::Instantiate(RandomChoice(cloneObj), position, rotation);
    if (!copy) return nullptr;
    if (liveTime > 0) copy->Destroy(liveTime);
    // Covers a copy that arrives inactive.
    copy->SetActive(true);
    return copy;
}

void RepeatingSpawner::OnCheck(Checker& checker) const {
    for (const Template& original : cloneObj) PoolManager::ExpectPullsOf(checker, *this, original);
}

}  // namespace Varnel::Game
