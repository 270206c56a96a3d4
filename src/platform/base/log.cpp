#include "platform/base/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <optional>
#include <utility>
#include <vector>

namespace Varnel::Log {
namespace {

std::vector<const Listener::Handler*> handlers;

/// The character that a UTF-8 sequence at the start of `text` gives, and its length; none for a byte that starts no
/// whole sequence.
std::optional<std::pair<char32_t, size_t>> FirstCharacter(std::string_view text) {
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return std::pair<char32_t, size_t>(lead, 1);
    const size_t length = lead >= 0xC2 && lead < 0xE0   ? 2
                          : lead >= 0xE0 && lead < 0xF0 ? 3
                          : lead >= 0xF0 && lead < 0xF5 ? 4
                                                        : 0;
    if (length == 0 || text.size() < length) return std::nullopt;
    char32_t code = lead & (0x7F >> length);
    for (size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (byte(at) & 0x3F);
    }
    // A longer sequence than a character needs is not UTF-8, nor is a surrogate.
    constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < SMALLEST[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    return std::pair(code, length);
}

/// Standard output is left to what a tool was asked to print.
spdlog::logger& StandardError() {
    static spdlog::logger logger = [] {
        spdlog::logger made("varnel", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        made.set_pattern("%^%l%$: %v");
        return made;
    }();
    return logger;
}

}  // namespace

/// The text with control characters (C0 but tab, DEL and C1) written out as \n, \r, \x1B or \u009B, and bytes that
/// are not UTF-8 as \xFF: a terminal could take any of them for a command.
std::string Visible(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const auto character = FirstCharacter(text);
        const char32_t code = character ? character->first : 0;
        const size_t length = character ? character->second : 1;
        if (!character) {
            shown += fmt::format("\\x{:02X}", static_cast<unsigned char>(text[0]));
        } else if (code == '\n' || code == '\r') {
            shown += code == '\n' ? "\\n" : "\\r";
        } else if ((code < 0x20 && code != '\t') || code == 0x7F) {
            shown += fmt::format("\\x{:02X}", static_cast<unsigned>(code));
        } else if (code >= 0x80 && code < 0xA0) {
            shown += fmt::format("\\u{:04X}", static_cast<unsigned>(code));
        } else {
            shown.append(text, 0, length);
        }
        text.remove_prefix(length);
    }
    return shown;
}

void Write(Level level, std::string_view text) {
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    // Values from stored documents end up in lines, and a terminal must not take them for commands.
    const std::string shown = Visible(text);
    StandardError().log(LEVELS[static_cast<int>(level)], shown);
    for (const auto* handler : handlers) (*handler)(level, shown);
}

Listener::Listener(Handler onLine) : handler(std::move(onLine)) { handlers.push_back(&handler); }

Listener::~Listener() { std::erase(handlers, &handler); }

}  // namespace Varnel::Log
