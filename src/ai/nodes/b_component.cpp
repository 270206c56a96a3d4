/*
 * Nodes own their children through `behaviors` and point back to their parent, and AddChild sets
 * both sides of that link. Copies, XML and text are built by recursion, in the order of the
 * children.
 */
#include "ai/nodes/b_component.h"

#include <algorithm>

namespace Varnel::Game::Behavior {

std::unique_ptr<BComponent> BComponent::Copy() const {
    std::unique_ptr<BComponent> copy = CopyNode();
    // The qualified call goes past the overrides that replace a single child, so the children
    // already copied stay.
    for (const auto& child : behaviors) copy->BComponent::AddChild(child->Copy(), copy->behaviors.size());
    return copy;
}

void BComponent::AddChild(std::unique_ptr<BComponent> child, size_t index) {
    child->parentNode = this;
    // An index past the end is clamped: 5 among two children appends.
    behaviors.insert(behaviors.begin() + static_cast<ptrdiff_t>(std::min(index, behaviors.size())), std::move(child));
}

void BComponent::AddChildAndDeletePrevious(std::unique_ptr<BComponent> child) {
    RemoveAllChildren();
    BComponent::AddChild(std::move(child), 0);
}

std::unique_ptr<BComponent> BComponent::RemoveChild(const BComponent& child) {
    const auto found = std::ranges::find(behaviors, &child, &std::unique_ptr<BComponent>::get);
    if (found == behaviors.end()) return nullptr;
    // The node is moved out first, since erasing the slot would otherwise destroy it.
    std::unique_ptr<BComponent> removed = std::move(*found);
    behaviors.erase(found);
    return removed;
}

XmlNode BComponent::ToXml() const {
    XmlNode element = ToXmlNode();
    for (const auto& child : behaviors) element.children.push_back(child->ToXml());
    return element;
}

std::string BComponent::ToXmlString() const {
    std::string text;
    for (const char c : WriteXml(ToXml())) {
        if (c == '\n') text += '\r';
        text += c;
    }
    return text;
}

std::string BComponent::ChildLines() const {
    std::string lines = "\n";
    for (const auto& child : behaviors) lines += "\n" + child->ToString();
    return lines;
}

}  // namespace Varnel::Game::Behavior
