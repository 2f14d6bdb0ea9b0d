#include "engine/assets/ShippedContent.h"
#include "game/data/saves/SaveHandlers.h"
#include "game/data/tables/GameDataManager.h"
#include "game/services/saves/CloudRelatedDataHandler.h"

/// Any JSON may be read as a record of every type, or refused as damaged, and what is written for a record is read again as
/// the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace grimvale;
  const LogCapture quiet;
  Json node;
  try {
    node = Json::Parse({reinterpret_cast<const char*>(data), size});
  } catch (const DataError&) {
    return 0;
  }
  // Reading a record checks its ids against the tables.
  [[maybe_unused]] static const bool tablesLoaded = [] {
    static engine::Assets assets{engine::ShippedContentRoots()};
    static GameDataManager tables{assets.files};
    tables.Initialize();
    tables.LoadAllTables();
    return true;
  }();
  static const SaveHandler::Handlers handlers = MakeSaveHandlers();
  for (const auto& handler : handlers) {
    const RecordType& type = static_cast<const RecordHandler&>(*handler).Records();
    std::shared_ptr<SaveRecord> record;
    try {
      record = type.Read("7", node);
    } catch (const DamagedRecord&) {
      continue;
    }
    const std::string written = type.Write(*record).Dump();
    if (type.Write(*type.Read("7", Json::Parse(written))).Dump() != written) std::abort();
  }
  return 0;
}
