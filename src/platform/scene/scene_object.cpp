/*
 * Keeps the tree of objects: each object owns its components and children, and points back to its
 * parent. Changes of activity run in two steps, first setting the flags of the whole subtree and
 * collecting its components, then calling their hooks. SetActive, SetParent and DestroyNow all go
 * through UpdateActivity for this. Hooks may change the tree while it is being worked on, so loops
 * that call them run over snapshots of Refs and test each one before use.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include "platform/base/prefetch.h"
#include "platform/scene/component.h"
#include "platform/scene/project.h"
#include "platform/scene/world.h"

namespace Varnel {
namespace {

uint64_t objectsMade = 0;

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T* wanted) {
    // The wanted item must be among the owners, as the result of the search is used unchecked. The
    // others keep their order.
    const auto owner = std::ranges::find(owners, wanted, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*owner);
    owners.erase(owner);
    return taken;
}

}  // namespace

SceneObject::SceneObject(std::string objectName) : serial(objectsMade++), name(std::move(objectName)) {}

SceneObject::~SceneObject() {
    // Components may still reach for their object's other members as they go.
    children.clear();
    components.clear();
}

// The hidden root is left out: an object "hand" in a top object "arm" has the path "arm/hand".
std::string SceneObject::Path() const { return parent && parent->parent ? parent->Path() + '/' + name : name; }

void SceneObject::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer >= Project::LAYER_COUNT) throw DataError(fmt::format("{} is no layer", newLayer));
    if (std::exchange(layer, newLayer) == newLayer) return;
    // The loop runs over a copy, so that a watcher may sign off while it is being told.
    for (PoseWatcher* watcher : std::vector(watchers)) watcher->OnRearranged();
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(isActiveSelf, active) != active) UpdateActivity();
}

void SceneObject::UpdateActivity() {
    // The flags of the whole tree are right before the first hook runs, and each hook looks at them afresh,
    // so a hook may switch or destroy anything.
    std::vector<Ref<Component>> affected;
    CollectActivityChanges(affected);
    // Every component is created before any is set running, so a hook that runs on enabling finds
    // its neighbours created.
    for (const Ref<Component>& component : affected) {
        if (component) component->Create();
    }
    for (const Ref<Component>& component : affected) {
        if (component) component->UpdateRunning();
    }
}

void SceneObject::CollectActivityChanges(std::vector<Ref<Component>>& affected) {
    if (parent) {
        // An object that is ending counts as switched off, which lets DestroyNow disable its tree
        // by the ordinary way.
        const bool shouldBeActive = isActiveSelf && !isEnding && parent->isActive;
        // Activity below depends on this object's, so if this one stays as it was, the subtree
        // does too and the descent ends. A child that is itself switched off thus stays untouched
        // when its parent is activated.
        if (std::exchange(isActive, shouldBeActive) == shouldBeActive) return;
        if (isActive) {
            ++activationCount;
            SkipInterpolation();
            World::Current().Index(*this);
        } else {
            World::Current().Unindex(*this);
        }
    }
    for (const auto& component : components) {
        component->StopRoutines();
        affected.emplace_back(component.get());
    }
    for (const auto& child : children) child->CollectActivityChanges(affected);
}

// Each stage reads only what earlier stages fetched: 0 the object, 1 its lists of components and
// children, 2 the components and the child objects. From there on the children run two stages
// behind, so stage 3 fetches the children's lists and stage 4 their components and the
// grandchildren. Stages must therefore be called in rising order.
void SceneObject::FetchAhead(int stage) const {
    // A large family, such as a whole pool, is seldom wanted at once and would cost more than it saves.
    constexpr size_t MOST_CHILDREN = 16;
    if (stage == 0) {
        FetchLines(this, sizeof(SceneObject));
    } else if (stage == 1) {
        FetchLines(components.data(), components.size() * sizeof(components[0]));
        FetchLines(children.data(), std::min(children.size(), MOST_CHILDREN) * sizeof(children[0]));
    } else {
        if (stage == 2) {
            for (const auto& component : components) FetchLines(component.get(), Component::HOOK_READ_SIZE);
        }
        if (children.size() > MOST_CHILDREN) return;
        for (const auto& child : children) child->FetchAhead(stage - 2);
    }
}

void SceneObject::Destroy(float delay) { World::Current().DestroyLater(*this, delay); }

void SceneObject::DestroyNow() {
    // The mark is set before any hook runs, so a hook that destroys this object again returns
    // here.
    if (IsDestroyed() || std::exchange(isEnding, true)) return;
    // Components are switched off first and ended afterwards, while the tree still hangs in its
    // place and hooks can look around in it.
    UpdateActivity();
    for (const Ref<Component>& component : GetAllInTree<Component>()) {
        if (component) component->End();
    }
    // A hook may have destroyed an object above this one, and this one with it.
    if (IsDestroyed()) return;
    Walk([](SceneObject& object) {
        object.Expire();
        return true;
    });
    // Bury receives ownership of the whole subtree. Detach needs a parent, so this cannot be done
    // to the root.
    World::Current().Bury(Detach());
}

void SceneObject::Persist() {
    SetParent(nullptr);
    isPersistent = true;
}

// Objects at the top report no parent, which keeps the root hidden.
Ref<SceneObject> SceneObject::Parent() const { return parent && parent->parent ? parent : nullptr; }

void SceneObject::SetParent(SceneObject* newParent) {
    if (!newParent) newParent = &Scene::Root();
    if (newParent == parent || IsDestroyed() || newParent->IsDestroyed()) return;
    // A loop of parents would cut the subtree off from the root and leave it owning itself.
    // IsInside also counts the object itself, so that case fails here as well.
    if (newParent->IsInside(*this)) throw DataError(fmt::format("\"{}\" cannot go inside itself", Path()));

    // The world pose is read before the move, because afterwards it would be worked out from the
    // new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    newParent->Adopt(Detach());
    const Vec3 parentScale = parent->Scale();
    // A world scale of 2 under a parent of scale 4 becomes a local scale of 0.5. If the parent is
    // flat along an axis there is no such quotient, and the local scale stays as it was.
    if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
    SetRotation(rotation);
    SetPosition(position);
    SkipInterpolation();

    Walk([](SceneObject& object) {
        for (PoseWatcher* watcher : std::vector(object.watchers)) watcher->OnRearranged();
        return true;
    });
    // This comes last, so that hooks set off by a parent of different activity see the final place
    // and pose.
    UpdateActivity();
}

// Only links the child in: the caller must call UpdateActivity if the child's activity is to
// follow its new parent. The returned reference survives growth of the list, which holds pointers.
SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->parent = this;
    child->MarkMoved();
    return *children.emplace_back(std::move(child));
}

// The parent link is cleared in the same step as the child leaves the list. The caller now owns
// the subtree, and dropping the result destroys it.
std::unique_ptr<SceneObject> SceneObject::Detach() { return TakeOut(std::exchange(parent, nullptr)->children, this); }

Ref<SceneObject> SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index].get() : nullptr;
}

// Callers may move or destroy children while they go through the result, as it is separate from
// the list itself.
std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.emplace_back(child.get());
    return snapshot;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

// An answer of false skips the object's children but not its siblings. The lists are walked
// directly, so the visitor must not add or remove children of the objects being walked.
void SceneObject::Walk(const std::function<bool(SceneObject&)>& visit) const {
    if (!visit(const_cast<SceneObject&>(*this))) return;
    for (const auto& child : children) child->Walk(visit);
}

SceneObject* SceneObject::FindObject(std::string_view path) const {
    if (path.empty()) return const_cast<SceneObject*>(this);
    // A leading slash climbs to the top of the tree and looks up the rest from there, in a tree
    // that is not yet in the scene as well.
    if (path.starts_with('/')) return parent ? parent->FindObject(path) : FindObject(path.substr(1));

    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
    if (first == ".") return FindObject(rest);
    if (first == "..") return parent ? parent->FindObject(rest) : nullptr;
    // Siblings may share a name. For "arm/hand" each child "arm" is tried in turn until one has a
    // "hand", so the first child that matches does not settle the search.
    for (const auto& child : children) {
        if (child->name != first) continue;
        if (SceneObject* found = child->FindObject(rest)) return found;
    }
    return nullptr;
}

void SceneObject::ReportMissing(std::string_view path, const std::type_info& type) const {
    // If the path leads to an object, what is missing is the component on it; otherwise it is the
    // object itself.
    if (const SceneObject* holder = FindObject(path)) {
        Log::Error("\"{}\" has no {}", holder->Path(), NameOfType(type));
    } else {
        Log::Error("\"{}\" has no child \"{}\"", Path(), path);
    }
}

Ref<Component> SceneObject::GetByTypeName(std::string_view typeName) const {
    for (const auto& component : components) {
        // Going up the chain of bases lets the name of a base type find a component of a derived
        // one.
        for (const TypeInfo* type = component->description; type; type = type->base) {
            if (type->name == typeName) return component.get();
        }
    }
    return nullptr;
}

// Runs no hooks, so trees can be built while inactive. On an active object the component comes to
// life through Wake. The type information is kept by address and must outlive the component.
Component& SceneObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    if (IsDestroyed()) throw DataError(fmt::format("\"{}\" is destroyed and takes no components", name));
    component->owner = this;
    component->description = &type;
    return *components.emplace_back(std::move(component));
}

void SceneObject::Wake(Component& component) {
    component.Create();
    component.UpdateRunning();
}

void SceneObject::Remove(Component& component) {
    // The component ends while it still belongs to its object, and only then leaves the list.
    component.End();
    World::Current().Bury(TakeOut(components, &component));
}

void SceneObject::Deliver(std::string_view message, std::span<const Argument> arguments) {
    if (!isActive) return;
    for (const Ref<Component>& receiver : GetAll<Component>()) {
        // An earlier receiver may have destroyed this one. That gives an empty operation, which is
        // skipped just like a component that does not know the message.
        const auto operation = receiver ? receiver->FindOperation(message) : Bound<OperationInfo>();
        if (operation) Guarded(*receiver, [&] { operation.info->Call(operation.owner, arguments, *this); });
    }
}

}  // namespace Varnel
