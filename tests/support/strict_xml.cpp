/*
 * Parses the text with the platform's reader first, then scans the same bytes for what XML 1.0
 * leaves out: raw control characters, the UTF-8 forms of surrogates, U+FFFE and U+FFFF, and
 * numeric references that IsChar refuses. The scan stops at its first finding and reports the byte
 * offset.
 */
#include "support/strict_xml.h"

#include <charconv>

#include "platform/storage/xml.h"

namespace Varnel {
namespace {

bool IsChar(unsigned long code) {
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

}  // namespace

testing::AssertionResult IsStrictXml(std::string_view text) {
    try {
        ParseXml(text);
    } catch (const DataError& error) {
        return testing::AssertionFailure() << error.what();
    }
    for (size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // Bytes from 0x80 up belong to longer UTF-8 sequences and cannot be judged singly here.
        if (byte < 0x20 && !IsChar(byte)) return testing::AssertionFailure() << "a raw " << int(byte) << " at " << at;
        // U+FFFE and U+FFFF, and the surrogates, in UTF-8.
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("\xEF\xBF\xBE") || rest.starts_with("\xEF\xBF\xBF") ||
            (byte == 0xED && rest.size() > 1 && static_cast<unsigned char>(rest[1]) >= 0xA0)) {
            return testing::AssertionFailure() << "a non-character at " << at;
        }
        if (!rest.starts_with("&#")) continue;
        const bool isHex = rest.size() > 2 && rest[2] == 'x';
        const char* const digits = rest.data() + (isHex ? 3 : 2);
        unsigned long code = 0;
        const auto [end, error] = std::from_chars(digits, rest.data() + rest.size(), code, isHex ? 16 : 10);
        // Digits may run to the end of the text, so that is ruled out before *end is read.
        // "&#x41;" gives 65 and passes; "&#0;" parses but IsChar refuses it.
        if (error != std::errc() || end == rest.data() + rest.size() || *end != ';' || !IsChar(code)) {
            return testing::AssertionFailure() << "the reference " << rest.substr(0, 12) << " at " << at;
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace Varnel
