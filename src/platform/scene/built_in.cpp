#include "platform/scene/built_in.h"

#include <fmt/core.h>

#include "platform/scene/component.h"

namespace Varnel {

bool IsBuiltIn(const Component& component) {
    const std::string name = NameOfType(typeid(component));
    // How the C++ ABI spells Varnel::name.
    return typeid(component).name() == fmt::format("N6Varnel{}{}E", name.size(), name);
}

}  // namespace Varnel
