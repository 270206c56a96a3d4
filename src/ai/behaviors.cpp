/*
 * Turns a tree document into nodes bound to the components of an object, and ticks them. The
 * constructor collects the components, then BuildChildren and BuildComponent call each other down
 * the document, and BuildLeaf looks its component up in the collected list. That list is kept,
 * because the editor's windows call BuildComponent and FindComponent later to make new nodes.
 */
#include "ai/behaviors.h"

#include "ai/behavior_ai.h"
#include "ai/nodes/actions.h"
#include "ai/nodes/composites.h"
#include "ai/nodes/decorators.h"
#include "platform/base/type_name.h"

namespace Varnel::Game::Behavior {
namespace {

void ReportUnknown(std::string_view nodeName) { Log::Error("I did not find the item: {}", nodeName); }

}  // namespace

Behaviors::Behaviors(TextAsset asset, std::string_view text, const SceneObject& object, float tickSeconds,
                     bool updateAllTree)
    : xmlAI(std::move(asset)), waitTime(tickSeconds) {
    // The root stays null here, so Update does nothing and users of rootComponent have to test it.
    if (text.empty()) {
        Log::Warning("No xml tree [{}]", object.Name());
        return;
    }
    const XmlNode document = ParseXml(text, xmlAI.Name());
    if (document.name != RootSelector::NAME) {
        throw DataError(fmt::format("Behaviors: xml is invalid - has no root element [{}]", xmlAI.Name()));
    }
    // Has to come before BuildChildren: leaves look their components up in this list while they
    // are built.
    components = FindComponents(object);
    root = std::make_unique<RootSelector>();
    root->updateAllTree = updateAllTree;
    BuildChildren(*root, document);
}

void Behaviors::Update() {
    // With a waitTime of 0.5, a tick at 2.0 sets currentTime to 2.5, and the next tick comes at
    // the first call later than that. With 0, a second call at the same time does nothing.
    if (!root || Time::Now() <= currentTime) return;
    currentTime = Time::Now() + waitTime;
    root->BehaveResult({});
}

std::unique_ptr<BComponent> Behaviors::BuildComponent(const XmlNode& element) const {
    const std::string& name = element.name;
    if (name == ActionBool::NAME) return BuildLeaf<ActionBool>(element);
    if (name == ActionProperty::NAME) return BuildLeaf<ActionProperty>(element);
    if (name == ActionVoid::NAME) return BuildLeaf<ActionVoid>(element);
    if (name == ActionEnumerator::NAME) return BuildLeaf<ActionEnumerator>(element);
    if (name == RandomSelector::NAME) return BuildBranch(std::make_unique<RandomSelector>(element), element);
    if (name == RootSelector::NAME) return BuildBranch(std::make_unique<RootSelector>(), element);
    if (name == Selector::NAME) return BuildBranch(std::make_unique<Selector>(), element);
    if (name == Sequence::NAME) return BuildBranch(std::make_unique<Sequence>(), element);
    if (name == Inverter::NAME) return BuildBranch(std::make_unique<Inverter>(), element);
    if (name == UntilTrue::NAME) return BuildBranch(std::make_unique<UntilTrue>(), element);
    if (name == UntilFalse::NAME) return BuildBranch(std::make_unique<UntilFalse>(), element);
    ReportUnknown(name);
    return nullptr;
}

template <class Leaf>
std::unique_ptr<BComponent> Behaviors::BuildLeaf(const XmlNode& element) const {
    const XmlAttribute* action = element.Attribute(AAction::ATTRIBUTE_ACTION);
    if (!action) {
        const std::string_view ending = std::is_same_v<Leaf, ActionBool> ? " []" : "";
        element.place.Fail(fmt::format("{}: don't have action attribute{}", Leaf::CLASS_NAME, ending));
    }
    const auto componentName = element.Get<std::string>(AAction::ATTRIBUTE_COMPONENT_NAME);
    // A component name that matches nothing still makes a leaf, with a null component; a missing
    // action attribute is a failure of the document instead.
    return std::make_unique<Leaf>(ActionTarget{action->value, componentName, FindComponent(componentName)});
}

std::unique_ptr<BComponent> Behaviors::BuildBranch(std::unique_ptr<BComponent> node, const XmlNode& element) const {
    BuildChildren(*node, element);
    return node;
}

void Behaviors::BuildChildren(BComponent& node, const XmlNode& element) const {
    if (!element.text.empty()) ReportUnknown("#text");
    const bool takesOne = dynamic_cast<Decorator*>(&node) != nullptr;
    for (const XmlNode& childElement : element.children) {
        std::unique_ptr<BComponent> child = BuildComponent(childElement);
        // An unknown element is left out with all below it, and does not take up the one place of
        // a decorator.
        if (!child) continue;
        // Not the node's own AddChild: a root keeps all that its document lists, though it runs only the first.
        node.BComponent::AddChild(std::move(child), node.childrenComponents().size());
        if (takesOne) return;
    }
}

std::vector<Ref<Component>> Behaviors::FindComponents(const SceneObject& object) {
    std::vector<Ref<Component>> found = object.GetAll<Component>();
    // Leaves out BehaviorAI, so that no leaf can be bound to the component that runs the tree, and
    // classes outside the game's namespace. The typeid of the dereferenced pointer is that of the
    // actual class, not of Component.
    std::erase_if(found, [](const Component* component) {
        const std::type_info& type = typeid(*component);
        return type == typeid(BehaviorAI) || !QualifiedNameOfType(type).starts_with("Varnel::Game::");
    });
    return found;
}

Ref<Component> Behaviors::FindComponent(std::string_view name) const {
    for (const Ref<Component>& component : components) {
        // Entries that have become null are passed over, and an empty name matches nothing.
        if (component && !name.empty() && component->Description().name == name) return component;
    }
    return nullptr;
}

}  // namespace Varnel::Game::Behavior
