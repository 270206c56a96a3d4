#pragma once

#include <string_view>

namespace Varnel {

class Component;
class SceneObject;

/// Collects what `varnel-play --check` finds; see Component::OnCheck.
class Checker {
public:
    virtual void Fail(const Component& component, std::string_view problem) = 0;
    /// The hidden root of the scene that is being checked; null while a template is.
    virtual const SceneObject* SceneRoot() const { return nullptr; }

protected:
    ~Checker() = default;
};

}  // namespace Varnel
