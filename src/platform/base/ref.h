#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Varnel {

/// The base of whatever a Ref can point at.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    bool IsDestroyed() const { return generation == nullptr; }

protected:
    /// Makes every Ref read as none, ahead of the destructor.
    void Expire();

private:
    template <class T>
    friend class Ref;

    /// A counter that outlives this object and changes when it expires.
    uint64_t* generation;
};

/// For messages: the type's name as it is written, without its namespaces.
std::string NameOfType(const std::type_info& type);
[[noreturn]] void ThrowMissingReference(const std::type_info& type);

/// A weak reference: it reads as none once its target is destroyed. Whatever is kept beyond the current callback
/// is kept as a Ref. `T` is a Tracked class or an interface that one implements.
/// Going through an empty Ref raises an error, which ends the callback and is logged; test it where none is a real
/// case.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer) {
        const Tracked* tracked = nullptr;
        if constexpr (std::is_base_of_v<Tracked, T>) {
            tracked = pointer;
        } else {
            tracked = dynamic_cast<const Tracked*>(pointer);
        }
        if (!tracked || tracked->IsDestroyed()) return;
        generation = tracked->generation;
        expected = *generation;
    }
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other)
        : target(other.Get()), generation(other.generation), expected(other.expected) {}

    T* Get() const { return generation && *generation == expected ? target : nullptr; }
    /// Fetches the target, and what tells whether it is still there, into the caches ahead of use.
    void Prefetch() const {
        __builtin_prefetch(target);
        __builtin_prefetch(generation);
    }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* pointer = Get();
        if (!pointer) ThrowMissingReference(typeid(T*));
        return *pointer;
    }

    /// The same target as another type; none if it is not one.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Get());
    }

private:
    template <class Other>
    friend class Ref;

    T* target = nullptr;
    const uint64_t* generation = nullptr;
    uint64_t expected = 0;
};

/// The current implementer of an interface that an earlier folder declares and a later one fills.
/// The implementer assigns itself at creation; none means that this scene has none.
template <class Interface>
inline Ref<Interface> provider;

}  // namespace Varnel
