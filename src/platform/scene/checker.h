#pragma once

#include <string_view>

namespace Varnel {

class Component;

/// Collects what `varnel-play --check` finds; see Component::OnCheck.
class Checker {
public:
    virtual void Fail(const Component& component, std::string_view problem) = 0;

protected:
    ~Checker() = default;
};

}  // namespace Varnel
