#pragma once

#include <array>
#include <string_view>

#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/type.h"

namespace Varnel {

class Outline;
class RunningRoutine;

/// A started routine. It reads as false once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> started) : routine(started) {}

    explicit operator bool() const;
    void Stop() const;

private:
    Ref<RunningRoutine> routine;
};

/// One behaviour of a scene object. A component overrides the hooks it needs, lists its settings and operations in
/// a static `Describe`, and is named to scenes by VARNEL_REGISTER in its source file.
/// Constructors and destructors also run for templates, so they must leave the world alone.
class Component : public Tracked {
public:
    static void Describe(Type<Component>&) {}
    /// What a hook reads first: the fields of the base and the first of the component's own, which are fetched ahead
    /// of a hook in a crowd that lies beyond the caches.
    static constexpr size_t HOOK_READ_SIZE = 128;

    SceneObject& Object() const { return *owner; }
    const TypeInfo& Description() const { return *description; }

    /// The component's own flag. A disabled component gets no frames or steps, but messages, and its routines go on.
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsRunning() const { return isRunning; }
    /// Removes this component at the end of the frame.
    void Destroy();

    /// Runs `routine` to its first wait and keeps it going until this component is destroyed or its object
    /// deactivated. On an inactive object nothing starts. A routine started on another component may outlive its
    /// starter, so make it a static function that takes what it needs.
    RoutineHandle Start(Routine routine);
    void StopRoutines() { ++routineEpoch; }

    /// The description's operation of that name, bound to this component.
    Bound<OperationInfo> FindOperation(std::string_view name);
    Bound<ReadableInfo> FindReadable(std::string_view name);

    /// Draws the areas and paths that a level author needs to see.
    virtual void OnOutline(Outline&) const {}
    /// Tells `varnel-play --check` what this component will ask for. It runs on templates too, so use settings only.
    virtual void OnCheck(Checker&) const {}
    /// Tells what the component can bring into play, so that it is ready when the scene starts: by default what its
    /// settings name. One that reaches more by name in code adds that; one whose settings are a catalogue, from which
    /// others take what they name themselves, may leave them out. It runs on templates too.
    virtual void ListNeeds(Needs& needs) const;

protected:
    /// Shorthands for this component's own object.
    template <class T>
    Ref<T> Get() const {
        return owner->Get<T>();
    }
    template <class T = SceneObject>
    Ref<T> Find(std::string_view path) const {
        return owner->Find<T>(path);
    }
    template <class T = SceneObject>
    Ref<T> Require(std::string_view path = ".") const {
        return owner->Require<T>(path);
    }
    Vec3 Position() const { return owner->Position(); }

    /// Once, when the object is first active, even if the component is disabled. Its settings are in place.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// An idle component keeps its place in the order of frames, but gets no OnFrame until it is no longer idle.
    /// It suits one that often has nothing to do for a while, and knows when it has work again. Disabling leaves the
    /// flag as it is.
    void SetIdle(bool idle);
    bool IsIdle() const { return isIdle; }

    /// After every scene load, before the new scene's first frames.
    virtual void OnSceneLoaded() {}
    /// Once, before this component's first step or frame.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// Only after OnCreate.
    virtual void OnDestroy() {}
    /// A clip or a script has written a setting.
    virtual void OnSettingChanged() {}

private:
    friend class Member;
    friend class RunningRoutine;
    friend class SceneObject;
    friend class Scheduler;
    friend class World;

    enum Pass { stepPass, framePass, afterFramePass, PASS_COUNT };
    static constexpr int NO_SLOT = -1;

    // Reaching one of these defaults shows that the component has no use for the pass, and takes it off the list.
    virtual void OnStep() { wants[stepPass] = false; }
    virtual void OnFrame() { wants[framePass] = false; }
    virtual void OnAfterFrame() { wants[afterFramePass] = false; }

    void Create();
    /// Runs OnEnable or OnDisable if the flags call for it.
    void UpdateRunning();
    void End();

    SceneObject* owner = nullptr;
    const TypeInfo* description = nullptr;
    std::array<int, PASS_COUNT> slots{NO_SLOT, NO_SLOT, NO_SLOT};
    std::array<bool, PASS_COUNT> wants{true, true, true};
    uint32_t routineEpoch = 0;
    bool isEnabled = true;
    bool isCreated = false;
    bool isRunning = false;
    bool hasStarted = false;
    bool isEnding = false;
    bool isIdle = false;
};

/// Logs an error that came out of a callback, with the path of the component's object.
void ReportError(const Component& component, const std::exception& error);

/// Runs a callback of `component` so that an error ends nothing but that callback.
template <class Callback>
void Guarded(const Component& component, Callback callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        ReportError(component, error);
    }
}

template <class T>
Ref<T> SceneObject::Get() const {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return const_cast<SceneObject*>(this);
    } else {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAll() const {
    std::vector<Ref<T>> all;
    for (const auto& component : components) {
        if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    return all;
}

template <class T>
T& SceneObject::Add() {
    T& added = static_cast<T&>(Attach(std::make_unique<T>(), TypeOf<T>()));
    Wake(added);
    return added;
}

}  // namespace Varnel
