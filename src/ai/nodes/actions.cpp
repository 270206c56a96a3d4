/*
 * Leaves bind in their constructors and are called later, when the traversal reaches them. The
 * base constructor records an error if the target has no component; the derived one then looks up
 * its operation or property and records an error if none fits. A text in `error` marks a leaf as
 * unbound, and BehaveResult answers with a stuck result instead of visiting it.
 */
#include "ai/nodes/actions.h"

namespace Varnel::Game::Behavior {

using Returns = OperationInfo::Returns;

AAction::AAction(ActionTarget named, std::string_view kind) : target(std::move(named)) {
    if (target.component) return;
    error = fmt::format("{}: wrong component name [{}] for menthod: [{}]", kind, componentName(), actionName());
    Log::Error("{}", error);
}

void AAction::FindMethod(Returns returns) {
    if (isError()) return;
    method = target.component->FindOperation(actionName());
    // What only messages and clips call is not the component's to offer a tree, as the editor's catalogue holds too.
    if (method && method.info->isMessageOnly) method = {};
    // The kind of result has to match exactly, because the Visit methods read it with std::get,
    // which throws on any other type. A method of the wrong shape stays in `method`, but the error
    // set below keeps it from being called.
    if (method && method.info->parameterCount == 0 && method.info->returns == returns) return;
    const std::string_view reason = method ? "the method has another shape" : "there is no such method";
    error = fmt::format(" --- {}; {}; {}", reason, target.component->Object().Name(), actionName());
    Log::Error("{}", error);
}

OperationInfo::Result AAction::CallMethod() const {
    return method.info->Call(method.owner, {}, target.component->Object());
}

ReturnResult AAction::BehaveResult(LastResult) {
    if (!isError() && target.component) return {.result = Visit(), .isAction = true};
    Log::Error("the tree is stuck at the unbound leaf {}.{}", componentName(), actionName());
    return {.isStuck = true};
}

std::string AAction::BindingText() const { return isError() ? "" : componentName() + "." + actionName(); }

XmlNode AAction::ToXmlNode() const {
    return BComponent::ToXmlNode().Set(ATTRIBUTE_COMPONENT_NAME, componentName()).Set(ATTRIBUTE_ACTION, actionName());
}

ActionBool::ActionBool(ActionTarget named) : ActionKind(std::move(named)) { FindMethod(Returns::boolean); }

ActionProperty::ActionProperty(ActionTarget named) : ActionKind(std::move(named)) {
    if (isError()) return;
    property = target.component->FindReadable(actionName());
    if (property && property.info->isBool) return;
    if (property) {
        Log::Error(" --- the property {} is not a bool", actionName());
    } else {
        Log::Error(" --- property don't find: {}", actionName());
    }
    error = fmt::format("ActionProperty: I can't find property [{}]", actionName());
}

ActionVoid::ActionVoid(ActionTarget named) : ActionKind(std::move(named)) { FindMethod(Returns::nothing); }

bool ActionVoid::Visit() {
    CallMethod();
    return true;
}

ActionEnumerator::ActionEnumerator(ActionTarget named) : ActionKind(std::move(named)) { FindMethod(Returns::state); }

bool ActionEnumerator::Visit() {
    // A run is begun only when none is under way. A State that yields three values thus lasts four
    // visits: three finish with its values, the fourth with true, and the fifth calls the
    // operation again.
    if (!enumerator) enumerator = std::get<State>(CallMethod());
    const std::optional<bool> value = enumerator.Advance();
    if (!value) enumerator = {};
    return value.value_or(true);
}

}  // namespace Varnel::Game::Behavior
