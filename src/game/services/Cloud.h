#pragma once

#include <memory>

#include "backend/client/Client.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Task.h"
#include "game/services/Engine.h"

namespace engine {
class Preferences;
}

namespace grimvale {

/// A request that the backend refused or could not answer.
struct CloudError : std::runtime_error {
  explicit CloudError(const backend::Reply& reply) : std::runtime_error(reply.text), status(reply.status) {}
  backend::Status status;
};

/// The game's line to the backend, as a system of its scene: answers come in at the start of a frame, and a frame's writes leave
/// together at its end.
class Cloud : public Tracked {
 public:
  /// The one of the game's scene.
  static Cloud& Get();

  explicit Cloud(Scene& scene);
  ~Cloud() override;

  /// The preference that holds the identifier under which this device plays at that server; at none, on its own store.
  static std::string IdentifierKey(const std::string& serverAddress);

  /// Comes before the first frame. Analytics and crash reports go to the data folder.
  void Connect(std::unique_ptr<backend::Client> newClient, Path folder, const std::string& serverAddress = {});
  backend::Client& Client() const;
  const Path& DataFolder() const { return dataFolder; }
  /// Whether the saves are in this device's own store, rather than at a server.
  bool IsEmbedded() const { return embedded; }

  /// The identifier that this device plays under at this backend; empty when it has none.
  std::string StoredIdentifier() const;
  /// Whether this run has stored the identifier itself, which it then chose or was given, rather than read it from the file.
  bool StoredThisRun() const { return storedThisRun; }
  /// It is on disk when this returns. An empty one clears it. Throws a StoreError that names the file when it cannot be.
  void StoreIdentifier(const std::string& guid);
  /// Sets the save aside, so that the next launch begins a new one, and fails every request until then. The device's own store
  /// is kept beside under another name, which this gives; a server keeps the tree under the identifier that this forgets.
  std::string StartOver();

  /// Raised once, when the service has rejected this device's credential.
  static inline Event<> OnSignedOut;

  /// The reply's JSON; fails with a CloudError.
  Task<Json> Ask(backend::Request request);
  /// Nobody waits for it, but a refusal is logged.
  void Post(backend::Request request);

 private:
  void Pump();
  void Flush();

  std::unique_ptr<backend::Client> client;
  Path dataFolder;
  Preferences& preferences;
  std::string identifierKey;
  bool embedded = true, signedOut = false, storedThisRun = false;
};

}  // namespace grimvale
