#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/maths.h"
#include "platform/base/ref.h"
#include "platform/scene/type_info.h"

namespace Varnel {

/// Told when an object's place in the world may have changed. It is told again only after the pose has been read.
class PoseWatcher {
public:
    virtual void OnPoseChanged() = 0;
    /// The object, or one above it, has a new parent, or the object has a new layer.
    virtual void OnRearranged() {}

protected:
    ~PoseWatcher() = default;
};

/// A named place in the scene's tree, with components and children.
/// A destroyed object's memory lasts to the end of the frame, so a callback may always finish with `this`.
class SceneObject final : public Tracked {
public:
    static constexpr std::string_view UNTAGGED = "Untagged";

    ~SceneObject() override;

    /// Given at construction and never again while the process lasts, as an address may be.
    uint64_t Serial() const { return serial; }
    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// As in "Guy/helmets/left".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    /// The physics layer, 0 to 31.
    int Layer() const { return layer; }
    void SetLayer(int newLayer);

    // Activity and lifetime

    /// The object's own flag.
    bool IsActiveSelf() const { return isActiveSelf; }
    /// True when the object and all above it are active. Never true of a template.
    bool IsActive() const { return isActive; }
    void SetActive(bool active);
    /// Fetches part of this tree into the caches, ahead of a use that would otherwise wait on each part in turn. Stage
    /// 0 is the object itself; each further stage reads what the stages before it fetched, so that a tree far out of
    /// the caches comes in without a wait when its stages are taken in order, a little apart. Out of order they only
    /// fetch less.
    void FetchAhead(int stage) const;
    /// Enough stages for the components of an object and of its children.
    static constexpr int FETCH_STAGES = 5;
    /// How often the object has become active. A disabled component, which gets no hooks, can tell by it what it
    /// missed.
    uint32_t ActivationCount() const { return activationCount; }
    /// At the end of the frame, or of the frame in which `delay` seconds of game time have passed.
    void Destroy(float delay = 0);
    void DestroyNow();
    /// Moves the object to the top of the tree and lets it live through scene loads.
    void Persist();

    // The tree

    /// None at the top.
    Ref<SceneObject> Parent() const;
    /// Keeps the world pose. None moves the object to the top.
    void SetParent(SceneObject* newParent);
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// None for an index out of range.
    Ref<SceneObject> Child(int index) const;
    /// A snapshot, so the tree may change while it is walked.
    std::vector<Ref<SceneObject>> Children() const;
    /// True for the object itself, too.
    bool IsInside(const SceneObject& ancestor) const;
    /// Visits this object and all below it, parents first, skipping what lies below one that `visit` answers false for.
    /// The tree must not change meanwhile.
    void Walk(const std::function<bool(SceneObject&)>& visit) const;

    // Lookup. All of it finds inactive objects too, in authored order. `T` may be a base or an interface.

    /// The object at a path such as "arm/point", "../gate" or "/Exit", or its component of type T.
    template <class T = SceneObject>
    Ref<T> Find(std::string_view path) const {
        const SceneObject* found = FindObject(path);
        return found ? found->Get<T>() : Ref<T>();
    }
    /// Find for what has to be there: logs an error with this object's path if it is not.
    template <class T = SceneObject>
    Ref<T> Require(std::string_view path = ".") const {
        const Ref<T> found = Find<T>(path);
        if (!found) ReportMissing(path, typeid(T));
        return found;
    }
    template <class T>
    Ref<T> Get() const;
    template <class T>
    std::vector<Ref<T>> GetAll() const;
    /// On this object or below it.
    template <class T>
    std::vector<Ref<T>> GetAllInTree() const {
        std::vector<Ref<T>> all;
        Walk([&all](SceneObject& object) {
            for (const Ref<T>& found : object.GetAll<T>()) all.push_back(found);
            return true;
        });
        return all;
    }
    template <class T>
    Ref<T> GetInTree() const {
        Ref<T> found;
        Walk([&found](SceneObject& object) { return !found && !(found = object.Get<T>()); });
        return found;
    }
    /// On this object or the nearest above it.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    /// The first component that is, or derives from, the registered type of that name.
    Ref<Component> GetByTypeName(std::string_view typeName) const;

    /// On an active object the new component is created and enabled inside the call.
    template <class T>
    T& Add();

    /// Calls the operation of that name on every component that has one, if this object is active.
    template <class... Args>
    void Send(std::string_view message, const Args&... arguments) {
        Deliver(message, std::initializer_list<Argument>{Argument(arguments)...});
    }

    // Pose

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return ToWorld().origin; }
    Quat Rotation() const;
    /// The product of the scales from the top down, which is exact unless a rotation lies between uneven ones.
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    /// Keeps the depth.
    void SetPosition2D(Vec2 position) { SetPosition({position, Position().z}); }
    void SetRotation(Quat rotation);
    /// Along the world's axes.
    void Move(Vec2 offset) { SetPosition(Position() + Vec3(offset, 0)); }
    /// Along the object's own turned axes.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    /// About the object's own axes.
    void Rotate(Quat turn) { SetLocalRotation(glm::normalize(localRotation * turn)); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    const Affine& ToWorld() const;

    /// The watcher must leave before it is destroyed.
    void Watch(PoseWatcher& watcher) { watchers.push_back(&watcher); }
    void Unwatch(PoseWatcher& watcher) { std::erase(watchers, &watcher); }

    // Drawing. What moves in physics steps is drawn between its last two steps; none of this shows in the pose above.

    /// The pose to draw in this frame.
    Affine DrawnToWorld() const;
    /// Draws the latest move as a jump. Activating, re-parenting and very long moves do this by themselves.
    void SkipInterpolation();
    /// For an object that is placed once a frame after one that moves in steps: draws it with `share` of the
    /// leader's interpolation, so that the two do not jitter against each other.
    void ShareInterpolation(const SceneObject& leader, Vec2 share = {1, 1});

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class World;

    /// The part of the local pose that the physics step of that number added.
    struct StepMotion {
        uint64_t step = 0;
        Vec3 shift{0};
        Quat turn = NO_ROTATION;
    };

    explicit SceneObject(std::string objectName);

    SceneObject* FindObject(std::string_view path) const;
    void ReportMissing(std::string_view path, const std::type_info& type) const;
    void Deliver(std::string_view message, std::span<const Argument> arguments);

    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    Component& Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    void Wake(Component& component);
    void Remove(Component& component);

    /// Brings the active flags of this tree up to date and runs the hooks that this calls for.
    void UpdateActivity();
    void CollectActivityChanges(std::vector<Ref<Component>>& affected);

    void MarkMoved();
    StepMotion& LatestMotion();
    Vec3 WorldStepShift() const;

    uint64_t serial;
    std::string name;
    std::string tag{UNTAGGED};
    int layer = 0;
    uint32_t activationCount = 0;
    bool isActiveSelf = true;
    bool isActive = false;
    bool isPersistent = false;
    bool isEnding = false;

    /// The objects at the top hang from a hidden root, which is the only object without a parent.
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<PoseWatcher*> watchers;

    Vec3 localPosition{0};
    Quat localRotation = NO_ROTATION;
    Vec3 localScale{1};
    StepMotion motion;
    mutable Affine toWorld;
    /// When set, it is set on everything below, too.
    mutable bool isPoseStale = true;
};

}  // namespace Varnel
