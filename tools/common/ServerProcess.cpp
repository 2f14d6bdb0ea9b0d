/*
 * Runs the server program as a child process that can be started, killed and started again on the
 * same database, port and key folder. The constructor makes the folder and starts the server, and
 * the destructor undoes both. A pid of 0 means that nothing runs, and every path that reaps the
 * child sets it back to 0. Operate runs the same program for a single command, beside the server
 * and without touching that pid.
 */
#include "common/ServerProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <utility>

namespace grimvale {

ServerProcess::ServerProcess(std::string chosenDatabase, std::string chosenPort, std::vector<std::string> chosenOptions)
    : database(std::move(chosenDatabase)), port(std::move(chosenPort)), options(std::move(chosenOptions)) {
  std::string folder = (std::filesystem::temp_directory_path() / "grimvale-server-XXXXXX").string();
  // Replaces the X's in the string itself, so the folder's real name is known only afterwards.
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a folder for the throttle key");
  keyFolder = folder;
  try {
    Start();
  } catch (...) {
    // The destructor does not run when a constructor throws, so the folder is removed here.
    std::filesystem::remove_all(keyFolder);
    throw;
  }
}

ServerProcess::~ServerProcess() {
  Kill();
  std::error_code ignored;
  std::filesystem::remove_all(keyFolder, ignored);
}

pid_t ServerProcess::Spawn(std::vector<std::string> words, int output) const {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("grimvale-server");
  words.insert(words.begin(), {program, "--database", database, "--throttle-key", (keyFolder / "throttle.key").string()});
  // These pointers lead into the words, which must stay unchanged until the exec. All of it is
  // built before the vfork, as the child borrows this process's memory.
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const pid_t child = vfork();
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output, STDOUT_FILENO);
    execv(arguments[0], arguments.data());
    _exit(EXIT_FAILURE);
  }
  if (child < 0) throw std::runtime_error("cannot start " + program);
  return child;
}

void ServerProcess::Start() {
  if (pid) return;
  int output[2];
  // Both ends close themselves on exec; only the copy that dup2 puts on standard output stays open
  // in the server.
  if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  std::vector<std::string> words = {"--port", port};
  words.insert(words.end(), options.begin(), options.end());
  pid = Spawn(std::move(words), output[1]);
  // While this process held the writing end, a server that died early would leave the read below
  // waiting for ever.
  close(output[1]);
  // Its first line ends with the port, once it listens.
  std::string heard;
  // Each colon discards what came before it, so "ready on localhost:8080" leaves "8080".
  for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) heard = c == ':' ? "" : heard + c;
  close(output[0]);
  if (heard.empty()) {
    Kill();
    throw std::runtime_error("grimvale-server did not start");
  }
  // Kept for the next Start, which then asks for the same port again.
  port = heard;
}

void ServerProcess::Kill() {
  if (!pid) return;
  kill(pid, SIGKILL);
  waitpid(std::exchange(pid, 0), nullptr, 0);
}

int ServerProcess::Stop(int signal, std::chrono::seconds patience) {
  if (!pid) return -1;
  kill(pid, signal);
  for (const auto until = std::chrono::steady_clock::now() + patience; std::chrono::steady_clock::now() < until;) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      pid = 0;
      // An exit gives its own code, and a death by signal 128 plus its number, so SIGTERM gives
      // 143. When patience runs out, the server is killed and the result is -1.
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  Kill();
  return -1;
}

void ServerProcess::Operate(std::vector<std::string> command) const {
  int status = 0;
  waitpid(Spawn(std::move(command), STDOUT_FILENO), &status, 0);
  if (status != 0) throw std::runtime_error("grimvale-server refused the command");
}

}  // namespace grimvale
