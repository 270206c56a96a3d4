/*
 * Keeps the tree of live objects under one hidden root and puts risky changes off until the end of
 * the frame. Destructions and a scene request are queued while the game runs, and EndFrame carries
 * them out: due destructions first, then the load, then the release of buried memory. A load swaps
 * the top objects but spares persistent ones, while a separate index by tag answers lookups
 * without walking the tree.
 */
#include "platform/scene/world.h"

#include <algorithm>

#include "platform/scene/component.h"
#include "platform/scene/object_builder.h"

namespace Varnel {

World::World() : root(ObjectBuilder::Empty("")) { root->isActive = true; }

World::~World() { Unload(false); }

// Before the first load `loadFrame` is empty, which equals no frame number, so the answer is
// false.
bool World::IsFresh() const { return loadFrame == Clock::Current().FrameCount(); }

void World::EndFrame() {
    DestroyDue();
    // The request is cleared before loading starts, so one made by a hook during the load survives
    // until the next EndFrame.
    if (requestedScene) Load(*std::exchange(requestedScene, std::nullopt));
    graveyard.clear();
}

Ref<SceneObject> World::Insert(std::unique_ptr<SceneObject> tree, SceneObject* parent,
                               const std::function<void(SceneObject&)>& prepare) {
    if (parent && parent->IsDestroyed()) throw DataError(fmt::format("\"{}\" is destroyed", parent->Name()));
    SceneObject& inserted = (parent ? *parent : *root).Adopt(std::move(tree));
    // This must precede UpdateActivity, so that the hooks run by waking see the prepared state.
    if (prepare) prepare(inserted);
    inserted.UpdateActivity();
    return &inserted;
}

void World::DestroyLater(SceneObject& object, float delay) {
    doomedObjects.push_back({&object, Clock::Current().Now() + delay});
}

void World::DestroyDue() {
    // The hooks of what is destroyed may doom more, so the lists can grow while they are walked.
    const double now = Clock::Current().Now();
    for (size_t i = 0; i < doomedObjects.size(); ++i) {
        // A copy, since a hook that dooms another object may reallocate the vector. An object
        // doomed at time 10 with delay 2 goes at the first EndFrame where `now` is at least 12.
        const Doomed doomed = doomedObjects[i];
        if (doomed.object && doomed.time <= now) doomed.object->DestroyNow();
    }
    std::erase_if(doomedObjects, [](const Doomed& doomed) { return !doomed.object; });

    for (size_t i = 0; i < doomedComponents.size(); ++i) {
        if (Component* component = doomedComponents[i]) component->Object().Remove(*component);
    }
    doomedComponents.clear();
}

void World::Load(const std::string& name) {
    std::unique_ptr<SceneObject> loaded;
    try {
        // Copied before anything is unloaded: a DataError here leaves the current scene untouched.
        loaded = ObjectBuilder::Copy(library.SceneTree(name));
    } catch (const DataError& error) {
        Log::Error("the scene \"{}\" cannot be loaded: {}", name, error.what());
        return;
    }

    Unload(true);
    library.KeepOnlyScene(name);
    sceneName = name;
    ++loadCount;
    loadFrame = Clock::Current().FrameCount();

    for (auto& object : std::exchange(loaded->children, {})) root->Adopt(std::move(object));
    root->UpdateActivity();
    for (const Ref<Component>& component : Scene::FindAll<Component>()) {
        // An earlier component's hook may have destroyed or stopped this one, hence the test just
        // before the call.
        if (component && component->IsRunning()) Guarded(*component, [&] { component->OnSceneLoaded(); });
    }
}

void World::Unload(bool keepsPersistent) {
    const auto isLeaving = [keepsPersistent](const auto& object) { return !keepsPersistent || !object->isPersistent; };
    // The newest go first, so that they still find the scene's managers. Their hooks may put more objects at the top.
    const auto& top = root->children;
    // Each pass searches afresh, as destroying changes the list. With A, persistent B and C at the
    // top, a load removes C, then A.
    for (auto last = top.rend(); (last = std::find_if(top.rbegin(), top.rend(), isLeaving)) != top.rend();) {
        (*last)->DestroyNow();
    }
}

void World::Index(SceneObject& object) {
    if (object.Tag() != SceneObject::UNTAGGED) tagged[object.Tag()].push_back(&object);
}

void World::Unindex(SceneObject& object) {
    // The tag must be the one the object was indexed under, or its old entry stays behind.
    if (object.Tag() != SceneObject::UNTAGGED) std::erase(tagged[object.Tag()], &object);
}

std::span<SceneObject* const> World::Tagged(std::string_view tag) const {
    const auto found = tagged.find(tag);
    // The span views the stored vector, so indexing or unindexing under this tag can invalidate
    // it.
    return found == tagged.end() ? std::span<SceneObject* const>() : found->second;
}

}  // namespace Varnel
