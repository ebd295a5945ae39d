#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace glintrove {

/// A child process, started without a shell. It is ended with this object unless it was released.
class Process {
public:
    struct Options {
        /// Connects its standard input and output to `WriteLine` and `ReadLine`.
        bool isPiped = false;
        /// Receives its standard error stream; it shares ours when this is empty.
        std::filesystem::path errorFile;
        /// Gives it a session of its own, so that it is not interrupted along with our terminal.
        bool isDetached = false;
    };

    /// `command` is the program's path and its arguments. Throws when it cannot be started.
    Process(const std::vector<std::string>& command, const Options& options);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool WriteLine(const std::string& line);

    /// The next line of its output; nothing when the output has ended or the time is up.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);

    /// Its exit code (128 + the signal that killed it); nothing when it still runs after `timeout`.
    std::optional<int> Wait(std::chrono::milliseconds timeout);

    void Signal(int signal);
    int Id() const { return id; }

    /// Lets it outlive this object.
    void Release() { isReleased = true; }

private:
    int id = 0;
    int channel = -1;
    std::string unread;
    std::optional<int> exitCode;
    bool isReleased = false;
};

}  // namespace glintrove
