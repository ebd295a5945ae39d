/*
 * Starts a child program with posix_spawnp, exchanges lines with it and ends it. When piped, one
 * socket pair carries both the child's standard input and output, and channel is our end of it.
 * ReadLine keeps what it read beyond a newline in unread for its next call. Wait stores the exit
 * code in exitCode, which later calls to Wait and Signal go by.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <thread>

namespace glintrove {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

Process::Process(const std::vector<std::string>& command, const Options& options) {
    // A socket rather than pipes, because writing to it can be told not to raise SIGPIPE.
    int ends[2] = {-1, -1};
    // Both ends close on exec, so no child inherits them as such; the copies that dup2 makes below
    // lack that flag and stay open.
    if (options.isPiped && socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot connect to " + command.at(0));
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (options.isPiped) {
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    }
    if (!options.errorFile.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, options.errorFile.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0644);
    }
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (options.isDetached) posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    const int error = posix_spawnp(&id, arguments[0], &actions, &attributes, arguments.data(), environ);

    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // If we kept the child's end open too, ReadLine would never see the end of the output.
    if (options.isPiped) close(ends[1]);
    if (error != 0) {
        // The destructor does not run when the constructor throws, so our end is closed here.
        if (options.isPiped) close(ends[0]);
        throw std::system_error(error, std::generic_category(), "Cannot start " + command[0]);
    }
    channel = ends[0];
}

// Closing the channel first lets a child that reads its input see the end of it. A child that
// ignores SIGTERM can hold this up for 10 seconds, and for up to 10 more after SIGKILL.
Process::~Process() {
    if (channel >= 0) close(channel);
    if (isReleased) return;
    Signal(SIGTERM);
    if (Wait(10s)) return;
    Signal(SIGKILL);
    Wait(10s);
}

bool Process::WriteLine(const std::string& line) {
    const std::string bytes = line + '\n';
    return send(channel, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::optional<std::string> Process::ReadLine(std::chrono::milliseconds timeout) {
    const auto deadline = steady_clock::now() + timeout;
    size_t end = 0;
    while ((end = unread.find('\n')) == std::string::npos) {
        // Rounded up, so that 0.4 ms left waits 1 ms instead of giving up early. A negative
        // timeout would make poll wait forever, hence the floor of 0.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now());
        pollfd request{.fd = channel, .events = POLLIN};
        if (poll(&request, 1, static_cast<int>(std::max(left, 0ms).count())) <= 0) return std::nullopt;

        char block[1 << 16];
        const ssize_t count = read(channel, block, sizeof block);
        if (count <= 0) return std::nullopt;
        unread.append(block, count);
    }
    std::string line = unread.substr(0, end);
    unread.erase(0, end + 1);
    return line;
}

std::optional<int> Process::Wait(std::chrono::milliseconds timeout) {
    const auto deadline = steady_clock::now() + timeout;
    while (!exitCode) {
        if (int status = 0; waitpid(id, &status, WNOHANG) == id) {
            // A child killed by SIGKILL, signal 9, gives 137.
            exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        } else if (steady_clock::now() >= deadline) {
            break;
        } else {
            std::this_thread::sleep_for(2ms);
        }
    }
    return exitCode;
}

void Process::Signal(int signal) {
    // Once the exit is collected, the system may give the id to another process.
    if (!exitCode) kill(id, signal);
}

}  // namespace glintrove
