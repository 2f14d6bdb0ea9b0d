#pragma once

#include <optional>
#include <vector>

#include "backend/Request.h"
#include "engine/core/Json.h"
#include "engine/core/Task.h"
#include "game/services/Engine.h"
#include "game/services/saves/SaveRecord.h"

namespace grimvale {

struct CloudDatabaseSetting;
struct RecordType;

/// The only code that talks to the saves database: one player's tree, "users/<identifier>/<category>/<key>".
/// Until it is initialised every operation throws.
class CloudSaveManager {
 public:
  /// Whether the backend is within reach.
  static inline bool _cloudConnected = false;
  static inline Event<> OnCloudConnectionValueChanged;
  /// Raised once the player's tree lies under another identifier.
  static inline Event<> OnTreeMoved;

  void Initialize(const std::string& guid, const CloudDatabaseSetting* cloudDatabaseSetting);
  void InitializeWithCustomUrl(const std::string& guid, const std::string& databaseUrl);
  /// The root of the database.
  const std::optional<backend::Address>& databaseReference() const { return root; }

  void SaveData(const RecordType& type, const SaveRecord& data) const;
  // These two show the black screen while they wait.
  Task<> AsyncSet(const RecordType& type, const SaveRecord& data) const;
  Task<> AsyncSaveDataDirectlyToField(const SaveRecord& data, const Json& value, const std::string& field) const;
  void RemoveData(const SaveRecord& data) const;
  /// Throws a DamagedRecord for a category or record that is there but cannot be taken as one.
  Task<std::vector<std::shared_ptr<SaveRecord>>> LoadAllData(RecordType type) const;
  /// Throws a DamagedRecord when the player's node is there but no object: every category then reads as missing.
  Task<> CheckPlayerNode() const;

  /// Keeps the writes that nobody waits for from being sent, while the tree moves.
  void HoldWrites() { held.emplace(); }
  /// Sends them, to the tree of that identifier, which is the gateway's from now on.
  void ReleaseWrites(const std::string& guid);
  /// Holds back the awaited writes too, which then finish at once, while the tree is being deleted.
  void SuspendWrites();
  void ResumeWrites();

 private:
  Task<> WriteAwaited(backend::Address address, std::string json) const;
  void Post(backend::Request request) const;
  /// Throws for an identifier or key that would reach another node.
  backend::Address AddressOf(const std::string& below) const;
  backend::Address AddressOf(const SaveRecord& data) const;

  std::optional<backend::Address> root;
  std::string userGuid;
  bool suspended = false;
  mutable std::optional<std::vector<backend::Request>> held;
};

}  // namespace grimvale
