/*
 * Loads the player's records at start-up and afterwards passes each operation to the handler
 * registered for its type. Initialize starts one Load per handler; each successful one ends in
 * HandlerLoaded, which counts them, and the last of these reports that all is loaded. A fault that
 * waiting cannot mend goes to Refuse instead, which suspends writing and sets the flag that keeps
 * later loads from being counted. The typed templates of the header end in the type_info overloads
 * here, which differ in how they treat a type without a handler.
 */
#include "game/services/saves/SaveHandler.h"

#include "backend/Patience.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"
#include "game/services/Cloud.h"
#include "game/services/Stage.h"
#include "game/services/StartWait.h"
#include "game/services/saves/CloudSaveManager.h"
#include "game/services/saves/RecordType.h"

namespace grimvale {
namespace {

Ref<SaveHandler> instance;

// The record must already be owned by a shared_ptr: shared_from_this throws std::bad_weak_ptr for
// one on the stack or held by a plain new. Null stays null.
std::shared_ptr<SaveRecord> Shared(SaveRecord* record) {
  return record ? std::static_pointer_cast<SaveRecord>(record->shared_from_this()) : nullptr;
}

}  // namespace

// typeid(*this) is the object's real class, even when called through a base. Handlers are matched
// by exact type, so a class derived from a handled one needs a handler of its own.
void SaveRecord::Store() { SaveHandler::Instance()->Set(typeid(*this), this); }

// The limit itself is allowed: with most at 50, a list of 50 passes and one of 51 throws. During a
// load, RecordType::Read turns this DataError into a DamagedRecord.
void SaveRecord::RefuseLongerThan(size_t most, size_t count, std::string_view list) const {
  if (count <= most) return;
  throw DataError(fmt::format("it holds {} {}, more than the {} that the game ever makes", count, list, most));
}

void SaveRecord::WarnSettled(std::string_view field, std::string_view was, std::string_view now) const {
  LogWarning("The stored record \"{}\" holds {} {}, which is out of range, and is read as {}", GetSavePath(), field, was, now);
}

void SaveRecord::WarnNoRow(std::string_view field, std::string_view id) const {
  LogWarning("The stored record \"{}\" holds {} {}, which names no row of the tables, and is kept as it is", GetSavePath(), field,
             id);
}

Ref<SaveHandler> SaveHandler::Instance() {
  if (!instance) LogError("SaveHandler is not initialized. Please call Initialize() first.");
  return instance;
}

// Asks without the error that Instance logs, so it suits code that may run before Initialize.
bool SaveHandler::IsInitialized() { return instance; }
void SaveHandler::SuspendWrites() { cloudSaveManager->SuspendWrites(); }

void SaveHandler::ResumeWrites() { cloudSaveManager->ResumeWrites(); }

void SaveHandler::SetUSERGUID(std::string guid) { Instance()->userGuid = std::move(guid); }

void SaveHandler::Initialize(const std::string& guid, const CloudDatabaseSetting* setting,
                             ICloudSaveDataHandler::OnLoaded onAnyHandlerLoaded, std::function<void()> onAllLoaded,
                             const Handlers& handlers) {
  // The arguments of a second call are dropped, its callbacks and handlers included.
  if (instance) return;
  LogInfo("Initialize SaveHandler");
  SaveHandler& store = Stage::GetScene().Get<SaveHandler>();
  // Set before any load starts, so that code run by the loads or their callbacks can already reach
  // the store through Instance.
  instance = &store;
  store.userGuid = guid;
  store.onAnyHandlerLoaded = std::move(onAnyHandlerLoaded);
  store.onAllLoaded = std::move(onAllLoaded);
  store.cloudSaveManager = std::make_shared<CloudSaveManager>();
  store.cloudSaveManager->Initialize(guid, setting);
  Cloud::Get().Post({.operation = backend::Operation::Claim, .address = {.path = "users/" + guid}, .identifier = guid});
  for (const auto& handler : handlers) {
    // FindHandler returns the first match, so the records of a second handler for the same type
    // could never be reached.
    if (store.FindHandler(handler->Type())) throw std::invalid_argument("two handlers for " + handler->TypeName());
    store.dataHandlers.push_back(handler);
    store.Load(handler.get());
  }
}

// A category that cannot be read is never taken for an empty one: the next write would replace what the player owns. What time
// may mend, such as an outage or a claim that the server makes wait, is waited out and said on the splash screen; every other
// fault refuses the save at once.
Task<> SaveHandler::Load(ICloudSaveDataHandler* handler) {
  for (;;) {
    // Both are declared inside the loop, so that a fault from an earlier attempt cannot decide the
    // outcome of this one.
    std::optional<CloudError> failed;
    std::string why;
    try {
      // The handler gets an empty callback, because the load is reported by HandlerLoaded below,
      // once the loop has ended.
      co_await handler->LoadData(cloudSaveManager, {});
      break;
    } catch (const DamagedRecord& error) {
      // DamagedRecord is a std::runtime_error, so this clause has to stand before the one for
      // std::exception.
      co_return Refuse({backend::StoreFault::Damaged, error.what()});
    } catch (const CloudError& error) {
      // Only noted here: C++ allows no co_await inside a catch block, so the waiting is done after
      // it.
      failed = error;
    } catch (const std::exception& error) {
      why = error.what();
    }
    // Trying again cannot help a device that was signed out, and the game is about to say so.
    if (Cloud::Get().Client().IsSignedOut() || refused) co_return;
    // A failure that is no CloudError leaves failed empty and is refused without waiting. For a
    // CloudError, a true answer from StartWait::After leads to the next attempt, a false one to
    // the refusal.
    if (!failed || !co_await StartWait::After(*failed)) co_return Refuse(RefusalOf(failed, why));
  }
  StartWait::Over();
  co_await HandlerLoaded(handler->TypeName());
}

// A lasting fault known to the client takes precedence, with the client's own text. Otherwise the
// fault is Unusable, with the text of the CloudError or, lacking one, that of the other exception.
SaveRefusal SaveHandler::RefusalOf(const std::optional<CloudError>& failed, const std::string& why) {
  const backend::Client& client = Cloud::Get().Client();
  const auto fault = client.OutageFault();
  if (failed && fault && !backend::PassesWithTime(*fault)) return {*fault, client.Outage()};
  return {backend::StoreFault::Unusable, failed ? failed->what() : why};
}

Task<> SaveHandler::HandlerLoaded(std::string typeName) {
  // A load that ends after a refusal is not counted, so the total is not reached and onAllLoaded
  // stays silent.
  if (refused) co_return;
  loadedCount++;
  if (onAnyHandlerLoaded) Guarded("save loading", [&] { onAnyHandlerLoaded(typeName); });
  if (loadedCount != dataHandlers.size()) co_return;
  // Only when no handler holds a single record is the player's node itself checked before the
  // start is reported. With three handlers, one record in any of them skips this.
  if (TypesHeld().empty()) {
    try {
      co_await StartWait::Until([this] { return cloudSaveManager->CheckPlayerNode(); });
    } catch (const DamagedRecord& error) {
      co_return Refuse({backend::StoreFault::Damaged, error.what()});
    } catch (const CloudError& error) {
      if (Cloud::Get().Client().IsSignedOut()) co_return;
      co_return Refuse(RefusalOf(error, {}));
    }
  }
  // Tested again because Refuse is public and can have been called during the wait above.
  if (onAllLoaded && !refused) onAllLoaded();
}

std::vector<std::string> SaveHandler::TypesHeld() const {
  std::vector<std::string> held;
  for (const auto& handler : dataHandlers)
    if (!handler->GetAll().empty()) held.push_back(handler->TypeName());
  return held;
}

void SaveHandler::Refuse(SaveRefusal refusal) {
  // Several loads can fail side by side; the first refusal is the one that listeners hear of. The
  // flag is set before the event, so a listener calling Refuse again returns here.
  if (std::exchange(refused, true)) return;
  // Must precede the event, so that nothing a listener stores is sent.
  cloudSaveManager->SuspendWrites();
  LogError("The save is not played: {}", refusal.what);
  OnLoadRefused.Raise(refusal);
}

// The pointer belongs to dataHandlers and is null when no handler has exactly this type.
ICloudSaveDataHandler* SaveHandler::FindHandler(const std::type_info& type) const {
  const auto found = std::ranges::find_if(dataHandlers, [&](const auto& handler) { return handler->Type() == type; });
  return found == dataHandlers.end() ? nullptr : found->get();
}

// For writes that are skipped when the type has no handler: the error in the log is then their
// only trace.
ICloudSaveDataHandler* SaveHandler::HandlerForWrite(const std::type_info& type) const {
  ICloudSaveDataHandler* handler = FindHandler(type);
  if (!handler) LogError("No handler for {}", TypeName(type));
  return handler;
}

// For removals, where a type without a handler throws instead of being logged.
ICloudSaveDataHandler& SaveHandler::RequireHandler(const std::type_info& type) const {
  ICloudSaveDataHandler* handler = FindHandler(type);
  if (!handler) throw std::invalid_argument("No handler for " + TypeName(type));
  return *handler;
}

SaveHandler::Record SaveHandler::GetWithKey(const std::type_info& type, std::string_view key) const {
  if (const ICloudSaveDataHandler* handler = FindHandler(type)) return handler->GetWithKey(key);
  LogInfo("No handler for {}", TypeName(type));
  return nullptr;
}

// A type without a handler gives the same empty list as one without records, and logs nothing.
std::vector<SaveHandler::Record> SaveHandler::GetAll(const std::type_info& type) const {
  const ICloudSaveDataHandler* handler = FindHandler(type);
  return handler ? handler->GetAll() : std::vector<Record>();
}

void SaveHandler::Set(const std::type_info& type, SaveRecord* data) {
  if (ICloudSaveDataHandler* handler = HandlerForWrite(type)) handler->Set(Shared(data));
}

Task<> SaveHandler::AsyncSet(const std::type_info& type, SaveRecord* data) {
  ICloudSaveDataHandler* handler = HandlerForWrite(type);
  return handler ? handler->AsyncSet(Shared(data)) : Task<>();
}

Task<> SaveHandler::AsyncSaveDirectlyToField(const std::type_info& type, SaveRecord* data, Json value, std::string field) {
  ICloudSaveDataHandler* handler = HandlerForWrite(type);
  return handler ? handler->AsyncSaveDirectlyToField(Shared(data), std::move(value), std::move(field)) : Task<>();
}

void SaveHandler::Remove(const std::type_info& type, SaveRecord* data) { RequireHandler(type).Remove(Shared(data)); }

}  // namespace grimvale
