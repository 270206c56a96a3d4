#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ref.h"
#include "platform/storage/xml.h"

namespace Varnel::Game::Behavior {

class BComponent;

/// What a node answers to the traversal: a child to run, its own result, or neither if it has nothing to run.
struct ReturnResult {
    BComponent* componentNext = nullptr;
    std::optional<bool> result;
    /// The result comes from a leaf.
    bool isAction = false;
    /// From a repeating decorator: the result of `componentNext` on which it will run it again.
    std::optional<bool> repeatsOn;
    /// From a leaf that cannot run: the tree goes no further.
    bool isStuck = false;
};

/// Why the traversal calls a node: it is entered, or the child that it asked for has finished.
struct LastResult {
    bool isEntry = true;
    /// None on entry, and after a child that had nothing to run.
    std::optional<bool> result;
};

/// A node of a behaviour tree. It owns its children.
class BComponent : public Tracked {
public:
    using Children = std::vector<std::unique_ptr<BComponent>>;

    /// The name of the node's element.
    virtual std::string_view name() const = 0;
    virtual ReturnResult BehaveResult(LastResult last) = 0;
    /// A deep copy without a parent, as it was before it first ran.
    std::unique_ptr<BComponent> Copy() const;

    Ref<BComponent> parent() const { return parentNode; }
    const Children& childrenComponents() const { return behaviors; }
    /// Inserts at `index`, from 0 to the number of children. A node that holds one child replaces it instead.
    virtual void AddChild(std::unique_ptr<BComponent> child, size_t index);
    void AddChildAndDeletePrevious(std::unique_ptr<BComponent> child);
    /// Hands the child over; null if it is not one.
    std::unique_ptr<BComponent> RemoveChild(const BComponent& child);
    void RemoveAllChildren() { behaviors.clear(); }

    /// The node's element with those of all below it.
    XmlNode ToXml() const;
    /// The same as a document, with CR LF line ends.
    std::string ToXmlString() const;
    virtual std::string ToString() const = 0;

    /// For the editor: the traversal sets it to 1 on each node that it calls.
    float usedUnitColor() const { return highlight; }
    void SetUsedUnitColor(float value) { highlight = Clamp01(value); }

protected:
    /// This node alone, without its children.
    virtual std::unique_ptr<BComponent> CopyNode() const = 0;
    virtual XmlNode ToXmlNode() const { return {.name = std::string(name())}; }

    /// For ToString: each child's text on a line of its own.
    std::string ChildLines() const;

private:
    Ref<BComponent> parentNode;
    Children behaviors;
    float highlight = 0;
};

/// Gives a kind of node with no settings its name and its copy.
template <class Kind, class Base = BComponent>
class NodeKind : public Base {
public:
    std::string_view name() const override { return Kind::NAME; }

protected:
    std::unique_ptr<BComponent> CopyNode() const override { return std::make_unique<Kind>(); }
};

}  // namespace Varnel::Game::Behavior
