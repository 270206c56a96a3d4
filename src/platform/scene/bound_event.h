#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace Varnel {

/// An ordered list of calls that a scene binds by name:
///
///     onClick="/menu:ShowMenu(../options); ./tick:SetActive(true); :Animator.Play(pulse)"
///
/// A call is PATH:OPERATION or PATH:COMPONENT.OPERATION, with an optional argument. Paths, also in the argument, start
/// at the object that raises the event. A call reaches inactive objects too, and every object answers SetActive.
class BoundEvent {
public:
    bool IsEmpty() const { return calls.empty(); }

    /// A call without an argument of its own is given the event's. One that fails is logged, and the rest go on.
    template <class... Args>
    void Raise(const Component& sender, const Args&... arguments) const {
        RaiseWith(sender, std::initializer_list<Argument>{Argument(arguments)...});
    }

    /// Raises a DataError for the first call that would fail, raised from `origin`. A setting's calls are checked so
    /// when it is read, once the tree around them is there.
    void Verify(const SceneObject& origin) const;

    /// What the arguments of the calls can bring into play, raised from `origin`. A call that would fail is passed
    /// over.
    friend void ListNeeds(const BoundEvent& event, const SceneObject& origin, Needs& needs);
    friend void Parse(std::string_view text, BoundEvent& event);
    friend std::string ToText(const BoundEvent& event);

private:
    struct Call {
        std::string path;
        std::string component;
        std::string operation;
        std::optional<std::string> argument;

        /// An empty answer stands for the object's SetActive. Raises a DataError when nothing answers.
        Bound<OperationInfo> Bind(SceneObject& target) const;
    };

    void RaiseWith(const Component& sender, std::span<const Argument> arguments) const;

    std::string source;
    std::vector<Call> calls;
};

void ListNeeds(const BoundEvent& event, const SceneObject& origin, Needs& needs);

}  // namespace Varnel
