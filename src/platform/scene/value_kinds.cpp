/*
 * Does the part of the conversions in value_kinds.h that is the same for every type: resolving
 * paths, checking the shape of elements and raising errors. FromText and FromXml call it on the
 * way in, ToValue on the way out through PathOf.
 */
#include "platform/scene/value_kinds.h"

#include "platform/scene/component.h"

namespace Varnel::Values {

SceneObject& ResolvePath(std::string_view path, const SceneObject& origin) {
    const Ref<SceneObject> found = origin.Find(path);
    if (!found) throw DataError(fmt::format("there is no object \"{}\", seen from \"{}\"", path, origin.Path()));
    return *found;
}

Template ResolveTemplate(std::string_view text, const SceneObject& origin) {
    if (text.empty()) return {};
    // "../Gate" is looked up from `origin` at once and must exist, while "Gate" is taken as a
    // template's name.
    const bool isPath = text.starts_with('.') || text.starts_with('/');
    return isPath ? Template(&ResolvePath(text, origin)) : Template::Named(text);
}

void RefuseComponent(std::string_view path, const std::type_info& type) {
    throw DataError(fmt::format("\"{}\" has no {}", path, NameOfType(type)));
}

void RefuseText(std::string_view text) {
    throw DataError(fmt::format("\"{}\" stands where an element with settings is needed", text));
}

void RefuseArgument(const std::type_info& expected) {
    throw DataError(fmt::format("the argument is not a {}", NameOfType(expected)));
}

std::string_view ElementText(const XmlNode& node) {
    const XmlAttribute* value = node.Attribute("value");
    // Only `value` may stand here: one attribute passes if it is `value`, and a second one, or any
    // child, fails. Text beside a `value` is passed over.
    if (!node.children.empty() || node.attributes.size() > (value ? 1 : 0)) {
        node.place.Fail(fmt::format("<{}> is a plain value and has no settings", node.name));
    }
    return value ? value->value : node.text;
}

const std::vector<XmlNode>& ListItems(const XmlNode& node) {
    for (const XmlNode& child : node.children) {
        if (child.name != "item") child.place.Fail(fmt::format("the list <{}> holds only <item>s", node.name));
    }
    for (const XmlAttribute& attribute : node.attributes) {
        // `append` is let through but changes nothing here; FromXml still replaces the whole list.
        if (attribute.name != "append") attribute.place.Fail(fmt::format("the list <{}> has no settings", node.name));
    }
    return node.children;
}

std::string PathOf(const Tracked* target) {
    // A component is written as the path of its object, so two components of one object give the
    // same text. Null fails both casts and gives the empty text, which FromText reads back as no
    // reference.
    if (const auto* component = dynamic_cast<const Component*>(target)) return component->Object().Path();
    const auto* object = dynamic_cast<const SceneObject*>(target);
    return object ? object->Path() : "";
}

}  // namespace Varnel::Values
