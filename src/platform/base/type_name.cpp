/*
 * Demangles a type's name through the C++ ABI, and falls back to the mangled name when that fails.
 */
#include "platform/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Varnel {

std::string QualifiedNameOfType(const std::type_info& type) {
    // The demangler allocates its result with malloc, so it has to go back through free.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return demangled ? demangled.get() : type.name();
}

}  // namespace Varnel
