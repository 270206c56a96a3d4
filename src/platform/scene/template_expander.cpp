/*
 * Turns the XML of scenes and templates into plain trees of objects and components, with
 * templates, parameters and overrides worked in. ExpandObject and Instance call each other:
 * Instance fills the parameters into a copy of a template's file and has it expanded, then
 * Override lays the user's own content on the result. Override calls ExpandObject again for nested
 * objects, so an inner template is complete before anything outside changes it. `sources` keeps
 * the template files read, `chain` the templates now being expanded and `nested` the names of
 * those that elements refer to.
 */
#include "platform/scene/template_expander.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

#include "platform/storage/package.h"

namespace Varnel {
namespace {

constexpr size_t MAX_NESTING = 32;
constexpr std::array<std::string_view, 7> OBJECT_ATTRIBUTES{"name",     "tag",      "layer", "active",
                                                            "position", "rotation", "scale"};

using Parameters = std::map<std::string, std::string, std::less<>>;
/// How many components of each type an element has listed so far.
using Occurrences = std::map<std::string, int>;

bool IsObjectAttribute(std::string_view name) { return std::ranges::count(OBJECT_ATTRIBUTES, name) > 0; }

void RemoveAttribute(XmlNode& node, std::string_view name) {
    std::erase_if(node.attributes, [name](const XmlAttribute& attribute) { return attribute.name == name; });
}

// `attribute` must not be one of the node's own, as the removal would destroy it before it is
// copied.
void PutAttribute(XmlNode& node, const XmlAttribute& attribute) {
    RemoveAttribute(node, attribute.name);
    node.attributes.push_back(attribute);
}

// Replaces each ${name}, so that "${side}_arm" with side given as left becomes "left_arm".
std::string Substituted(std::string text, const Parameters& parameters, const XmlPlace& place) {
    for (size_t start = 0; (start = text.find("${", start)) != text.npos;) {
        const size_t end = text.find('}', start);
        const auto parameter = parameters.find(std::string_view(text).substr(start + 2, end - start - 2));
        if (end == text.npos || parameter == parameters.end()) {
            place.Fail(fmt::format("\"{}\" names no parameter of this template", text));
        }
        text.replace(start, end - start + 1, parameter->second);
        // Going on behind the inserted value keeps a "${" inside it from being expanded in turn.
        start += parameter->second.size();
    }
    return text;
}

void Substitute(XmlNode& node, const Parameters& parameters) {
    for (XmlAttribute& attribute : node.attributes) {
        attribute.value = Substituted(std::move(attribute.value), parameters, attribute.place);
    }
    for (XmlNode& child : node.children) Substitute(child, parameters);
}

Parameters BindParameters(const XmlNode& source, const XmlNode& user) {
    Parameters parameters;
    for (const XmlNode& declaration : source.children) {
        if (declaration.name != "param") continue;
        const auto name = declaration.Get<std::string>("name");
        if (const XmlAttribute* given = user.Attribute(name)) {
            parameters[name] = given->value;
        } else if (const XmlAttribute* fallback = declaration.Attribute("default")) {
            // A default may use parameters declared before it: with a given as 2, "${a}m" becomes
            // "2m". One declared later is not bound yet, so naming it fails.
            parameters[name] = Substituted(fallback->value, parameters, fallback->place);
        } else {
            user.place.Fail(fmt::format("{} needs the parameter \"{}\"", source.place.file, name));
        }
    }
    for (const XmlAttribute& given : user.attributes) {
        if (given.name == "template" || IsObjectAttribute(given.name) || parameters.contains(given.name)) continue;
        given.place.Fail(fmt::format("{} has no parameter \"{}\"", source.place.file, given.name));
    }
    return parameters;
}

void RefuseStrayAttributes(const XmlNode& node, std::string_view allowed = "") {
    for (const XmlAttribute& attribute : node.attributes) {
        if (attribute.name == allowed || IsObjectAttribute(attribute.name)) continue;
        attribute.place.Fail(fmt::format("<{}> has no attribute \"{}\"", node.name, attribute.name));
    }
}

/// The element for a setting, which takes the place of an attribute for it.
XmlNode& SettingElement(XmlNode& settings, std::string_view name, const XmlPlace& place) {
    // A setting is kept either as an attribute or as an element, and the later form drops the
    // earlier one whole: after size="1 2", an override of size.x leaves an element with x alone.
    RemoveAttribute(settings, name);
    const auto found = std::ranges::find(settings.children, name, &XmlNode::name);
    XmlNode& element = found == settings.children.end() ? settings.Add(name) : *found;
    element.place = place;
    return element;
}

void MergeAttribute(XmlNode& settings, const XmlAttribute& attribute) {
    // A dot reaches into an element: size.x="3" sets x on the element size, and further dots go
    // deeper. What else that element holds stays.
    if (const size_t dot = attribute.name.find('.'); dot != std::string::npos) {
        MergeAttribute(SettingElement(settings, attribute.name.substr(0, dot), attribute.place),
                       {attribute.name.substr(dot + 1), attribute.value, attribute.place});
    } else {
        std::erase_if(settings.children, [&](const XmlNode& child) { return child.name == attribute.name; });
        PutAttribute(settings, attribute);
    }
}

void MergeSettings(XmlNode& settings, const XmlNode& overrides) {
    for (const XmlAttribute& attribute : overrides.attributes) MergeAttribute(settings, attribute);
    if (!overrides.text.empty()) settings.text = overrides.text;
    // Items have no names to be matched by, so an overriding list replaces the old one. With
    // append its items follow instead: a and b, then c, give a, b, c.
    if (overrides.Child("item") && !overrides.Get<bool>("append")) settings.children.clear();
    for (const XmlNode& child : overrides.children) {
        XmlNode& element = child.name == "item" ? settings.Add("item") : SettingElement(settings, child.name, {});
        element.place = child.place;
        MergeSettings(element, child);
    }
}

/// The n-th component of a type in an element overrides the object's n-th, or is added after them. An index picks one
/// that is there, or the next.
void MergeComponent(XmlNode& object, const XmlNode& overrides, Occurrences& occurrences) {
    const auto isSameType = [&](const XmlNode& child) { return child.name == overrides.name; };
    const auto present = std::ranges::count_if(object.children, isSameType);
    // An entry with an explicit index counts as well, so after one with index 0, the next without
    // an index is taken as number 1.
    auto index = std::ptrdiff_t{occurrences[overrides.name]++};
    if (const XmlAttribute* given = overrides.Attribute("index")) {
        index = overrides.Get<int>("index");
        if (index < 0 || index > present) {
            given->place.Fail(fmt::format("index=\"{}\" is neither one of the {} <{}> here nor the next", given->value,
                                          present, overrides.name));
        }
    }
    // The predicate counts `index` down at each component of the type, so it has to run in order,
    // and `index` is spent afterwards. With index 1, the first of the type sees 1 and is passed
    // over, the second sees 0 and is picked.
    const auto existing =
        std::ranges::find_if(object.children, [&](const XmlNode& child) { return isSameType(child) && index-- == 0; });
    const bool exists = existing != object.children.end();

    if (overrides.Get<bool>("remove")) {
        if (!exists) overrides.place.Fail(fmt::format("there is no <{}> to remove", overrides.name));
        object.children.erase(existing);
        return;
    }
    XmlNode& component = exists ? *existing : object.Add(overrides.name);
    component.place = overrides.place;
    MergeSettings(component, overrides);
    // These two direct the merge and are no settings of the component, but MergeSettings has
    // copied them with the rest.
    RemoveAttribute(component, "index");
    RemoveAttribute(component, "remove");
}

// Takes the children alone, so the attributes of `used` are dropped. Components are counted apart
// from the caller's, so the first of a type here overrides the object's first, whatever the caller
// has listed already.
void Pour(XmlNode& object, XmlNode used) {
    Occurrences occurrences;
    for (XmlNode& child : used.children) {
        if (child.name == "object") {
            object.children.push_back(std::move(child));
        } else {
            MergeComponent(object, child, occurrences);
        }
    }
}

}  // namespace

XmlNode TemplateExpander::ExpandScene(std::string_view name) {
    const XmlNode source = Package::Current().ReadXml(fmt::format("scenes/{}.xml", name));
    if (source.name != "scene") source.place.Fail("a scene's file holds one <scene>");
    XmlNode scene{.name = source.name, .place = source.place};
    Override(scene, source);
    return scene;
}

XmlNode TemplateExpander::ExpandTemplate(std::string_view name) {
    XmlNode top;
    top.children.push_back(Instance(name, {.place = {"a reference to the template"}}));
    return top;
}

XmlNode TemplateExpander::ExpandObject(const XmlNode& node) {
    XmlNode object{.name = "object", .place = node.place};
    if (const XmlAttribute* base = node.Attribute("template")) {
        // A template met again with other arguments may still come to an end, so only a chain too long to follow is
        // refused, and called a circle if this template is already in it.
        if (chain.size() >= MAX_NESTING) {
            base->place.Fail(std::ranges::count(chain, base->value) > 0
                                 ? fmt::format("the template \"{}\" holds itself", base->value)
                                 : fmt::format("the template \"{}\" is nested more than {} templates deep", base->value,
                                               MAX_NESTING));
        }
        nested.insert(base->value);
        chain.push_back(base->value);
        try {
            object = base->place.Blame([&] { return Instance(base->value, node); });
        } catch (...) {
            // The chain has to be restored on failure too, or later expansions would count a
            // template that is no longer open.
            chain.pop_back();
            throw;
        }
        chain.pop_back();
    } else {
        RefuseStrayAttributes(node);
    }
    // The node's own children are expanded after its template has left the chain, since they lie
    // beside the template's content and not inside it.
    Override(object, node);
    return object;
}

XmlNode TemplateExpander::Instance(std::string_view name, const XmlNode& user) {
    auto cached = sources.find(name);
    if (cached == sources.end()) {
        cached = sources.emplace(name, Package::Current().ReadXml(fmt::format("templates/{}.xml", name))).first;
    }
    // A copy, because the steps below change it and the cached file must keep its placeholders for
    // the next user.
    XmlNode source = cached->second;
    if (source.name != "object") source.place.Fail("a template's file holds one <object>");

    const Parameters parameters = BindParameters(source, user);
    std::erase_if(source.children, [](const XmlNode& child) { return child.name == "param"; });
    // Runs before ExpandObject so that arguments handed on to inner templates carry their final
    // values.
    Substitute(source, parameters);
    // For "props/crate" this gives "crate". Without a slash, rfind yields npos and adding 1 wraps
    // to 0, which takes the whole name.
    if (!source.Attribute("name")) source.Set("name", std::string(name.substr(name.rfind('/') + 1)));
    return ExpandObject(source);
}

// Children are applied in their order, so a child element reaches objects that came with the
// template or stand before it, but none that follow.
void TemplateExpander::Override(XmlNode& object, const XmlNode& overrides) {
    for (const XmlAttribute& attribute : overrides.attributes) {
        if (IsObjectAttribute(attribute.name)) PutAttribute(object, attribute);
    }
    Occurrences occurrences;
    for (const XmlNode& child : overrides.children) {
        if (child.name == "object") {
            object.children.push_back(ExpandObject(child));
        } else if (child.name == "use") {
            Pour(object, ExpandObject(child));
        } else if (child.name == "child") {
            OverrideChild(object, child);
        } else {
            MergeComponent(object, child, occurrences);
        }
    }
}

void TemplateExpander::OverrideChild(XmlNode& object, const XmlNode& overrides) {
    const auto path = overrides.Get<std::string>("path");
    XmlNode* parent = nullptr;
    XmlNode* target = &object;
    for (const std::string_view name : Split(path, "/")) {
        const auto found = std::ranges::find_if(target->children, [name](const XmlNode& child) {
            return child.name == "object" && child.Get<std::string>("name") == name;
        });
        if (found == target->children.end()) overrides.place.Fail(fmt::format("there is no child \"{}\"", path));
        // For "arm/hand" this ends with `target` at hand and `parent` at arm.
        parent = std::exchange(target, &*found);
    }
    if (!parent) overrides.place.Fail("<child> needs a path");

    if (overrides.Get<bool>("remove")) {
        parent->children.erase(parent->children.begin() + (target - parent->children.data()));
    } else {
        XmlNode kept = overrides;
        // A remove that is false is allowed, so it has to go before the stray check.
        RemoveAttribute(kept, "remove");
        RefuseStrayAttributes(kept, "path");
        // Paths of child elements inside this one start from `target`.
        Override(*target, kept);
    }
}

}  // namespace Varnel
