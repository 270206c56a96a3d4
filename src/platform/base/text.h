#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/maths.h"

namespace Varnel {

/// Text or data that does not say what it should.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string_view Trim(std::string_view text);
/// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

/// Parse reads a value, whatever the locale, or raises a DataError. ToText writes the shortest text that reads back
/// the same. A type with both can be a setting, a member of a stored document and a value in a clip or script.
void Parse(std::string_view text, bool& value);
void Parse(std::string_view text, int& value);
/// Refuses a negative number, and reads one beyond an int as the largest.
void Parse(std::string_view text, Count& value);
/// Refuses NaN and infinities.
void Parse(std::string_view text, float& value);
void Parse(std::string_view text, std::string& value);
/// "x y"
void Parse(std::string_view text, Vec2& value);
/// "x y z", or "x y", which leaves z as it is.
void Parse(std::string_view text, Vec3& value);
/// Degrees: "z" or "x y z".
void Parse(std::string_view text, Quat& value);
void Parse(std::string_view text, Color& value);
/// "x y width height"
void Parse(std::string_view text, Rect& value);

std::string ToText(bool value);
std::string ToText(int value);
/// A count below zero as 0, the least that Parse takes.
std::string ToText(Count value);
std::string ToText(float value);
std::string ToText(const std::string& value);
std::string ToText(Vec2 value);
std::string ToText(Vec3 value);
std::string ToText(Quat value);
std::string ToText(Color value);
std::string ToText(Rect value);
/// Keeps pointers and references from passing as a bool.
std::string ToText(const void*) = delete;

/// The names and values of an enumeration, read from the text of its declaration.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);
    const std::vector<Entry>& Entries() const { return entries; }
    /// Raises a DataError for an unknown name.
    int ValueOf(std::string_view name) const;
    /// The number itself for a value without a name.
    std::string NameOf(int value) const;

private:
    std::vector<Entry> entries;
};

/// Declares an `enum class` whose values are read and written by name: VARNEL_ENUM(Side, left = -1, right = 1);
#define VARNEL_ENUM(Name, ...) VARNEL_ENUM_WITH(inline, Name, __VA_ARGS__)
/// The same inside a class.
#define VARNEL_MEMBER_ENUM(Name, ...) VARNEL_ENUM_WITH(friend, Name, __VA_ARGS__)
#define VARNEL_ENUM_WITH(linkage, Name, ...)                                \
    enum class Name;                                                        \
    linkage std::string_view EnumDeclaration(Name) { return #__VA_ARGS__; } \
    enum class Name { __VA_ARGS__ }

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumDeclaration(value);
};

template <NamedEnum E>
const EnumTable& TableOf() {
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
}

/// Every value, in the order of declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : TableOf<E>().Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

template <NamedEnum E>
void Parse(std::string_view text, E& value) {
    value = static_cast<E>(TableOf<E>().ValueOf(Trim(text)));
}

template <NamedEnum E>
std::string ToText(E value) {
    return TableOf<E>().NameOf(static_cast<int>(value));
}

template <class T>
concept TextValue = requires(std::string_view text, T value) {
    Parse(text, value);
    ToText(value);
};

/// Raises a DataError when the text is not a T.
template <TextValue T>
T Parsed(std::string_view text) {
    T value{};
    Parse(text, value);
    return value;
}

/// Leaves `value` alone and answers false when the text is not a T.
template <TextValue T>
bool TryParse(std::string_view text, T& value) {
    try {
        value = Parsed<T>(text);
        return true;
    } catch (const DataError&) {
        return false;
    }
}

}  // namespace Varnel
