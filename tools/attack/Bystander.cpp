#include "attack/Bystander.h"

#include <fmt/format.h>

#include "attack/Connection.h"
#include "engine/core/Files.h"

namespace grimvale::attack {

using namespace std::chrono_literals;

Bystander::Bystander(int port)
    : asking([this, port](const std::stop_token& stop) {
        Session session(port);
        while (!stop.stop_requested()) {
          waits.TimeClock([&] { unanswered += !session.Ask({{backend::Operation::Time}}, Clock::now() + 5s); });
          std::this_thread::sleep_for(20ms);
        }
      }) {}

double Bystander::Stop() {
  asking.request_stop();
  asking.join();
  return waits.Count() == 0 ? 0 : waits.Percentile(100);
}

double PeakMebibytes(pid_t process) {
  const std::string status = engine::ReadFile(fmt::format("/proc/{}/status", process)).value_or("");
  const size_t line = status.find("VmHWM:");
  return line == status.npos ? 0 : std::stod(status.substr(line + 6)) / 1024;
}

}  // namespace grimvale::attack
