/*
 * Finds, counts and prints scene objects for the verbs. Lookups walk the live scene on each call
 * and keep nothing, so the same path may lead to another object once a scene loads or an object is
 * switched off.
 */
#include "objects.h"

#include <fmt/format.h>

#include "platform/scene/component.h"

namespace Varnel::Play {
namespace {

constexpr int INDENT = 2;

void AppendTree(std::string& text, const SceneObject& object, int indent) {
    const Vec3 position = object.Position();
    // An empty text padded to the width `indent` makes the margin. A finished line may read "  Guy
    // [off] (3.5 2) Mover".
    text += fmt::format("{:{}}{}{} ({:g} {:g})", "", indent, object.Name(), object.IsActiveSelf() ? "" : " [off]",
                        position.x, position.y);
    for (const Ref<Component>& component : object.GetAll<Component>()) {
        text += fmt::format(" {}", component->Description().name);
    }
    text += '\n';
    for (const Ref<SceneObject>& child : object.Children()) AppendTree(text, *child, indent + INDENT);
}

}  // namespace

Ref<SceneObject> FindObject(std::string_view path) {
    if (const Ref<SceneObject> fromTop = Scene::Root().Find(path)) return fromTop;

    const size_t slash = path.find('/');
    const std::string_view firstName = path.substr(0, slash);
    // "door/handle" splits into "door" and "handle"; for a plain "door" the rest is ".", the
    // object itself.
    const std::string_view rest = slash == path.npos ? "." : path.substr(slash + 1);
    Ref<SceneObject> best;
    Scene::Root().Walk([&](SceneObject& object) {
        if (best && best->IsActive()) return false;
        const Ref<SceneObject> found = object.Name() == firstName ? object.Find(rest) : nullptr;
        // The first match holds until an active one turns up, and that one is final.
        if (found && (!best || found->IsActive())) best = found;
        return true;
    });
    return best;
}

SceneObject& RequireObject(std::string_view path) {
    const Ref<SceneObject> object = FindObject(path);
    if (!object) throw DataError(fmt::format("there is no object \"{}\" in scene \"{}\"", path, Scene::Name()));
    // The local Ref ends here, so callers use the object before they yield and look it up anew
    // next time.
    return *object;
}

int CountActive(std::string_view name) {
    int count = 0;
    Scene::Root().Walk([&](SceneObject& object) {
        // Compares the whole name, so a path never matches by its parts.
        if (object.IsActive() && object.Name() == name) ++count;
        return object.IsActive();
    });
    return count;
}

std::string DescribeTree(const SceneObject& top) {
    std::string text;
    AppendTree(text, top, 0);
    return text;
}

}  // namespace Varnel::Play
