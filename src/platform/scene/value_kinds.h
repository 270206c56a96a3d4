#pragma once

#include <optional>
#include <vector>

#include "platform/base/text.h"
#include "platform/scene/needs.h"
#include "platform/scene/scene.h"
#include "platform/storage/xml.h"

/// What a setting can be: a value with Parse and ToText, a Ref, a Template, a record with its own Describe,
/// or an optional or vector of those.
namespace Varnel {

template <class T>
class Type;

template <class T>
const TypeInfo& TypeOf();

/// Maps the objects and components of a tree to their copies.
class Remap {
public:
    /// Anything outside the tree maps to itself.
    virtual Tracked* CopyOf(Tracked* original) const = 0;

protected:
    ~Remap() = default;
};

namespace Values {

template <class T, template <class...> class Wrapper>
inline constexpr bool IS = false;
template <class... Args, template <class...> class Wrapper>
inline constexpr bool IS<Wrapper<Args...>, Wrapper> = true;

template <class T>
concept Record = requires {
    &T::Describe;
};
template <class T>
concept Reference = IS<T, Ref>;
template <class T>
concept List = IS<T, std::vector>;
template <class T>
concept Optional = IS<T, std::optional>;
template <class T>
concept Plain = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> ||
    std::same_as<T, std::string> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Color>;

/// These raise a DataError when there is no such object.
SceneObject& ResolvePath(std::string_view path, const SceneObject& origin);
Template ResolveTemplate(std::string_view text, const SceneObject& origin);
[[noreturn]] void RefuseComponent(std::string_view path, const std::type_info& type);
[[noreturn]] void RefuseText(std::string_view text);
/// The `value` attribute of an element, or else its text.
std::string_view ElementText(const XmlNode& node);
/// The children of a list's element, which must all be <item>s.
const std::vector<XmlNode>& ListItems(const XmlNode& node);
std::string PathOf(const Tracked* target);

/// A value whose text means something only in its tree, such as a list of calls, and that checks itself there.
template <class T>
concept Verified = requires(const T& value, const SceneObject& origin) {
    value.Verify(origin);
};

/// A list's text holds its items between commas. The empty text is no reference and no optional.
template <class T>
void FromText(T& value, std::string_view text, const SceneObject& origin) {
    if constexpr (Reference<T>) {
        using Target = std::remove_pointer_t<decltype(value.Get())>;
        value = text.empty() ? T() : T(ResolvePath(text, origin).Get<Target>());
        if (!value && !text.empty()) RefuseComponent(text, typeid(Target));
    } else if constexpr (std::same_as<T, Template>) {
        value = ResolveTemplate(text, origin);
    } else if constexpr (Optional<T>) {
        value.reset();
        if (!text.empty()) FromText(value.emplace(), text, origin);
    } else if constexpr (List<T>) {
        value.clear();
        for (std::string_view itemText : Split(text, ",")) {
            typename T::value_type item{};
            FromText(item, itemText, origin);
            value.push_back(std::move(item));
        }
    } else if constexpr (TextValue<T>) {
        Parse(text, value);
        if constexpr (Verified<T>) value.Verify(origin);
    } else {
        RefuseText(text);
    }
}

template <class T>
void FromXml(T& value, const XmlNode& node, const SceneObject& origin) {
    if constexpr (Record<T>) {
        TypeOf<T>().Read(&value, node, origin);
    } else if constexpr (Optional<T>) {
        FromXml(value.emplace(), node, origin);
    } else if constexpr (List<T>) {
        value.clear();
        for (const XmlNode& itemNode : ListItems(node)) {
            typename T::value_type item{};
            FromXml(item, itemNode, origin);
            value.push_back(std::move(item));
        }
    } else {
        node.place.Blame([&] { FromText(value, ElementText(node), origin); });
    }
}

template <class T>
void Copy(T& value, const T& source, const Remap& remap) {
    if constexpr (Reference<T>) {
        value = dynamic_cast<decltype(value.Get())>(remap.CopyOf(dynamic_cast<Tracked*>(source.Get())));
    } else if constexpr (std::same_as<T, Template>) {
        value = Ref(static_cast<SceneObject*>(remap.CopyOf(source.Original())));
    } else if constexpr (Record<T>) {
        TypeOf<T>().Copy(&value, &source, remap);
    } else if constexpr (Optional<T>) {
        value.reset();
        if (source) Copy(value.emplace(), *source, remap);
    } else if constexpr (List<T> && !std::same_as<T, std::vector<bool>>) {
        value.resize(source.size());
        for (size_t i = 0; i < source.size(); ++i) Copy(value[i], source[i], remap);
    } else {
        static_assert(TextValue<T> || List<T>, "a setting needs Parse and ToText, or a static Describe");
        value = source;
    }
}

template <class T>
Value ToValue(const T& value) {
    if constexpr (Plain<T>) {
        return value;
    } else if constexpr (Reference<T>) {
        return PathOf(dynamic_cast<const Tracked*>(value.Get()));
    } else if constexpr (std::same_as<T, Template>) {
        return PathOf(value.Original());
    } else if constexpr (Optional<T>) {
        return value ? ToValue(*value) : Value(std::string());
    } else if constexpr (List<T>) {
        return static_cast<int>(value.size());
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        return std::string(value);
    } else if constexpr (Record<T>) {
        return std::string();
    } else {
        return ToText(value);
    }
}

template <class T>
void FromValue(T& value, const Value& from, const SceneObject& origin) {
    if constexpr (Plain<T>) {
        if (const T* same = std::get_if<T>(&from)) {
            value = *same;
            return;
        }
    }
    FromText(value, ValueText(from), origin);
}

/// A kind of its own may tell its needs by a ListNeeds(value, needs) beside it, or by ListNeeds(value, origin, needs)
/// where it means something only in its tree.
template <class T>
concept HasOwnNeeds = requires(const T& value, Needs& needs) {
    ListNeeds(value, needs);
};
template <class T>
concept HasNeedsInTree = requires(const T& value, const SceneObject& origin, Needs& needs) {
    ListNeeds(value, origin, needs);
};

template <class T>
void ListNeedsOf(const T& value, const SceneObject& origin, Needs& needs) {
    if constexpr (Needed<T>) {
        needs.Add(value);
    } else if constexpr (HasOwnNeeds<T>) {
        ListNeeds(value, needs);
    } else if constexpr (HasNeedsInTree<T>) {
        ListNeeds(value, origin, needs);
    } else if constexpr (Record<T>) {
        TypeOf<T>().ListNeeds(&value, origin, needs);
    } else if constexpr (Optional<T>) {
        if (value) ListNeedsOf(*value, origin, needs);
    } else if constexpr (List<T> && !std::same_as<T, std::vector<bool>>) {
        for (const auto& item : value) ListNeedsOf(item, origin, needs);
    }
}

template <class T>
constexpr auto RecordOf() {
    const TypeInfo& (*record)() = nullptr;
    if constexpr (Record<T>) record = &TypeOf<T>;
    return record;
}

template <class T>
inline constexpr ValueKind KIND{
    [](void* v, std::string_view text, const SceneObject& origin) { FromText(*static_cast<T*>(v), text, origin); },
    [](void* v, const XmlNode& node, const SceneObject& origin) { FromXml(*static_cast<T*>(v), node, origin); },
    [](void* v, const void* from, const Remap& remap) {
        Copy(*static_cast<T*>(v), *static_cast<const T*>(from), remap);
    },
    [](const void* v) { return ToValue(*static_cast<const T*>(v)); },
    [](void* v, const Value& from, const SceneObject& origin) { FromValue(*static_cast<T*>(v), from, origin); },
    RecordOf<T>(),
    [](const void* v, const SceneObject& origin, Needs& needs) {
        ListNeedsOf(*static_cast<const T*>(v), origin, needs);
    },
};

[[noreturn]] void RefuseArgument(const std::type_info& expected);

/// The argument at `index` as a T: itself, parsed from text, or empty when there is none.
template <class T>
T FromArgument(std::span<const Argument> arguments, size_t index, const SceneObject& origin) {
    T value{};
    if (index >= arguments.size()) return value;
    const Argument& argument = arguments[index];
    if (const T* same = argument.As<T>()) return *same;
    if constexpr (Optional<T>) {
        if (const auto* inner = argument.As<typename T::value_type>()) return *inner;
    }
    const auto* text = argument.As<std::string>();
    if (!text) RefuseArgument(typeid(T));
    FromText(value, *text, origin);
    return value;
}

}  // namespace Values
}  // namespace Varnel
