#include "backend/client/EmbeddedClient.h"

#include <fmt/format.h>

#include <cmath>

#include "backend/Layout.h"
#include "backend/store/SqliteStore.h"

namespace backend {

EmbeddedClient::EmbeddedClient(const EmbeddedSettings& settings)
    : QueuedClient(settings.startTime.has_value()),
      lock(settings.folder),
      startTime(settings.startTime),
      service(OpenSqliteStore(settings.folder / fileName), settings.service, Now()) {}

EmbeddedClient::~EmbeddedClient() { Flush(); }

void EmbeddedClient::EndFrame(double seconds) {
  frameSeconds += seconds;
  QueuedClient::EndFrame(seconds);
}

int64_t EmbeddedClient::Now() const {
  return skipped + (startTime ? *startTime + std::llround(frameSeconds * 1000) : SystemTime());
}

void EmbeddedClient::SetReachable(bool value) {
  Flush();
  reachable = value;
  // The game learns of the change from this request, even while it asks nothing itself.
  Send({Operation::Ready}, {});
}

void EmbeddedClient::SetStatus(int64_t status) {
  Operate({Operation::Write, {layout::settingsDatabase, layout::serverStatus}, std::to_string(status)});
}

void EmbeddedClient::SetRequiredVersion(const std::string& version) {
  Operate({Operation::Write, {layout::settingsDatabase, layout::requiredVersion}, fmt::format("\"{}\"", version)});
}

std::string EmbeddedClient::Operate(const Request& request) {
  Flush();
  return service.Operate(request, Now());
}

QueuedClient::Courier EmbeddedClient::MakeCourier() {
  return [this, now = Now(), reachable = reachable](const std::vector<Request>& requests) {
    if (!reachable) throw std::runtime_error("The server cannot be reached.");
    return service.Execute(requests, now);
  };
}

}  // namespace backend
