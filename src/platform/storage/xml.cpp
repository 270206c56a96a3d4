/*
 * Converts between XML text and trees of XmlNode, with pugixml doing the parsing and printing.
 * ParseXml gives the text to a Reader, which copies it, parses the copy in place and builds the
 * tree by recursion, giving each element and attribute the file and line it came from. Broken
 * rules end in XmlPlace::Fail, which throws with that place. WriteXml goes the other way through
 * Append, and both it and EscapeXml pass values through XmlCharacters, which drops what XML cannot
 * hold.
 */
#include "platform/storage/xml.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <set>
#include <sstream>
#include <unordered_set>

namespace Varnel {
namespace {

// Bounds the recursion of Reader::Read, and so the stack that a document can take. The root is at
// depth 1, so 128 levels pass and the next one fails.
constexpr int MAX_DEPTH = 128;
constexpr size_t FEW_ATTRIBUTES = 8;

/// Places are copied freely, so they share file names that last as long as the program.
std::string_view Interned(std::string_view file) {
    // The nodes of a std::set stay where they are when others are added, so the views handed out
    // remain valid.
    static std::set<std::string, std::less<>> names;
    return *names.emplace(file).first;
}

/// Parses in place, so that the address of a name tells its line.
class Reader {
public:
    // The line ends are gathered before the parsing, which overwrites parts of the buffer. They
    // come out in rising order, as the search in PlaceAt needs.
    Reader(std::string_view text, std::string_view fileName) : buffer(text), file(Interned(fileName)) {
        for (size_t at = 0; (at = buffer.find('\n', at)) != buffer.npos; ++at) lineEnds.push_back(at);
    }

    XmlNode ReadRoot() {
        pugi::xml_document document;
        // The names and values that pugixml gives from here on point into `buffer`, so it must not
        // be resized or reassigned until the tree is built. Naming the encoding keeps pugixml from
        // guessing one and converting the text into another buffer, where PlaceOf could not
        // measure.
        const auto result =
            document.load_buffer_inplace(buffer.data(), buffer.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) PlaceAt(static_cast<size_t>(result.offset)).Fail(result.description());
        const pugi::xml_node root = document.document_element();
        if (const auto second = root.next_sibling(); second.type() == pugi::node_element) {
            PlaceOf(second.name()).Fail("a second root element");
        }
        return Read(root, 1);
    }

private:
    XmlNode Read(pugi::xml_node element, int depth) const {
        XmlNode node{.name = element.name(), .place = PlaceOf(element.name())};
        if (depth > MAX_DEPTH) node.place.Fail("elements are nested too deep");
        const auto attributes = element.attributes();
        const auto count = static_cast<size_t>(std::distance(attributes.begin(), attributes.end()));
        node.attributes.reserve(count);
        // Beyond a few, names are looked up in a set, so that even an element with a great many is read in linear
        // time. They lie in the parsed buffer, which outlives the reading.
        std::unordered_set<std::string_view> names;
        if (count > FEW_ATTRIBUTES) names.reserve(count);
        for (const pugi::xml_attribute attribute : attributes) {
            const XmlPlace place = PlaceOf(attribute.name());
            // With up to eight attributes the ones already in `node` are searched instead, so this
            // test has to come before the push_back below.
            const bool isRepeated = count > FEW_ATTRIBUTES ? !names.emplace(attribute.name()).second
                                                           : node.Attribute(attribute.name()) != nullptr;
            if (isRepeated) place.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
            node.attributes.push_back({attribute.name(), attribute.value(), place});
        }
        // Made to measure, as a list grown by doubling gives its memory back and takes more each time.
        node.children.reserve(
            static_cast<size_t>(std::ranges::count(element.children(), pugi::node_element, &pugi::xml_node::type)));
        for (const pugi::xml_node child : element.children()) {
            if (child.type() == pugi::node_element) {
                node.children.push_back(Read(child, depth + 1));
            } else {
                // Text around child elements is joined into one string: "x", a child and "y" give
                // "xy", and where the child stood is not kept.
                node.text += child.value();
            }
        }
        return node;
    }

    // `name` must point into `buffer`, as the difference is meaningless for any other string.
    XmlPlace PlaceOf(const char* name) const { return PlaceAt(static_cast<size_t>(name - buffer.data())); }

    XmlPlace PlaceAt(size_t offset) const {
        return {file, static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin()) + 1};
    }

    std::string buffer;
    std::string_view file;
    std::vector<size_t> lineEnds;
};

/// The Char production of XML 1.0.
bool IsXmlCharacter(char32_t code) {
    return code == '\t' || code == '\n' || code == '\r' || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

/// The length of the UTF-8 sequence that starts with `lead`, or 0 for a byte that starts none.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only begin overlong forms of codes below 0x80, and leads from 0xF5 on
    // would pass 0x10FFFF.
    if (lead >= 0xC2 && lead < 0xE0) return 2;
    if (lead >= 0xE0 && lead < 0xF0) return 3;
    if (lead >= 0xF0 && lead < 0xF5) return 4;
    return 0;
}

void Append(pugi::xml_node parent, const XmlNode& node) {
    pugi::xml_node element = parent.append_child(node.name.c_str());
    for (const XmlAttribute& attribute : node.attributes) {
        element.append_attribute(attribute.name.c_str()) = XmlCharacters(attribute.value).c_str();
    }
    if (!node.text.empty()) element.text() = XmlCharacters(node.text).c_str();
    for (const XmlNode& child : node.children) Append(element, child);
}

}  // namespace

void XmlPlace::Fail(std::string_view reason) const { throw PlacedError(fmt::format("{}:{}: {}", file, line, reason)); }

const XmlAttribute* XmlNode::Attribute(std::string_view attributeName) const {
    const auto found = std::ranges::find(attributes, attributeName, &XmlAttribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

const XmlNode* XmlNode::Child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlNode::name);
    return found == children.end() ? nullptr : &*found;
}

// A new attribute takes the place of its element, while a replaced one keeps its own place and its
// position in the list. Returning the node lets calls be chained.
XmlNode& XmlNode::Set(std::string_view attributeName, std::string value) {
    const auto found = std::ranges::find(attributes, attributeName, &XmlAttribute::name);
    if (found == attributes.end()) {
        attributes.push_back({std::string(attributeName), std::move(value), place});
    } else {
        found->value = std::move(value);
    }
    return *this;
}

// Gives the child, not this node as Set does. The reference holds until `children` next grows, for
// the vector may then move its elements.
XmlNode& XmlNode::Add(std::string_view childName) {
    children.push_back({.name = std::string(childName), .place = place});
    return children.back();
}

XmlNode ParseXml(std::string_view text, std::string_view file) { return Reader(text, file).ReadRoot(); }

std::string WriteXml(const XmlNode& root) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    Append(document, root);
    std::ostringstream text;
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return text.str();
}

std::string EscapeXml(std::string_view text) {
    std::string escaped;
    // Each character is looked at once, so the "&" of an escape just added is not escaped again:
    // "a<b" becomes "a&lt;b".
    for (const char c : XmlCharacters(text)) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string XmlCharacters(std::string_view text) {
    // The smallest code that a sequence of each length may give: a longer one for a smaller code is not UTF-8.
    static constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    std::string kept;
    kept.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const size_t length = SequenceLength(static_cast<unsigned char>(text[at]));
        // A byte that starts no sequence, or one cut off by the end of the text, is dropped alone,
        // and the search goes on at the next byte.
        if (length == 0 || at + length > text.size()) {
            ++at;
            continue;
        }
        // The mask leaves the payload of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
        // The bytes E2 82 AC give 0x2, then 0x82, then 0x20AC.
        char32_t code = length == 1 ? text[at] : static_cast<unsigned char>(text[at]) & (0x7F >> length);
        size_t next = at + 1;
        for (; next < at + length && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80; ++next) {
            code = code << 6 | (static_cast<unsigned char>(text[next]) & 0x3F);
        }
        if (next == at + length && code >= SMALLEST[length] && IsXmlCharacter(code)) kept.append(text, at, length);
        // After a broken sequence this is the byte that did not fit, so it is judged afresh: of E2
        // 82 41 the first two are dropped and "A" is kept.
        at = next;
    }
    return kept;
}

}  // namespace Varnel
