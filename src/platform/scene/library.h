#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/scene/template_expander.h"

namespace Varnel {

/// The packaged scenes and templates as trees that are never active. Each is built once, when it is first asked for,
/// and copied from then on. Asking for an unknown or faulty one raises a DataError.
class SceneLibrary {
public:
    static std::vector<std::string> SceneNames();
    static std::vector<std::string> TemplateNames();

    /// The hidden root, whose children are the scene's objects.
    const SceneObject& SceneTree(std::string_view name);
    Template TemplateNamed(std::string_view name);
    /// Whether any tree built so far nests this template.
    bool IsNested(std::string_view name) const { return expander.IsNested(name); }
    /// Frees the trees of all scenes but this one.
    void KeepOnlyScene(std::string_view name);

private:
    using Trees = std::map<std::string, std::unique_ptr<SceneObject>, std::less<>>;

    const SceneObject& Tree(Trees& trees, std::string_view name, XmlNode (TemplateExpander::*expand)(std::string_view));

    TemplateExpander expander;
    Trees scenes;
    Trees templates;
};

}  // namespace Varnel
