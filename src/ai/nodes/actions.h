#pragma once

#include "ai/nodes/b_component.h"
#include "platform/scene/component.h"

namespace Varnel::Game::Behavior {

/// What a leaf names: a member of a component on the tree's own object.
struct ActionTarget {
    std::string actionName;
    std::string componentName;
    /// None when the object has no component of that name.
    Ref<Component> component;
};

/// A leaf. It binds once, to what the component's description offers; one that cannot logs why and stays unbound,
/// and the tree then never gets past it.
class AAction : public BComponent {
public:
    static constexpr std::string_view ATTRIBUTE_ACTION = "action", ATTRIBUTE_COMPONENT_NAME = "componentName";

    const std::string& actionName() const { return target.actionName; }
    const std::string& componentName() const { return target.componentName; }
    bool isError() const { return !error.empty(); }
    const std::string& messageError() const { return error; }

    ReturnResult BehaveResult(LastResult last) final;

protected:
    /// `kind` is the class's name, for messages.
    AAction(ActionTarget named, std::string_view kind);
    AAction(const AAction& source) : target(source.target), error(source.error), method(source.method) {}

    /// Binds to a described operation without parameters.
    void FindMethod(OperationInfo::Returns returns);
    OperationInfo::Result CallMethod() const;
    /// For ToString; empty while unbound.
    std::string BindingText() const;

    ActionTarget target;
    std::string error;

private:
    virtual bool Visit() = 0;
    XmlNode ToXmlNode() const override;

    Bound<OperationInfo> method;
};

/// Gives a kind of leaf its name and its copy, which shares the binding.
template <class Kind>
class ActionKind : public AAction {
public:
    std::string_view name() const override { return Kind::NAME; }

protected:
    explicit ActionKind(ActionTarget named) : AAction(std::move(named), Kind::CLASS_NAME) {}

    std::unique_ptr<BComponent> CopyNode() const override {
        return std::make_unique<Kind>(static_cast<const Kind&>(*this));
    }
};

/// Calls an operation that answers a bool, and finishes with that.
class ActionBool : public ActionKind<ActionBool> {
public:
    static constexpr std::string_view NAME = "actionBool", CLASS_NAME = "ActionBool";

    explicit ActionBool(ActionTarget named);
    std::string ToString() const override { return "[ActionBool: " + BindingText() + "]"; }

private:
    bool Visit() override { return std::get<bool>(CallMethod()); }
};

/// Finishes with the value of a readable bool.
class ActionProperty : public ActionKind<ActionProperty> {
public:
    static constexpr std::string_view NAME = "actionProperty", CLASS_NAME = "ActionProperty";

    explicit ActionProperty(ActionTarget named);
    std::string ToString() const override { return "[ActionPropBoll: " + BindingText() + "]"; }

private:
    bool Visit() override { return std::get<bool>(property.info->Get(property.owner)); }

    Bound<ReadableInfo> property;
};

/// Calls an operation that answers nothing, and finishes true.
class ActionVoid : public ActionKind<ActionVoid> {
public:
    static constexpr std::string_view NAME = "actionVoid", CLASS_NAME = "ActionVoid";

    explicit ActionVoid(ActionTarget named);
    std::string ToString() const override { return "[ActionVoid: " + BindingText() + "]"; }

private:
    bool Visit() override;
};

/// Advances a State by one value at each visit and finishes with it; at its end it finishes true and starts over.
class ActionEnumerator : public ActionKind<ActionEnumerator> {
public:
    static constexpr std::string_view NAME = "actionEnumerator", CLASS_NAME = "ActionEnumerator";

    explicit ActionEnumerator(ActionTarget named);
    /// The copy has a run of its own.
    ActionEnumerator(const ActionEnumerator& source) : ActionKind(source) {}
    std::string ToString() const override { return "[ActionEnumerator: " + BindingText() + "]"; }

private:
    bool Visit() override;

    State enumerator;
};

}  // namespace Varnel::Game::Behavior
