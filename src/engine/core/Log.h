#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

namespace detail {
inline bool logInfo = false;
}

/// Information lines are dropped, unformatted, until this turns them on.
inline void EnableInfoLog(bool on) { detail::logInfo = on; }

/// Hands a line to every sink, and to standard error unless one of them takes it. Safe on any thread.
void WriteLog(LogLevel level, std::string_view line);
void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  if (detail::logInfo) WriteLog(LogLevel::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, format, fmt::make_format_args(args...));
}

/// Hears every line for as long as it lives, newest sink first. Returning true keeps the line from older sinks.
class LogSink {
 public:
  explicit LogSink(std::function<bool(LogLevel, std::string_view)> hear);
  ~LogSink();
  LogSink(const LogSink&) = delete;
  LogSink& operator=(const LogSink&) = delete;

  const std::function<bool(LogLevel, std::string_view)> hear;
};

/// Collects the lines logged during its life instead of printing them.
struct LogCapture {
  std::vector<std::string> infos, warnings, errors;
  LogSink sink{[this](LogLevel level, std::string_view line) {
    (level == LogLevel::Error ? errors : level == LogLevel::Warning ? warnings : infos).emplace_back(line);
    return true;
  }};
};

/// Logs the exception being handled as an error.
void LogCurrentException(std::string_view where);

/// Runs a call; an exception that leaves it is logged and goes no further. `where` is read only then: a name held by reference
/// costs nothing on the way through, which counts for calls made for thousands of objects a frame.
template <class Where, class Call>
void Guarded(const Where& where, Call&& call) {
  try {
    call();
  } catch (...) {
    LogCurrentException(where);
  }
}

}  // namespace engine
