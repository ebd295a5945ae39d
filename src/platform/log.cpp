/*
 * Formats each line once, then passes it to the spdlog sinks and the registered listeners under
 * one lock. The sinks are the unsynchronised kind, so writing depends on that lock.
 */
#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <vector>

namespace glintrove {
namespace {

constexpr const char* LINE_PATTERN = "%H:%M:%S.%e [%l] %v";

struct Outputs {
    Outputs() {
        // The threshold sits on this sink and not on the logger, so a file opened later still
        // receives Info lines.
        console->set_level(spdlog::level::warn);
        logger.set_pattern(LINE_PATTERN);
        logger.flush_on(spdlog::level::info);
    }

    // Recursive, because handlers run while it is held and may write to the log themselves.
    std::recursive_mutex mutex;
    spdlog::sink_ptr console = std::make_shared<spdlog::sinks::stderr_sink_st>();
    spdlog::logger logger{"glintrove", console};
    std::vector<const LogListener::Handler*> handlers;
};

Outputs& GetOutputs() {
    static Outputs outputs;
    return outputs;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    if (level == LogLevel::Info) return spdlog::level::info;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Log::OpenFile(const std::filesystem::path& file) {
    Outputs& outputs = GetOutputs();
    const std::scoped_lock lock(outputs.mutex);
    outputs.logger.sinks() = {outputs.console, std::make_shared<spdlog::sinks::basic_file_sink_st>(file, true)};
    // A pattern reaches only the sinks present when it is set, so the new file needs it again.
    outputs.logger.set_pattern(LINE_PATTERN);
}

void Log::SetConsoleLevel(LogLevel level) {
    GetOutputs().console->set_level(ToSpdlog(level));
}

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
    const std::string line = fmt::vformat(format, args);
    Outputs& outputs = GetOutputs();
    const std::scoped_lock lock(outputs.mutex);
    outputs.logger.log(ToSpdlog(level), spdlog::string_view_t(line));
    for (const auto* handler : outputs.handlers) (*handler)(level, line);
}

LogListener::LogListener(Handler handler) : handler(std::move(handler)) {
    const std::scoped_lock lock(GetOutputs().mutex);
    // The list keeps the member's address, which also identifies it for removal.
    GetOutputs().handlers.push_back(&this->handler);
}

LogListener::~LogListener() {
    // Waits for a line being delivered on another thread, so the handler isn't destroyed while it
    // runs there.
    const std::scoped_lock lock(GetOutputs().mutex);
    std::erase(GetOutputs().handlers, &handler);
}

}  // namespace glintrove
