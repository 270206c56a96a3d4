/*
 * Builds trees of objects in two passes, from XML or from an existing tree. The first pass makes
 * every object and component and notes where the settings of each component come from; the second
 * fills in the settings, so that one may refer to an object that stands later in the tree. For XML
 * these are the constructor and ReadSettings, for copies CopyTree and CopySettings. Nothing here
 * runs a component's hooks: the trees stay inactive until their new owner activates them.
 */
#include "platform/scene/object_builder.h"

#include <unordered_map>

#include "platform/scene/component.h"
#include "platform/scene/project.h"

namespace Varnel {

class ObjectBuilder::Copier final : public Remap {
public:
    std::unique_ptr<SceneObject> CopyTree(const SceneObject& original) {
        std::unique_ptr<SceneObject> copy = Empty(original.name);
        // The map pairs each original with its copy, objects and components alike, and is what
        // CopyOf later answers from.
        copies[&original] = copy.get();
        copy->tag = original.tag;
        copy->layer = original.layer;
        copy->isActiveSelf = original.isActiveSelf;
        copy->localPosition = original.localPosition;
        copy->localRotation = original.localRotation;
        copy->localScale = original.localScale;
        for (const auto& component : original.components) CopyComponent(*component, *copy);
        // Components and children are copied in their original order, so lookups that take the
        // first match give the same answer in the copy.
        for (const auto& child : original.children) copy->Adopt(CopyTree(*child));
        return copy;
    }

    void CopySettings() const {
        for (const auto& [copy, original] : components) {
            // The cast to void pointer yields the start of the most derived object, whichever base
            // the pointer was typed as. The type's description needs that address to find its
            // fields.
            copy->Description().Copy(dynamic_cast<void*>(copy), dynamic_cast<const void*>(original), *this);
        }
    }

    Tracked* CopyOf(Tracked* original) const override {
        const auto found = copies.find(original);
        // A reference that leads out of the copied tree is kept, so the copy shares that target
        // with the original.
        return found == copies.end() ? original : found->second;
    }

private:
    void CopyComponent(const Component& original, SceneObject& holder) {
        const TypeInfo& type = original.Description();
        // A type without a create function cannot be made anew, so the whole copy fails rather
        // than losing a component.
        if (!type.create) throw DataError(fmt::format("{} is not registered", NameOfType(typeid(original))));
        Component& copy = holder.Attach(type.create(), type);
        copy.SetEnabled(original.IsEnabled());
        copies[&original] = &copy;
        components.emplace_back(&copy, &original);
    }

    std::unordered_map<const Tracked*, Tracked*> copies;
    std::vector<std::pair<Component*, const Component*>> components;
};

std::unique_ptr<SceneObject> ObjectBuilder::Empty(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

std::unique_ptr<SceneObject> ObjectBuilder::Copy(const SceneObject& original) {
    Copier copier;
    std::unique_ptr<SceneObject> copy = copier.CopyTree(original);
    // This must follow CopyTree: while the map is incomplete, a reference to an object not yet
    // copied would keep pointing into the original.
    copier.CopySettings();
    return copy;
}

void ObjectBuilder::AddContents(SceneObject& object, const XmlNode& node) {
    for (const XmlNode& child : node.children) {
        if (child.name == "object") {
            AddObject(object, child);
        } else {
            AddComponent(object, child);
        }
    }
}

void ObjectBuilder::AddObject(SceneObject& parent, const XmlNode& node) {
    SceneObject& object = parent.Adopt(Empty(node.Get<std::string>("name")));
    // A missing tag or layer leaves the value that the new object started with.
    object.tag = node.Get("tag", object.tag);
    object.isActiveSelf = node.Get("active", true);
    object.localPosition = node.Get("position", Vec3(0));
    object.localRotation = node.Get("rotation", NO_ROTATION);
    object.localScale = node.Get("scale", Vec3(1));
    if (const XmlAttribute* layer = node.Attribute("layer")) {
        object.layer = layer->place.Blame([layer] { return Project::Current().LayerIndex(layer->value); });
    }
    AddContents(object, node);
}

void ObjectBuilder::AddComponent(SceneObject& object, const XmlNode& node) {
    const TypeInfo* type = Types::Find(node.name);
    if (!type || !type->create) node.place.Fail(fmt::format("there is no component <{}>", node.name));
    // Objects made by AddObject have a parent before their contents are added, so only a component
    // placed directly under the parentless root fails here.
    if (!object.parent) node.place.Fail(fmt::format("<{}> needs an <object> around it", node.name));
    Component& component = object.Attach(type->create(), *type);
    component.SetEnabled(node.Get("enabled", true));
    unread.emplace_back(&component, &node);
}

void ObjectBuilder::ReadSettings() const {
    for (const auto& [component, node] : unread) {
        // The flag was applied in AddComponent and is no setting of the type. It is removed from a
        // copy, which leaves the caller's XML as it was.
        XmlNode settings = *node;
        std::erase_if(settings.attributes, [](const XmlAttribute& attribute) { return attribute.name == "enabled"; });
        component->Description().Read(dynamic_cast<void*>(component), settings, component->Object());
    }
}

}  // namespace Varnel
