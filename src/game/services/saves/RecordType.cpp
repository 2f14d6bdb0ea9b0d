/*
 * Turns a stored JSON node into a record and back, without losing members that the record's class
 * does not describe. Read sorts the members, fills a new record, gives it its key and lets it
 * settle; a value of the wrong type or a failed settling comes out as one DamagedRecord naming the
 * record.
 */
#include "game/services/saves/RecordType.h"

namespace grimvale {

std::string Excerpt(const Json& value) {
  constexpr size_t kLength = 40;
  std::string text = value.Dump();
  if (text.size() <= kLength) return text;
  // The cut must not split a UTF-8 character. If a two-byte one fills bytes 39 and 40, text[40] is
  // a continuation byte, so end drops to 39 and the whole character goes.
  size_t end = kLength;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) end--;
  text = text.substr(0, end) + "...";
  return text;
}

std::shared_ptr<SaveRecord> RecordType::Read(const std::string& key, const Json& node) const {
  const auto refuse = [&](const std::string& why) {
    return DamagedRecord(fmt::format("The stored {} \"{}\" is damaged: {}", description.name, key, why));
  };
  if (!node.IsObject()) throw refuse(fmt::format("it holds {} where a record belongs", Excerpt(node)));
  const std::shared_ptr<SaveRecord> record = create();
  Json known{Json::Object()};
  for (const auto& [name, value] : node.Members())
    (description.FindField(name) ? known : record->unknownMembers).Set(name, value);
  // The game never stores a null, so one in a field that must hold a value is damage, as much as a text would be.
  Reader reader{.nullKeepsDefault = false};
  // The cast to void* yields the address of the complete object, which the description's fields
  // are relative to; the SaveRecord base need not begin there.
  description.Read(dynamic_cast<void*>(record.get()), known, reader);
  if (!reader.problems.empty()) throw refuse(fmt::format("{}", fmt::join(reader.problems, "; ")));
  // Settle needs the key already set, since its warnings name the record by GetSavePath.
  record->KEY = key;
  try {
    record->Settle();
  } catch (const DataError& error) {
    throw refuse(error.what());
  }
  return record;
}

Json RecordType::Write(const SaveRecord& record) const {
  Json written = description.Write(dynamic_cast<const void*>(&record));
  // A described field wins over a kept member of the same name.
  for (const auto& [name, value] : record.unknownMembers.Members())
    if (!written.Find(name)) written.Set(name, value);
  return written;
}

}  // namespace grimvale
