#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/store/Store.h"
#include "engine/core/Event.h"
#include "game/services/saves/ICloudSaveDataHandler.h"

namespace grimvale {

struct CloudDatabaseSetting;
struct CloudError;

/// Why the player's save is not played: what is wrong, and a line that names the record or the file.
struct SaveRefusal {
  backend::StoreFault fault;
  std::string what;
};

/// The player's records, read once at start-up, changed in place and written through at every change. The type argument of an
/// operation, not the record's own class, chooses the handler; a record is passed as a shared or a plain pointer.
class SaveHandler : public engine::Tracked {
 public:
  using Handlers = std::vector<std::shared_ptr<ICloudSaveDataHandler>>;

  /// Before Initialize this logs an error and gives an empty handle.
  static engine::Ref<SaveHandler> Instance();
  static bool IsInitialized();
  /// Creates the store, which lasts as long as the scene, and starts every handler's load. A second call does nothing.
  static void Initialize(const std::string& guid, const CloudDatabaseSetting* setting,
                         ICloudSaveDataHandler::OnLoaded onAnyHandlerLoaded, std::function<void()> onAllLoaded,
                         const Handlers& handlers);
  /// The gateway keeps its own identifier.
  static void SetUSERGUID(std::string guid);

  /// Raised once, instead of the all-loaded callback, when the save is there but cannot be played as it is. Nothing has been
  /// written to it then, and nothing will be.
  static inline engine::Event<const SaveRefusal&> OnLoadRefused;

  const std::string& UserGuid() const { return userGuid; }
  /// The names of the record types of which the save holds any record, in the order of the handlers.
  std::vector<std::string> TypesHeld() const;
  /// Stops every write to the save, logs why, and raises OnLoadRefused, once.
  void Refuse(SaveRefusal refusal);
  /// Moves the whole tree to an account, whose e-mail address the copy carries. Wherever this is broken off, the identifier that
  /// the device has stored leads to a whole save. On failure the tree stays where it was.
  engine::Task<> CloneSaveDataToNewUID(std::string newUID, std::string email);

  /// Between these two nothing reaches the database; what was written meanwhile is sent by the second.
  void SuspendWrites();
  void ResumeWrites();

  /// The store's own object, or null.
  template <class T>
  std::shared_ptr<T> GetWithKey(std::string_view key) const {
    return std::static_pointer_cast<T>(GetWithKey(typeid(T), key));
  }
  /// A new list of the store's own objects.
  template <class T>
  std::vector<std::shared_ptr<T>> GetAll() const {
    std::vector<std::shared_ptr<T>> all;
    for (Record& record : GetAll(typeid(T))) all.push_back(std::static_pointer_cast<T>(std::move(record)));
    return all;
  }

  /// Keeps the record and writes it without waiting.
  template <class T>
  void Set(T* data) {
    Set(typeid(T), data);
  }
  template <class T>
  void Set(const std::shared_ptr<T>& data) {
    Set(data.get());
  }

  /// Writes under the black screen, and keeps the record only once that worked. A failure is logged, not thrown.
  template <class T>
  engine::Task<> AsyncSet(T* data) {
    return AsyncSet(typeid(T), data);
  }
  template <class T>
  engine::Task<> AsyncSet(const std::shared_ptr<T>& data) {
    return AsyncSet(data.get());
  }

  /// Keeps the record, then writes one of its members under the black screen. A failure fails the task.
  template <class T>
  engine::Task<> AsyncSaveDirectlyToField(T* data, engine::Json value, std::string field) {
    return AsyncSaveDirectlyToField(typeid(T), data, std::move(value), std::move(field));
  }
  template <class T>
  engine::Task<> AsyncSaveDirectlyToField(const std::shared_ptr<T>& data, engine::Json value, std::string field) {
    return AsyncSaveDirectlyToField(data.get(), std::move(value), std::move(field));
  }

  /// Takes that very object out of memory and deletes the node of its key. A record that removes itself and goes on running
  /// must hold shared_from_this().
  template <class T>
  void Remove(T* data) {
    Remove(typeid(T), data);
  }
  template <class T>
  void Remove(const std::shared_ptr<T>& data) {
    Remove(data.get());
  }
  template <class T>
  void RemoveAll() {
    RequireHandler(typeid(T)).RemoveAll();
  }

 private:
  friend class SaveRecord;
  using Record = ICloudSaveDataHandler::Record;

  engine::Task<> Load(ICloudSaveDataHandler* handler);
  engine::Task<> HandlerLoaded(std::string typeName);
  /// For a load that failed with what time cannot mend: the store's own fault where it has one.
  static SaveRefusal RefusalOf(const std::optional<CloudError>& failed, const std::string& why);

  ICloudSaveDataHandler* FindHandler(const std::type_info& type) const;
  ICloudSaveDataHandler* HandlerForWrite(const std::type_info& type) const;
  ICloudSaveDataHandler& RequireHandler(const std::type_info& type) const;

  Record GetWithKey(const std::type_info& type, std::string_view key) const;
  std::vector<Record> GetAll(const std::type_info& type) const;
  void Set(const std::type_info& type, SaveRecord* data);
  engine::Task<> AsyncSet(const std::type_info& type, SaveRecord* data);
  engine::Task<> AsyncSaveDirectlyToField(const std::type_info& type, SaveRecord* data, engine::Json value, std::string field);
  void Remove(const std::type_info& type, SaveRecord* data);

  std::string userGuid;
  std::shared_ptr<CloudSaveManager> cloudSaveManager;
  Handlers dataHandlers;
  size_t loadedCount = 0;
  bool refused = false;
  ICloudSaveDataHandler::OnLoaded onAnyHandlerLoaded;
  std::function<void()> onAllLoaded;
};

}  // namespace grimvale
