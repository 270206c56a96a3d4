#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/text.h"

namespace Varnel {

/// Where something stands in a packaged file, for error messages.
struct XmlPlace {
    std::string_view file;
    int line = 0;

    /// Raises a DataError "file:line: reason".
    [[noreturn]] void Fail(std::string_view reason) const;

    /// Runs `read`, and adds this place to a DataError that it raises without one.
    template <class Read>
    auto Blame(Read read) const;
};

/// A DataError that already names its place.
class PlacedError : public DataError {
public:
    using DataError::DataError;
};

template <class Read>
auto XmlPlace::Blame(Read read) const {
    try {
        return read();
    } catch (const PlacedError&) {
        throw;
    } catch (const DataError& error) {
        Fail(error.what());
    }
}

struct XmlAttribute {
    std::string name;
    std::string value;
    XmlPlace place;
};

/// An element with everything in it. Comments are dropped.
struct XmlNode {
    std::string name;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlNode> children;
    std::string text;
    XmlPlace place;

    /// None when absent.
    const XmlAttribute* Attribute(std::string_view attributeName) const;
    const XmlNode* Child(std::string_view childName) const;

    /// The attribute's value, or `absent`. Raises a DataError when it is not a T.
    template <TextValue T>
    T Get(std::string_view attributeName, T absent = {}) const {
        if (const auto* found = Attribute(attributeName)) found->place.Blame([&] { Parse(found->value, absent); });
        return absent;
    }

    XmlNode& Set(std::string_view attributeName, std::string value);
    /// The reference holds until the next child is added.
    XmlNode& Add(std::string_view childName);
};

/// The root element. Raises a DataError, naming `file` and the line, for text that is malformed or nested too deep.
XmlNode ParseXml(std::string_view text, std::string_view file = "text");
/// An indented UTF-8 document with a declaration. What XmlCharacters drops from values and texts is left out.
std::string WriteXml(const XmlNode& root);
/// Replaces & < > and " by their entities, and leaves out what XmlCharacters drops.
std::string EscapeXml(std::string_view text);
/// The UTF-8 text without what an XML document cannot hold, even as a character reference: control characters but tab,
/// line feed and carriage return, U+FFFE, U+FFFF, surrogates and bytes that are not UTF-8.
std::string XmlCharacters(std::string_view text);

}  // namespace Varnel
