/*
 * Builds documents that each strain an XML reader in one way. XmlFloods puts a root around
 * repeated pieces, through Repeated where the size limit decides the count and through Same where
 * the count is known beforehand. Two shapes have to be refused and carry a piece of the expected
 * error; the others have to read.
 */
#include "support/xml_floods.h"

#include <fmt/format.h>

#include <functional>

namespace Varnel {
namespace {

/// `head`, then the pieces from the first on, until the document would pass `bytes`, then `tail`.
std::string Repeated(std::string_view head, const std::function<std::string(size_t)>& piece, std::string_view tail,
                     size_t bytes) {
    std::string text(head);
    for (size_t number = 0;; ++number) {
        std::string next = piece(number);
        // The tail is counted before a piece goes in, so the text stays within `bytes` if head and
        // tail alone do. Pieces must not be empty, or the loop would not end.
        if (text.size() + next.size() + tail.size() > bytes) break;
        text += next;
    }
    return text += tail;
}

std::string Same(std::string_view piece, size_t count) {
    std::string text;
    text.reserve(piece.size() * count);
    for (size_t at = 0; at < count; ++at) text += piece;
    return text;
}

}  // namespace

std::vector<XmlFlood> XmlFloods(std::string_view root, std::string_view item, size_t bytes) {
    const std::string open = fmt::format("<{}>", root);
    const std::string close = fmt::format("</{}>", root);
    const auto each = [](std::string piece) { return [piece = std::move(piece)](size_t) { return piece; }; };
    // Chains of elements nested as deep as a document may go: the root and 127 more.
    constexpr size_t CHAIN = 127;
    const std::string chain = Same("<x>", CHAIN) + Same("</x>", CHAIN);
    // Unsigned: `bytes` has to exceed the two root tags by at least 10, or this or the `filling -
    // 8` below wraps round to a huge size.
    const size_t filling = bytes - open.size() - close.size() - 2;
    // One level costs 3 + 4 = 7 bytes, with the root tags on top. The expected failure needs more
    // than 127 levels, so `bytes` has to be at least 896.
    const size_t deepest = bytes / 7;

    const std::string start = fmt::format("<{}", root);
    const auto attribute = [](size_t number) { return fmt::format(" a{}=''", number); };
    const auto ownName = [](size_t number) { return fmt::format("<x{}/>", number); };

    std::vector<XmlFlood> floods;
    floods.push_back({"attributes", Repeated(start, attribute, "/>", bytes)});
    // The tail repeats the first name, so the clash comes after all the other attributes have been
    // read.
    floods.push_back(
        {"an attribute given twice, last", Repeated(start, attribute, " a0=''/>", bytes), "\"a0\" is given twice"});
    floods.push_back({"unknown elements", Repeated(open, each("<x/>"), close, bytes)});
    floods.push_back({"listed elements", Repeated(open, each(fmt::format("<{}/>", item)), close, bytes)});
    floods.push_back({"unknown elements, each with a name of its own", Repeated(open, ownName, close, bytes)});
    floods.push_back({"nesting to the bound, over and over", Repeated(open, each(chain), close, bytes)});
    floods.push_back(
        {"nesting past the bound", open + Same("<x>", deepest) + Same("</x>", deepest) + close, "nested too deep"});
    floods.push_back({"text", open + std::string(filling, 'a') + close});
    floods.push_back({"lines", open + std::string(filling, '\n') + close});
    // Each reference is 5 bytes long, and the hexadecimal one below 6, hence the divisors.
    floods.push_back({"entity references", open + Same("&amp;", filling / 5) + close});
    floods.push_back(
        {"character references in a value", fmt::format("<{} a='{}'/>", root, Same("&#x41;", filling / 6))});
    floods.push_back({"a long value", fmt::format("<{} a='{}'/>", root, std::string(filling - 8, 'a'))});
    floods.push_back({"a long attribute name", fmt::format("<{} {}=''/>", root, std::string(filling - 8, 'a'))});
    floods.push_back({"a long element name", fmt::format("{}<{}/>{}", open, std::string(filling - 8, 'a'), close)});
    floods.push_back({"comments", Repeated(open, each("<!---->"), close, bytes)});
    return floods;
}

}  // namespace Varnel
