#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

namespace Varnel {

/// An object to make copies of. In a setting it is the name of a file in data/templates/, as in "enemies/walker",
/// or the path of an object in the same scene, which starts with "." or "/".
class Template {
public:
    Template() = default;
    Template(Ref<SceneObject> object) : original(object) {}

    /// Raises a DataError for an unknown or faulty template.
    static Template Named(std::string_view name);

    explicit operator bool() const { return original; }
    const SceneObject* operator->() const { return &*original; }
    const SceneObject& operator*() const { return *original; }
    Ref<SceneObject> Original() const { return original; }

private:
    Ref<SceneObject> original;
};

/// The running scene and the objects that persist through it.
namespace Scene {

const std::string& Name();
bool Exists(std::string_view name);
/// Loads at the end of the frame; the last request wins. An unknown or faulty scene is logged and changes nothing.
void Load(std::string_view name);

/// A new, empty, active object, at the top unless a parent is given.
SceneObject& Create(std::string name, SceneObject* parent = nullptr);
/// A copy with the original's name, settings, active flag and local pose, created and enabled inside the call.
/// None for an empty template, or when the copy destroys itself.
Ref<SceneObject> Instantiate(const Template& original, SceneObject* parent = nullptr);
/// The same at a world pose.
Ref<SceneObject> Instantiate(const Template& original, Vec3 position, Quat rotation = NO_ROTATION,
                             SceneObject* parent = nullptr);

/// The hidden object that those at the top hang from. Its own lookups find inactive objects, too.
SceneObject& Root();

// These find active objects only.

Ref<SceneObject> FindByName(std::string_view name);
Ref<SceneObject> FindByTag(std::string_view tag);
/// In the order of their activation.
std::vector<Ref<SceneObject>> FindAllByTag(std::string_view tag);

/// Walks the whole scene: keep the answer rather than ask every frame.
template <class T>
std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> all;
    Root().Walk([&all](SceneObject& object) {
        if (!object.IsActive()) return false;
        for (const Ref<T>& found : object.GetAll<T>()) all.push_back(found);
        return true;
    });
    return all;
}

template <class T>
Ref<T> Find() {
    const auto all = FindAll<T>();
    return all.empty() ? Ref<T>() : all.front();
}

}  // namespace Scene

}  // namespace Varnel
