#include "platform/base/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <vector>

namespace Varnel::Log {
namespace {

std::vector<const Listener::Handler*> handlers;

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

void Write(Level level, std::string_view text) {
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    StandardError().log(LEVELS[static_cast<int>(level)], text);
    for (const auto* handler : handlers) (*handler)(level, text);
}

Listener::Listener(Handler onLine) : handler(std::move(onLine)) { handlers.push_back(&handler); }

Listener::~Listener() { std::erase(handlers, &handler); }

}  // namespace Varnel::Log
