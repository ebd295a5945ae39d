#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string>

namespace glintrove {

/// `Warning` is for what can happen to a healthy program (a server is down, a peer sends nonsense).
/// `Error` is for a defect, and fails any test that did not expect it.
enum class LogLevel { Info, Warning, Error };

/// The process's log. Any thread may write to it.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warn(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    /// Writes every line to `file` from now on, replacing its content. Throws when it cannot be opened.
    static void OpenFile(const std::filesystem::path& file);

    /// The least level that also appears on the standard error stream; `Warning` at first.
    static void SetConsoleLevel(LogLevel level);

private:
    static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);
};

/// Hears every line of the log, on the thread that wrote it, for as long as it lives.
class LogListener {
public:
    using Handler = std::function<void(LogLevel, const std::string&)>;

    explicit LogListener(Handler handler);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Handler handler;
};

}  // namespace glintrove
