#pragma once

namespace Varnel {

class Component;

/// True for the engine's own components, which are those declared directly in its namespace.
bool IsBuiltIn(const Component& component);

}  // namespace Varnel
