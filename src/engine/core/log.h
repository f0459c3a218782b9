#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace atlas::engine {

/// Info, warning and error lines are for the log file, whatever their level; only a `Failure`,
/// something the user should know went wrong, also reaches the terminal. `Trace` is chatter that
/// is dropped, unformatted, unless the log is verbose or captured. Any thread may log.
enum class LogLevel { Trace, Info, Warning, Error, Failure };

/// Sends lines to a size-capped file, and all of them to the terminal too when `verbose`.
void OpenLog(const std::filesystem::path& file, bool verbose);
void CloseLog();
bool TraceEnabled();
void LogFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void LogTrace(fmt::format_string<const Args&...> format, const Args&... args) {
    if (TraceEnabled()) LogFormatted(LogLevel::Trace, format, fmt::make_format_args(args...));
}
template <class... Args>
void LogInfo(fmt::format_string<const Args&...> format, const Args&... args) {
    LogFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void LogWarning(fmt::format_string<const Args&...> format, const Args&... args) {
    LogFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void LogError(fmt::format_string<const Args&...> format, const Args&... args) {
    LogFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
}
template <class... Args>
void LogFailure(fmt::format_string<const Args&...> format, const Args&... args) {
    LogFormatted(LogLevel::Failure, format, fmt::make_format_args(args...));
}

/// Collects every line logged while it lives, and keeps failures off the terminal.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    /// How many lines contain `part`.
    int Count(std::string_view part) const;
    bool Contains(std::string_view part) const { return Count(part) > 0; }
    void Clear();

private:
    friend void LogFormatted(LogLevel, fmt::string_view, fmt::format_args);

    std::vector<Line> m_lines;
};

/// Logs the exception being handled as a failed callback, and counts it.
void ReportCallbackFailure() noexcept;
int CallbackFailures();
void ResetCallbackFailures();

/// Runs a callback of the app's on the engine's behalf: what it throws is reported, not passed on.
template <class F>
void Guarded(F&& callback) {
    try {
        callback();
    } catch (...) {
        ReportCallbackFailure();
    }
}

}  // namespace atlas::engine
