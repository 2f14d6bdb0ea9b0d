#include "engine/platform/CrashReports.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <utility>

namespace engine {
namespace {

std::string reportPath;
std::array<struct sigaction, NSIG> earlier;
std::array<void*, 64> frames;
/// Where the handler runs on this thread when its own stack has overflowed.
std::array<char, 64 * 1024> signalStack;

void Report(int signal, siginfo_t*, void*) {
  if (const int file = open(reportPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600); file >= 0) {
    constexpr std::string_view kHeading = "\nCrashed in:\n";
    if (write(file, kHeading.data(), kHeading.size()) > 0)
      backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), file);
    close(file);
  }
  // Returning repeats the fault for whoever handled it before.
  sigaction(signal, &earlier[signal], nullptr);
  if (signal == SIGABRT) std::raise(signal);
}

}  // namespace

void ReportCrashesTo(const Path& file) {
  if (!std::exchange(reportPath, file.string()).empty()) return;
  // Its first call loads a library, which a signal handler must not.
  backtrace(frames.data(), 1);
  // A stack overflow leaves no room to run the handler on the stack that overflowed. Other threads bring their own alternate
  // stacks; one that has none is reported on for any other fault.
  stack_t current{};
  if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
    const stack_t own{.ss_sp = signalStack.data(), .ss_flags = 0, .ss_size = signalStack.size()};
    sigaltstack(&own, nullptr);
  }
  struct sigaction action{};
  action.sa_sigaction = Report;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(signal, &action, &earlier[signal]);
}

}  // namespace engine
