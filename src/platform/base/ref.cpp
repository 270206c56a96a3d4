/*
 * Lends each Tracked object a counter for its lifetime. A Ref remembers the count it saw and
 * expiry raises it, so the Ref stays empty even after the counter passes to another object.
 */
#include "platform/base/ref.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/type_name.h"

namespace Varnel {
namespace {

/// Counters are reused but never freed, so a stale Ref can always read its own.
struct Generations {
    // A deque, since growing at the end leaves the addresses of earlier counters valid.
    std::deque<uint64_t> all;
    std::vector<uint64_t*> unused;
};

Generations& TheGenerations() {
    static Generations generations;
    return generations;
}

}  // namespace

Tracked::Tracked() {
    Generations& generations = TheGenerations();
    if (generations.unused.empty()) generations.unused.push_back(&generations.all.emplace_back());
    generation = generations.unused.back();
    generations.unused.pop_back();
}

Tracked::~Tracked() { Expire(); }

void Tracked::Expire() {
    // Already expired: the destructor also comes here after an early call, and the counter must go
    // back only once.
    if (!generation) return;
    ++*generation;
    TheGenerations().unused.push_back(generation);
    generation = nullptr;
}

std::string NameOfType(const std::type_info& type) {
    const std::string name = QualifiedNameOfType(type);
    // Searches only ahead of template arguments: "A::B<C::D>" gives "B<C::D>".
    const size_t scopeEnd = name.rfind("::", name.find('<'));
    return scopeEnd == name.npos ? name : name.substr(scopeEnd + 2);
}

void ThrowMissingReference(const std::type_info& type) {
    throw std::runtime_error("missing reference: " + NameOfType(type));
}

}  // namespace Varnel
