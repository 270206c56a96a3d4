#pragma once

#include <string>
#include <typeinfo>

namespace Varnel {

/// The type's name as it is written, with its namespaces.
std::string QualifiedNameOfType(const std::type_info& type);

}  // namespace Varnel
