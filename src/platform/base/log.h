#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace Varnel::Log {

enum class Level { info, warning, error };

/// One line to standard error and to every listener. Control characters in it, and bytes that are not UTF-8, are
/// written out (\x1B, \n, \u009B), so that no value that a line quotes can act on a terminal.
void Write(Level level, std::string_view text);

/// The text as Write writes it out, for a line that a tool prints itself.
std::string Visible(std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::error, fmt::format(format, std::forward<Args>(args)...));
}

/// Sees every line for as long as it exists.
class Listener {
public:
    using Handler = std::function<void(Level, std::string_view)>;

    explicit Listener(Handler onLine);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    Handler handler;
};

}  // namespace Varnel::Log
