#include "game/services/saves/RecordType.h"

namespace grimvale {

std::shared_ptr<SaveRecord> RecordType::Read(const std::string& key, const Json& node) const {
  if (!node.IsObject()) {
    LogWarning("The stored {} \"{}\" is no record, and is skipped", description.name, key);
    return nullptr;
  }
  const std::shared_ptr<SaveRecord> record = create();
  Reader reader{.ignoreUnknown = true};
  description.Read(dynamic_cast<void*>(record.get()), node, reader);
  for (const std::string& problem : reader.problems) LogWarning("In the stored record \"{}\": {}", key, problem);
  record->KEY = key;
  record->Settle();
  return record;
}

}  // namespace grimvale
