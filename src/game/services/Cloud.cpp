#include "game/services/Cloud.h"

#include "backend/client/EmbeddedClient.h"
#include "backend/client/UnopenedClient.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "game/services/Stage.h"
#include "game/services/saves/CloudSaveManager.h"

namespace grimvale {

Cloud& Cloud::Get() { return Stage::GetScene().Get<Cloud>(); }

Cloud::Cloud(Scene& scene) : preferences(scene.Get<Preferences>()) {
  scene.On(Phase::Async).Subscribe(this, &Cloud::Pump);
  scene.On(Phase::FrameEnd).Subscribe(this, [this, &scene] {
    if (client) client->EndFrame(scene.time.unscaledDelta);
  });
  scene.OnQuit.Subscribe(this, &Cloud::Flush);
}

Cloud::~Cloud() { CloudSaveManager::_cloudConnected = false; }

std::string Cloud::IdentifierKey(const std::string& serverAddress) {
  return serverAddress.empty() ? "USERGUID" : "USERGUID " + serverAddress;
}

void Cloud::Connect(std::unique_ptr<backend::Client> newClient, Path folder, const std::string& serverAddress) {
  identifierKey = IdentifierKey(serverAddress);
  embedded = serverAddress.empty();
  client = std::move(newClient);
  dataFolder = std::move(folder);
}

backend::Client& Cloud::Client() const {
  if (!client) throw std::logic_error("the game has no backend");
  return *client;
}

std::string Cloud::StoredIdentifier() const { return preferences.GetString(identifierKey); }

void Cloud::StoreIdentifier(const std::string& guid) {
  guid.empty() ? preferences.Delete(identifierKey) : preferences.SetString(identifierKey, guid);
  if (!preferences.Flush()) {
    const std::string why =
        preferences.Problem().empty() ? fmt::format("{} cannot be written.", preferences.File().string()) : preferences.Problem();
    throw backend::StoreError("The player's identifier cannot be stored: " + why, backend::StoreFault::ReadOnly);
  }
  storedThisRun = true;
  // Else the next start would resume the player who was left.
  if (guid.empty() && client) client->ForgetPlayer();
}

std::string Cloud::StartOver() {
  const std::string guid = StoredIdentifier();
  // A server keeps the tree, so only this device's way to it is dropped, before anything else changes.
  if (!embedded) client->ForgetPlayer();
  // The store is closed first, so that the file is whole when it moves.
  client.reset();
  std::string kept;
  if (embedded) {
    const auto aside = backend::EmbeddedClient::SetAside(dataFolder);
    if (aside) kept = aside->filename().string();
  } else {
    kept = guid;
  }
  StoreIdentifier({});
  LogWarning("The save is set aside{}{}", kept.empty() ? "" : ": ", kept);
  // Until the game starts again nothing may reach the store, which is no longer there.
  client = std::make_unique<backend::UnopenedClient>(
      backend::StoreError("The save is set aside until the game starts again.", backend::StoreFault::Damaged));
  return kept;
}

Task<Json> Cloud::Ask(backend::Request request) {
  const Completion<Json> answer;
  Client().Send(std::move(request), [answer](const backend::Reply& reply) {
    Json json;
    try {
      if (!reply.Ok()) throw CloudError(reply);
      if (!reply.text.empty()) json = Json::Parse(reply.text);
    } catch (...) {
      return answer.Reject(std::current_exception());
    }
    answer.Resolve(std::move(json));
  });
  return answer.GetTask();
}

void Cloud::Post(backend::Request request) {
  std::string path = request.address.path;
  Client().Send(std::move(request), [path = std::move(path)](const backend::Reply& reply) {
    // A claim that has to wait is sent again with every request until the server takes it.
    if (reply.status == backend::Status::Throttled) return LogWarning("The change of {} waits: {}", path, reply.text);
    if (!reply.Ok() && reply.status != backend::Status::SignedOut) LogError("The change of {} was refused: {}", path, reply.text);
  });
}

void Cloud::Pump() {
  if (!client) return;
  client->Pump();
  if (client->IsSignedOut() && !std::exchange(signedOut, true)) OnSignedOut.Raise();
  if (std::exchange(CloudSaveManager::_cloudConnected, client->IsConnected()) == client->IsConnected()) return;
  if (!client->IsConnected()) LogWarning("{}", client->Outage());
  CloudSaveManager::OnCloudConnectionValueChanged.Raise();
}

void Cloud::Flush() {
  if (client && !client->Flush()) LogError("The latest progress could not be saved: {}", client->Outage());
}

}  // namespace grimvale
