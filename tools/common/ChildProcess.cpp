/*
 * Forks, runs the callable in the child and carries its outcome back to the waiting parent as an
 * exit status.
 */
#include "common/ChildProcess.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace grimvale {

bool RunInChildProcess(const std::function<bool()>& work) {
  // Output still buffered here would be copied by the fork and could then be written by both
  // processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    bool succeeded = false;
    engine::Guarded("failed", [&] { succeeded = work(); });
    std::exit(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return false;
  if (WIFSIGNALED(status)) engine::LogError("ended by a signal: {}", strsignal(WTERMSIG(status)));
  return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace grimvale
