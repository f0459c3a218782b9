/*
 * Sends each line to the live captures, the log file and, in some cases, the terminal. One mutex
 * guards the file, the list of captures, their lines and the verbose flag. The trace switch is an
 * atomic derived from that flag and the captures, so callers can drop trace lines without locking.
 * Failed callbacks are counted apart and logged by the same path.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace atlas::engine {
namespace {

constexpr std::size_t kLogFileBytes = 2 << 20;

std::mutex g_mutex;
std::unique_ptr<spdlog::logger> g_file;
std::vector<LogCapture*> g_captures;
bool g_verbose = false;
std::atomic<bool> g_trace = false;
std::atomic<int> g_callbackFailures = 0;

// Needs the mutex held, and has to follow each change to the flag or the captures.
void RefreshTrace() {
    g_trace = g_verbose || !g_captures.empty();
}

spdlog::level::level_enum FileLevel(LogLevel level) {
    switch (level) {
        case LogLevel::Trace: return spdlog::level::trace;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
        case LogLevel::Failure: break;
    }
    return spdlog::level::critical;
}

}  // namespace

void OpenLog(const std::filesystem::path& file, bool verbose) {
    // Made before the old logger is replaced, so a file that fails to open leaves that one in
    // place. This sink does no locking itself and relies on the mutex. One older file is kept
    // beside the current one.
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kLogFileBytes, 1);
    std::lock_guard lock(g_mutex);
    g_file = std::make_unique<spdlog::logger>("atlas", std::move(sink));
    g_file->set_pattern("%Y-%m-%d %T.%e %L %v");
    g_file->set_level(spdlog::level::trace);
    g_file->flush_on(spdlog::level::warn);
    // A full disk must not turn every line into a complaint.
    g_file->set_error_handler([](const std::string&) {});
    g_verbose = verbose;
    RefreshTrace();
}

void CloseLog() {
    std::lock_guard lock(g_mutex);
    g_file.reset();
    g_verbose = false;
    // A capture that is still alive keeps trace on.
    RefreshTrace();
}

bool TraceEnabled() {
    return g_trace;
}

void LogFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    // Formatted before locking: an argument whose formatter logs would otherwise wait for a mutex
    // that its own thread holds.
    const std::string text = fmt::vformat(format, args);
    std::lock_guard lock(g_mutex);
    for (LogCapture* capture : g_captures) capture->m_lines.push_back({level, text});
    // Passed as a finished string, so braces in it are not read as a format again.
    if (g_file) g_file->log(FileLevel(level), spdlog::string_view_t(text));
    if (g_verbose || (level == LogLevel::Failure && g_captures.empty())) {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

LogCapture::LogCapture() {
    std::lock_guard lock(g_mutex);
    g_captures.push_back(this);
    RefreshTrace();
}

LogCapture::~LogCapture() {
    std::lock_guard lock(g_mutex);
    std::erase(g_captures, this);
    RefreshTrace();
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(g_mutex);
    return m_lines;
}

int LogCapture::Count(std::string_view part) const {
    std::lock_guard lock(g_mutex);
    // A line counts once, however often it contains the part.
    return static_cast<int>(std::ranges::count_if(
        m_lines, [&](const Line& line) { return line.text.find(part) != std::string::npos; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(g_mutex);
    m_lines.clear();
}

void ReportCallbackFailure() noexcept {
    ++g_callbackFailures;
    try {
        // Throws the current exception again to learn its type; with none being handled, this
        // would end the process.
        throw;
    } catch (const std::exception& e) {
        LogFailure("A callback failed: {}", e.what());
    } catch (...) {
        LogFailure("A callback failed");
    }
}

int CallbackFailures() {
    return g_callbackFailures;
}

void ResetCallbackFailures() {
    g_callbackFailures = 0;
}

}  // namespace atlas::engine
