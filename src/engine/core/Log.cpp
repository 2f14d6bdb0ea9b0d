/*
 * Offers each line to the registered sinks from newest to oldest and prints it to standard error
 * when none takes it. One mutex covers both the list and the calls into the sinks.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Recursive, because a sink that logs while hearing a line locks it again on the same thread.
std::recursive_mutex sinksMutex;

std::vector<const LogSink*>& Sinks() {
  static std::vector<const LogSink*> sinks;
  return sinks;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
  const std::lock_guard lock(sinksMutex);
  // An index stays valid if a sink registers another one meanwhile and the vector reallocates.
  for (size_t i = Sinks().size(); i-- > 0;) {
    if (Sinks()[i]->hear(level, line)) return;
  }
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args) { WriteLog(level, fmt::vformat(format, args)); }

LogSink::LogSink(std::function<bool(LogLevel, std::string_view)> hear) : hear(std::move(hear)) {
  const std::lock_guard lock(sinksMutex);
  Sinks().push_back(this);
}

LogSink::~LogSink() {
  const std::lock_guard lock(sinksMutex);
  std::erase(Sinks(), this);
}

void LogCurrentException(std::string_view where) {
  try {
    // Rethrows the exception being handled to learn its type; outside a handler this would
    // terminate the program.
    throw;
  } catch (const std::exception& error) {
    LogError("{}: {}", where, error.what());
  } catch (...) {
    LogError("{}: unknown exception", where);
  }
}

}  // namespace engine
