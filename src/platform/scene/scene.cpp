/*
 * Gives game code its access to the current World, without holding any state of its own. New
 * objects and copies are built by ObjectBuilder and passed to World's Insert, which takes
 * ownership and puts them under the parent. Lookups by name walk the tree from the root, while
 * lookups by tag ask the World's own listing.
 */
#include "platform/scene/scene.h"

#include "platform/scene/component.h"
#include "platform/scene/object_builder.h"
#include "platform/scene/world.h"
#include "platform/storage/package.h"

namespace Varnel {

Template Template::Named(std::string_view name) { return World::Current().Library().TemplateNamed(name); }

const std::string& Scene::Name() { return World::Current().SceneName(); }

bool Scene::Exists(std::string_view name) { return Package::Current().Has(fmt::format("scenes/{}.xml", name)); }

void Scene::Load(std::string_view name) { World::Current().RequestLoad(name); }

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
    return *World::Current().Insert(ObjectBuilder::Empty(std::move(name)), parent);
}

Ref<SceneObject> Scene::Instantiate(const Template& original, SceneObject* parent) {
    return original ? World::Current().Insert(ObjectBuilder::Copy(*original), parent) : nullptr;
}

Ref<SceneObject> Scene::Instantiate(const Template& original, Vec3 position, Quat rotation, SceneObject* parent) {
    if (!original) return nullptr;
    // A world pose depends on the parent, which the fresh copy lacks, so Insert is given a
    // function that sets it. The function holds references to this call's parameters and must not
    // be kept beyond the call.
    return World::Current().Insert(ObjectBuilder::Copy(*original), parent, [&](SceneObject& copy) {
        copy.SetPosition(position);
        copy.SetRotation(rotation);
    });
}

SceneObject& Scene::Root() { return World::Current().Root(); }

Ref<SceneObject> Scene::FindByName(std::string_view name) {
    Ref<SceneObject> found;
    Root().Walk([&](SceneObject& object) {
        // Answering false skips only what is below an object. Its siblings are still visited, so
        // the check for an earlier find keeps the first match, with parents coming before their
        // children.
        if (found || !object.IsActive()) return false;
        // The hidden root is passed over even if its name matches.
        if (object.Name() == name && &object != &Root()) found = &object;
        return true;
    });
    return found;
}

Ref<SceneObject> Scene::FindByTag(std::string_view tag) {
    const auto all = World::Current().Tagged(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Ref<SceneObject>> Scene::FindAllByTag(std::string_view tag) {
    const auto all = World::Current().Tagged(tag);
    return {all.begin(), all.end()};
}

}  // namespace Varnel
