#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace grimvale {

/// The grimvale-server that lies beside this program, running on the loopback address. It never outlives this process.
class ServerProcess {
 public:
  /// Starts it. The port "0" takes any that is free; `options` go on its command line.
  ServerProcess(std::string database, std::string port, std::vector<std::string> options = {});
  /// Kills it and removes the folder of its throttle key.
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;

  /// Returns once it listens, on the same port as before.
  void Start();
  /// By SIGKILL, as a crash would.
  void Kill();
  /// Sends it a signal that asks it to stop, as an operator would, and waits for it. Gives its exit status, as a shell does
  /// (128 and the signal's number when one ended it), or -1 when it has not ended within `patience`, and is killed.
  int Stop(int signal, std::chrono::seconds patience);
  /// Runs one of the operator's commands on its database; throws when that fails.
  void Operate(std::vector<std::string> command) const;

  const std::string& Database() const { return database; }
  const std::string& Port() const { return port; }
  /// 0 while it is not running.
  pid_t Pid() const { return pid; }
  std::string Url() const { return "http://127.0.0.1:" + port; }

 private:
  pid_t Spawn(std::vector<std::string> words, int output) const;

  std::string database, port;
  std::vector<std::string> options;
  /// A temporary folder that keeps the throttle's key for every start of it, so that none is left in the working folder.
  std::filesystem::path keyFolder;
  pid_t pid = 0;
};

}  // namespace grimvale
