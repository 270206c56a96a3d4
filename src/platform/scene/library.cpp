/*
 * Hands out object trees built from the packaged XML and keeps them in two maps, one for scenes
 * and one for templates. Both kinds go through Tree, which answers from the map or else expands
 * the XML, builds the objects and reads their settings last. A returned reference points into the
 * map's entry, so a scene's reference ends when KeepOnlyScene erases that scene.
 */
#include "platform/scene/library.h"

#include "platform/scene/component.h"
#include "platform/scene/object_builder.h"
#include "platform/storage/package.h"

namespace Varnel {

std::vector<std::string> SceneLibrary::SceneNames() { return Package::Current().List("scenes/", ".xml"); }

std::vector<std::string> SceneLibrary::TemplateNames() { return Package::Current().List("templates/", ".xml"); }

const SceneObject& SceneLibrary::SceneTree(std::string_view name) {
    return Tree(scenes, name, &TemplateExpander::ExpandScene);
}

Template SceneLibrary::TemplateNamed(std::string_view name) {
    // The built tree starts with a nameless holder object, so the template proper is its first
    // child.
    return Tree(templates, name, &TemplateExpander::ExpandTemplate).Child(0);
}

void SceneLibrary::KeepOnlyScene(std::string_view name) {
    std::erase_if(scenes, [name](const auto& scene) { return scene.first != name; });
}

const SceneObject& SceneLibrary::Tree(Trees& trees, std::string_view name,
                                      XmlNode (TemplateExpander::*expand)(std::string_view)) {
    if (const auto built = trees.find(name); built != trees.end()) return *built->second;

    const XmlNode expanded = (expander.*expand)(name);
    // The tree is listed before its settings are read, because templates may refer to each other in a circle.
    const auto entry = trees.emplace(name, ObjectBuilder::Empty("")).first;
    try {
        ObjectBuilder(*entry->second, expanded).ReadSettings();
    } catch (...) {
        // A half-read tree must not stay listed, or the next request would return it as if it were
        // complete.
        trees.erase(entry);
        throw;
    }
    return *entry->second;
}

}  // namespace Varnel
