#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "platform/base/maths.h"
#include "platform/base/ref.h"
#include "platform/scene/routine.h"

/// The type-erased side of a description. Components write theirs with Type<T> (type.h);
/// loading, copying, clips, messages, trees and scripts read it from here.
namespace Varnel {

class Checker;
class Component;
class Needs;
class Remap;
class SceneObject;
class TypeInfo;
struct XmlNode;

/// A described member as clips and scripts see it. Other kinds appear as their text: a name, a path, a list's length.
using Value = std::variant<bool, int, float, std::string, Vec2, Vec3, Color>;

std::string ValueText(const Value& value);

/// How the values of one C++ type are handled. Paths in text start at `origin`.
struct ValueKind {
    void (*parse)(void* value, std::string_view text, const SceneObject& origin);
    void (*read)(void* value, const XmlNode& node, const SceneObject& origin);
    void (*copy)(void* value, const void* source, const Remap& remap);
    Value (*get)(const void* value);
    void (*set)(void* value, const Value& from, const SceneObject& origin);
    /// Null unless the type is a described record.
    const TypeInfo& (*record)();
    /// Tells what the value can bring into play.
    void (*listNeeds)(const void* value, const SceneObject& origin, Needs& needs);
};

/// A data member that scenes set, copies take over and clips may key.
class SettingInfo {
public:
    SettingInfo(std::string_view settingName, const ValueKind& valueKind) : name(settingName), kind(valueKind) {}
    virtual ~SettingInfo() = default;
    virtual void* Address(void* owner) const = 0;

    const std::string_view name;
    const ValueKind& kind;
};

/// A run-time member or getter that scripts and tree leaves may read.
class ReadableInfo {
public:
    ReadableInfo(std::string_view readableName, bool yieldsBool) : name(readableName), isBool(yieldsBool) {}
    virtual ~ReadableInfo() = default;
    virtual Value Get(void* owner) const = 0;

    const std::string_view name;
    const bool isBool;
};

/// A borrowed argument of a message. Text is parsed into whatever the receiver takes.
class Argument {
public:
    template <class T>
    Argument(const T& borrowed) : type(&typeid(T)), value(&borrowed) {}

    template <class T>
    const T* As() const {
        return *type == typeid(T) ? static_cast<const T*>(value) : nullptr;
    }

private:
    const std::type_info* type;
    const void* value;
};

/// A method that can be called by name.
class OperationInfo {
public:
    enum class Returns { nothing, boolean, state, other };
    using Result = std::variant<std::monostate, bool, State>;

    OperationInfo(std::string_view operationName, size_t parameters, Returns result)
        : name(operationName), parameterCount(parameters), returns(result) {}
    virtual ~OperationInfo() = default;
    /// Spare arguments are ignored and missing ones are empty; one of the wrong type raises an error.
    virtual Result Call(void* owner, std::span<const Argument> arguments, const SceneObject& origin) const = 0;
    /// Raises the error that a call with these arguments would.
    virtual void CheckArguments(std::span<const Argument> arguments, const SceneObject& origin) const = 0;
    /// Tells what the arguments, as the call would take them, can bring into play. Raises the error that a call would.
    virtual void ListNeeds(std::span<const Argument> arguments, const SceneObject& origin, Needs& needs) const = 0;

    const std::string_view name;
    const size_t parameterCount;
    const Returns returns;
    /// Described by Type::Message: meant for messages and clips, so that the tree editor does not offer it.
    bool isMessageOnly = false;
};

/// A member together with the object it belongs to, which must outlive it.
template <class Info>
struct Bound {
    const Info* info = nullptr;
    void* owner = nullptr;

    explicit operator bool() const { return info != nullptr; }
};

/// What one class declares itself; the rest is in `base`.
class TypeInfo {
public:
    /// These search the bases too, the most derived class first. `owner` points at an object of this very type.
    Bound<SettingInfo> FindSetting(void* owner, std::string_view member) const;
    Bound<ReadableInfo> FindReadable(void* owner, std::string_view member) const;
    Bound<OperationInfo> FindOperation(void* owner, std::string_view member) const;

    /// Reads settings from the attributes and child elements of `node`; raises a DataError for an unknown one.
    void Read(void* owner, const XmlNode& node, const SceneObject& origin) const;
    void Copy(void* owner, const void* source, const Remap& remap) const;
    /// Tells what the settings, those of the bases too, can bring into play.
    void ListNeeds(const void* owner, const SceneObject& origin, Needs& needs) const;

    /// Empty for a class that is not registered.
    std::string_view name;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* owner) = nullptr;
    /// Null for a class that is not registered.
    std::unique_ptr<Component> (*create)() = nullptr;
    /// False for a base, or a component that only code makes.
    bool isPlaceable = true;
    std::vector<std::unique_ptr<SettingInfo>> settings;
    std::vector<std::unique_ptr<ReadableInfo>> readables;
    std::vector<std::unique_ptr<OperationInfo>> operations;
};

/// The components that scenes can name.
namespace Types {

void Register(const TypeInfo& type);
/// Null for an unknown name.
const TypeInfo* Find(std::string_view name);
/// Sorted by name.
std::vector<const TypeInfo*> All();

}  // namespace Types

/// A setting or readable of a live component, found by a name such as "color", "material.offset" or "enabled".
class Member {
public:
    static std::optional<Member> Find(Component& component, std::string_view dottedName);

    /// False once the component is destroyed.
    bool Exists() const { return component; }
    Value Get() const;
    /// Takes the member's own kind of value, or text. Raises a DataError for a readable.
    void Set(const Value& value) const;

private:
    Ref<Component> component;
    Bound<SettingInfo> setting;
    Bound<ReadableInfo> readable;
};

}  // namespace Varnel
