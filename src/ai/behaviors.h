#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ai/nodes/root_selector.h"
#include "platform/scene/component.h"
#include "platform/storage/text_asset.h"

namespace Varnel::Game::Behavior {

/// One behaviour tree, bound to the components of one object; see docs/trees.md.
class Behaviors {
public:
    /// `text` is the document: that of `asset`, or the editor's newer one. An empty text gives a warning and a tree
    /// that does nothing; a faulty one raises a DataError.
    Behaviors(TextAsset asset, std::string_view text, const SceneObject& object, float tickSeconds, bool updateAllTree);

    /// Ticks the tree if a tick is due.
    void Update();

    /// Null for an empty document.
    RootSelector* rootComponent() const { return root.get(); }
    /// The node of an element, with all below it; null, with an error in the log, for an unknown element.
    std::unique_ptr<BComponent> BuildComponent(const XmlNode& element) const;

    /// The game's own components of an object, which leaves may name, in their order.
    static std::vector<Ref<Component>> FindComponents(const SceneObject& object);
    /// The first whose own class has that name.
    Ref<Component> FindComponent(std::string_view name) const;

    TextAsset xmlAI;
    /// What the editor has copied or cut.
    std::unique_ptr<BComponent> clipboard;

private:
    template <class Leaf>
    std::unique_ptr<BComponent> BuildLeaf(const XmlNode& element) const;
    std::unique_ptr<BComponent> BuildBranch(std::unique_ptr<BComponent> node, const XmlNode& element) const;
    void BuildChildren(BComponent& node, const XmlNode& element) const;

    std::vector<Ref<Component>> components;
    std::unique_ptr<RootSelector> root;
    float waitTime;
    float currentTime = 0;
};

}  // namespace Varnel::Game::Behavior
