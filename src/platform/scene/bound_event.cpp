/*
 * Reads the text of an event into calls, and looks up what they name whenever they are raised,
 * verified or searched for needs. Parse checks the form alone; Bind finds the operation on the
 * object that the path leads to. The three users differ in how they take errors: RaiseWith guards
 * call by call, ListNeeds passes over a DataError, and Verify lets it out.
 */
#include "platform/scene/bound_event.h"

namespace Varnel {

void Parse(std::string_view text, BoundEvent& event) {
    event = {};
    event.source = text;
    // The split comes before brackets are looked at, so an argument cannot hold a semicolon.
    for (std::string_view callText : Split(text, ";")) {
        BoundEvent::Call call;
        // The argument is cut off first, so that its dots and colons are not taken for separators.
        // "/menu:ShowMenu(../options)" gives "../options" and leaves "/menu:ShowMenu".
        if (const size_t open = callText.find('('); open != text.npos) {
            if (!callText.ends_with(')')) throw DataError(fmt::format("\"{}\" lacks its closing bracket", callText));
            const std::string_view argument = callText.substr(open + 1, callText.size() - open - 2);
            // Empty brackets count as no argument, so the call gets the event's.
            if (!argument.empty()) call.argument = argument;
            callText = callText.substr(0, open);
        }
        const size_t colon = callText.rfind(':');
        if (colon == text.npos) throw DataError(fmt::format("\"{}\" is not PATH:OPERATION", callText));
        call.path = callText.substr(0, colon);
        callText.remove_prefix(colon + 1);
        // The path is gone by now, so the dot in "./tick" does not matter.
        if (const size_t dot = callText.find('.'); dot != text.npos) {
            call.component = callText.substr(0, dot);
            callText.remove_prefix(dot + 1);
        }
        call.operation = callText;
        event.calls.push_back(std::move(call));
    }
}

std::string ToText(const BoundEvent& event) { return event.source; }

Bound<OperationInfo> BoundEvent::Call::Bind(SceneObject& target) const {
    if (component.empty() && operation == "SetActive") return {};
    const auto candidates =
        component.empty() ? target.GetAll<Component>() : std::vector{target.GetByTypeName(component)};
    for (const Ref<Component>& candidate : candidates) {
        // A component looked up by its type name may be missing, which ends in the error below.
        if (!candidate) continue;
        if (const auto bound = candidate->FindOperation(operation)) return bound;
    }
    throw DataError(fmt::format("\"{}\" has no operation {}", target.Path(), operation));
}

void BoundEvent::RaiseWith(const Component& sender, std::span<const Argument> arguments) const {
    const SceneObject& origin = sender.Object();
    for (const Call& call : calls) {
        Guarded(sender, [&] {
            // given may point at own, so both must live until the call is done.
            const std::string text = call.argument.value_or("");
            const Argument own(text);
            const auto given = call.argument ? std::span(&own, 1) : arguments;
            // Resolved anew at each raise, so the path is followed through the tree as it then
            // stands.
            SceneObject& target = Values::ResolvePath(call.path, origin);
            if (const auto bound = call.Bind(target)) {
                bound.info->Call(bound.owner, given, origin);
            } else {
                target.SetActive(Values::FromArgument<bool>(given, 0, origin));
            }
        });
    }
}

void ListNeeds(const BoundEvent& event, const SceneObject& origin, Needs& needs) {
    for (const BoundEvent::Call& call : event.calls) {
        // Without an argument of its own, a call names nothing that could be listed.
        if (!call.argument) continue;
        try {
            const auto bound = call.Bind(Values::ResolvePath(call.path, origin));
            const Argument own(*call.argument);
            if (bound) bound.info->ListNeeds({&own, 1}, origin, needs);
        } catch (const DataError&) {
        }
    }
}

void BoundEvent::Verify(const SceneObject& origin) const {
    for (const Call& call : calls) {
        // This finds a wrong path or operation even for a call without an argument.
        const auto bound = call.Bind(Values::ResolvePath(call.path, origin));
        if (!bound || !call.argument) continue;
        const Argument own(*call.argument);
        bound.info->CheckArguments({&own, 1}, origin);
    }
}

}  // namespace Varnel
