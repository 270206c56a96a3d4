#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include "platform/scene/value_kinds.h"

namespace Varnel {

/// Takes the one description of a component or of a record among its settings:
///
///     static void Describe(Type<Gate>& type) {
///         type.Base<Device>().Setting("speed", &Gate::speed).Readable("isOpen", &Gate::IsOpen);
///     }
///
/// A class without a Describe of its own has that of its base. Names are string literals.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& described) : info(described) {}

    /// Takes over all that the base class describes.
    template <class B>
    Type& Base() {
        info.base = &TypeOf<B>();
        info.toBase = [](void* owner) -> void* { return static_cast<B*>(static_cast<T*>(owner)); };
        return *this;
    }

    /// Marks a class that no scene needs to use: a base, or a component that only code makes.
    Type& NotPlaced() {
        info.isPlaceable = false;
        return *this;
    }

    template <class M, class Owner>
    Type& Setting(std::string_view name, M Owner::*member) {
        info.settings.emplace_back(new MemberSetting<M>(name, member));
        return *this;
    }

    /// `reader` is a data member, a method without parameters, or a function of a T.
    template <class Reader>
    Type& Readable(std::string_view name, Reader reader) {
        info.readables.emplace_back(new MemberReadable<Reader>(name, reader));
        return *this;
    }

    /// Parameters are taken by value or const reference; an object is taken as a Ref. A method that returns a
    /// Routine is started on the component.
    template <class R, class Owner, class... Params>
    Type& Operation(std::string_view name, R (Owner::*method)(Params...)) {
        info.operations.emplace_back(new Method<decltype(method), R, std::decay_t<Params>...>(name, method));
        return *this;
    }

    template <class R, class Owner, class... Params>
    Type& Operation(std::string_view name, R (Owner::*method)(Params...) const) {
        info.operations.emplace_back(new Method<decltype(method), R, std::decay_t<Params>...>(name, method));
        return *this;
    }

    /// An operation that only messages and clips are meant to call, such as the answer to a pool's message.
    template <class Pointer>
    Type& Message(std::string_view name, Pointer method) {
        Operation(name, method);
        info.operations.back()->isMessageOnly = true;
        return *this;
    }

private:
    template <class M>
    struct MemberSetting final : SettingInfo {
        MemberSetting(std::string_view memberName, M T::*pointer)
            : SettingInfo(memberName, Values::KIND<M>), member(pointer) {}
        void* Address(void* owner) const override { return &(static_cast<T*>(owner)->*member); }

        M T::*member;
    };

    template <class Reader>
    struct MemberReadable final : ReadableInfo {
        MemberReadable(std::string_view memberName, Reader given)
            : ReadableInfo(memberName, std::is_same_v<std::decay_t<std::invoke_result_t<Reader, T&>>, bool>),
              reader(given) {}
        Value Get(void* owner) const override { return Values::ToValue(std::invoke(reader, *static_cast<T*>(owner))); }

        Reader reader;
    };

    template <class Pointer, class R, class... Params>
    struct Method final : OperationInfo {
        static constexpr Returns RETURNS = std::is_void_v<R>          ? Returns::nothing
                                           : std::is_same_v<R, bool>  ? Returns::boolean
                                           : std::is_same_v<R, State> ? Returns::state
                                                                      : Returns::other;

        Method(std::string_view methodName, Pointer pointer)
            : OperationInfo(methodName, sizeof...(Params), RETURNS), method(pointer) {}

        Result Call(void* owner, std::span<const Argument> arguments, const SceneObject& origin) const override {
            T& target = *static_cast<T*>(owner);
            const auto call = [&target, pointer = method](Params&&... values) {
                return (target.*pointer)(std::move(values)...);
            };
            if constexpr (RETURNS == Returns::boolean || RETURNS == Returns::state) {
                return std::apply(call, Convert(arguments, origin));
            } else if constexpr (std::is_same_v<R, Routine>) {
                target.Start(std::apply(call, Convert(arguments, origin)));
            } else {
                std::apply(call, Convert(arguments, origin));
            }
            return {};
        }

        void CheckArguments(std::span<const Argument> arguments, const SceneObject& origin) const override {
            Convert(arguments, origin);
        }

        void ListNeeds(std::span<const Argument> arguments, const SceneObject& origin, Needs& needs) const override {
            std::apply([&](const auto&... values) { (Values::ListNeedsOf(values, origin, needs), ...); },
                       Convert(arguments, origin));
        }

        static std::tuple<Params...> Convert([[maybe_unused]] std::span<const Argument> arguments,
                                             [[maybe_unused]] const SceneObject& origin) {
            [[maybe_unused]] size_t index = 0;
            return {Values::FromArgument<Params>(arguments, index++, origin)...};
        }

        Pointer method;
    };

    TypeInfo& info;
};

namespace Detail {

template <class T, class Declarer>
TypeInfo BuildDescription(void (*describe)(Type<Declarer>&)) {
    TypeInfo info;
    Type<T> type(info);
    if constexpr (std::is_same_v<T, Declarer>) {
        describe(type);
    } else {
        type.template Base<Declarer>();
    }
    return info;
}

template <class T>
TypeInfo& DescriptionOf() {
    static TypeInfo info = BuildDescription<T>(&T::Describe);
    return info;
}

template <class T>
bool Register(std::string_view name) {
    TypeInfo& info = DescriptionOf<T>();
    info.name = name;
    if constexpr (std::is_abstract_v<T>) {
        info.isPlaceable = false;
    } else {
        info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    Types::Register(info);
    return true;
}

}  // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
    return Detail::DescriptionOf<T>();
}

/// Lets scenes, clips and scripts name a component. It stands in the component's source file, inside its namespace.
#define VARNEL_REGISTER(Class) static const bool IS_REGISTERED_##Class = ::Varnel::Detail::Register<Class>(#Class)

}  // namespace Varnel
