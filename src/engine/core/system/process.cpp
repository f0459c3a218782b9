#include "engine/core/system/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <system_error>
#include <thread>

#include "engine/core/async/workers.h"

namespace atlas::engine {
namespace {

constexpr int kPollMilliseconds = 20;
constexpr std::size_t kLongestOutput = 64 << 20;

/// The child leads a process group, so that whatever it starts can be ended with it. Without an
/// `output`, all that it prints is thrown away.
int Spawn(const std::vector<std::string>& arguments, std::optional<int> output, pid_t& child) {
    std::vector<char*> argv;
    argv.reserve(arguments.size());
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (output) {
        posix_spawn_file_actions_adddup2(&files, *output, STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    }
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    const int error = posix_spawnp(&child, argv[0], &files, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error;
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& arguments, double time_limit_seconds) {
    if (arguments.empty()) throw std::system_error(EINVAL, std::generic_category(), "no program");
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category());
    pid_t child = 0;
    const int error = Spawn(arguments, pipe[1], child);
    ::close(pipe[1]);
    if (error != 0) {
        ::close(pipe[0]);
        throw std::system_error(error, std::generic_category(), arguments[0]);
    }

    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(time_limit_seconds);
    ProcessResult result;
    pollfd output{.fd = pipe[0], .events = POLLIN};
    int status = 0;
    while (output.fd >= 0 || ::waitpid(child, &status, WNOHANG) == 0) {
        if (Workers::Stopping() || std::chrono::steady_clock::now() > deadline ||
            result.output.size() > kLongestOutput) {
            ::kill(-child, SIGKILL);
            ::waitpid(child, &status, 0);
            break;
        }
        if (::poll(&output, 1, output.fd >= 0 ? kPollMilliseconds : 1) <= 0) continue;
        char block[1 << 14];
        const ssize_t count = ::read(output.fd, block, sizeof block);
        if (count > 0) result.output.append(block, count);
        if (count == 0) output.fd = -1;
    }
    ::close(pipe[0]);
    if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
    return result;
}

bool LaunchProcess(const std::vector<std::string>& arguments, double watch_seconds) {
    pid_t child = 0;
    if (arguments.empty() || Spawn(arguments, std::nullopt, child) != 0) return false;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(watch_seconds);
    while (!Workers::Stopping() && std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) != 0) return status == 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMilliseconds));
    }
    // Somebody has to collect it when it ends, and the app must not wait for that.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace atlas::engine
