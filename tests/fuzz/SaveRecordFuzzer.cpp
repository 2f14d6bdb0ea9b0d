#include "game/data/saves/SaveHandlers.h"
#include "game/services/saves/CloudRelatedDataHandler.h"

/// Any JSON may be read as a record of every type, and what is written for it can be read again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace grimvale;
  const LogCapture quiet;
  Json node;
  try {
    node = Json::Parse({reinterpret_cast<const char*>(data), size});
  } catch (const DataError&) {
    return 0;
  }
  static const SaveHandler::Handlers handlers = MakeSaveHandlers();
  for (const auto& handler : handlers) {
    const RecordType& type = static_cast<const RecordHandler&>(*handler).Records();
    const auto record = type.Read("7", node);
    if (record && !type.Read("7", Json::Parse(type.Write(*record).Dump()))) std::abort();
  }
  return 0;
}
