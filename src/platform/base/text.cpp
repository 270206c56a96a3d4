/*
 * Turns text into values and back. The numeric Parse overloads go through one strict reader that
 * must use up the whole text, and the vector, rotation, colour and rectangle ones split their text
 * into floats first and then check how many they got. Whatever does not fit ends in Refuse, which
 * throws a DataError quoting the text. EnumTable does the same for enumerations, with a list of
 * names and values that it reads from the declaration.
 */
#include "platform/base/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace Varnel {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";

[[noreturn]] void Refuse(std::string_view text, std::string_view expected) {
    throw DataError(fmt::format("\"{}\" is not {}", text, expected));
}

/// What from_chars makes of the whole text: no error, or why not.
template <class Number, class... Base>
std::errc ReadWholeNumber(std::string_view text, Number& value, Base... base) {
    text = Trim(text);
    // from_chars takes no leading plus, so one is dropped here. "+-5" keeps its plus and is
    // refused, where dropping it would let it pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    // Anything left over makes the text invalid, so "12px" is not 12. A number too large still has
    // all its digits consumed, which lets result_out_of_range through for Count to tell apart.
    return end == text.data() + text.size() ? error : std::errc::invalid_argument;
}

template <class Number, class... Base>
bool ReadNumber(std::string_view text, Number& value, Base... base) {
    return ReadWholeNumber(text, value, base...) == std::errc();
}

std::vector<float> ReadFloats(std::string_view text) {
    std::vector<float> numbers;
    // A bad word is refused by itself, so the error quotes that word and not the whole text.
    for (std::string_view word : Split(text, BLANKS)) numbers.push_back(Parsed<float>(word));
    return numbers;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(BLANKS);
    // The result is a view into the caller's text and lives no longer than that does.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start < text.size();) {
        // Without a further separator the search gives npos, which min turns into the end of the
        // text, so the last piece is kept. "a, ,b" split at commas gives "a" and "b".
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (const auto piece = Trim(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

void Parse(std::string_view text, bool& value) {
    text = Trim(text);
    if (text != "true" && text != "1" && text != "false" && text != "0") Refuse(text, "true or false");
    value = text == "true" || text == "1";
}

void Parse(std::string_view text, int& value) {
    if (!ReadNumber(text, value)) Refuse(text, "a whole number");
}

void Parse(std::string_view text, Count& value) {
    int number = 0;
    const std::errc error = ReadWholeNumber(text, number);
    // An out-of-range error leaves `number` at 0, so the sign has to be read from the text:
    // "99999999999" becomes 2147483647, while "-99999999999" is refused.
    if (error == std::errc::result_out_of_range && !Trim(text).starts_with('-')) {
        number = std::numeric_limits<int>::max();
    } else if (error != std::errc() || number < 0) {
        Refuse(text, "a whole number of zero or more");
    }
    value = number;
}

void Parse(std::string_view text, float& value) {
    // from_chars accepts "inf" and "nan" as floats, hence the second test.
    if (!ReadNumber(text, value) || !std::isfinite(value)) Refuse(text, "a number");
}

// Taken as it stands, with the blanks around it.
void Parse(std::string_view text, std::string& value) { value = text; }

void Parse(std::string_view text, Vec2& value) {
    const auto numbers = ReadFloats(text);
    if (numbers.size() != 2) Refuse(text, "\"x y\"");
    value = {numbers[0], numbers[1]};
}

void Parse(std::string_view text, Vec3& value) {
    const auto numbers = ReadFloats(text);
    if (numbers.size() != 2 && numbers.size() != 3) Refuse(text, R"("x y" or "x y z")");
    value = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : value.z};
}

void Parse(std::string_view text, Quat& value) {
    const auto numbers = ReadFloats(text);
    if (numbers.size() != 1 && numbers.size() != 3) Refuse(text, "one or three angles");
    // A single angle turns about z, the usual case in the plane; three are x, y and z for Euler.
    value = numbers.size() == 1 ? RotationZ(numbers[0]) : Euler({numbers[0], numbers[1], numbers[2]});
}

void Parse(std::string_view text, Color& value) {
    text = Trim(text);
    std::vector<float> channels;
    if (text.starts_with('#')) {
        for (size_t at = 1; at < text.size(); at += 2) {
            unsigned channel = 0;
            // Two hex digits make a channel: "#ff8000" gives 1, 128/255 and 0, with alpha 1. An
            // odd digit at the end is refused, as in "#fff", where the second pair is cut short.
            if (at + 2 > text.size() || !ReadNumber(text.substr(at, 2), channel, 16)) Refuse(text, "a colour");
            channels.push_back(static_cast<float>(channel) / 255);
        }
    } else {
        channels = ReadFloats(text);
    }
    // Also catches a lone "#", which yields no channels.
    if (channels.size() != 3 && channels.size() != 4) Refuse(text, "a colour");
    value = {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1};
}

void Parse(std::string_view text, Rect& value) {
    const auto numbers = ReadFloats(text);
    if (numbers.size() != 4) Refuse(text, "\"x y width height\"");
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::string ToText(bool value) { return value ? "true" : "false"; }
std::string ToText(int value) { return std::to_string(value); }
std::string ToText(Count value) { return ToText(std::max(value.value, 0)); }
std::string ToText(float value) { return fmt::format("{}", value); }
std::string ToText(const std::string& value) { return value; }
std::string ToText(Vec2 value) { return fmt::format("{} {}", value.x, value.y); }
std::string ToText(Vec3 value) { return fmt::format("{} {} {}", value.x, value.y, value.z); }
// Written as three angles in degrees, the form that Parse hands to Euler.
std::string ToText(Quat value) { return ToText(EulerAngles(value)); }
std::string ToText(Color value) { return fmt::format("{} {} {} {}", value.r, value.g, value.b, value.a); }
std::string ToText(Rect value) { return fmt::format("{} {} {} {}", value.x, value.y, value.width, value.height); }

// Entries are views into `declaration`, so its text must outlive the table; the string literal
// that VARNEL_ENUM returns does.
EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (std::string_view enumerator : Split(declaration, ",")) {
        const auto sides = Split(enumerator, "=");
        // Counts on from an explicit value as the language does: "a, b = 5, c" gives 0, 5 and 6.
        // The value must be a plain decimal number, since an expression or another enumerator's
        // name raises a DataError.
        if (sides.size() == 2) next = Parsed<int>(sides[1]);
        entries.push_back({sides[0], next++});
    }
}

int EnumTable::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    if (found == entries.end()) Refuse(name, fmt::format("a name from {} to {}", entries[0].name, entries.back().name));
    return found->value;
}

std::string EnumTable::NameOf(int value) const {
    // When two names share a value, the one declared first is given.
    const auto found = std::ranges::find(entries, value, &Entry::value);
    return found == entries.end() ? ToText(value) : std::string(found->name);
}

}  // namespace Varnel
