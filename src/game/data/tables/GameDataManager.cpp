/*
 * Loads tables from JSON, keeps one Table for each row type and writes rows back to disk for
 * tools. Control runs from Load through ReadParts, which gathers the parsed texts, to Replace,
 * which swaps in a new Table. Displaced tables move into `replaced`, which nothing here empties,
 * so row pointers handed out earlier stay readable.
 */
#include "game/data/tables/GameDataManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace grimvale {

using namespace engine;
namespace fs = std::filesystem;

namespace {

Json ParseFile(const Path& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw DataError(fmt::format("{}: cannot be read", file.string()));
  return Json::Parse(*text, file.string());
}

}  // namespace

GameDataManager::GameDataManager(const ContentFiles& packaged, Path persistentFolder)
    : packaged(packaged), persistentFolder(std::move(persistentFolder)) {}

Table* GameDataManager::FindTable(const RowType& type) const {
  for (const auto& table : tables) {
    // Compares addresses, not names, so a look-up works only with the very RowType object the
    // table was built from.
    if (&table->type == &type) return table.get();
  }
  return nullptr;
}

const Table* GameDataManager::RequireTable(const RowType& type) const {
  const Table* table = FindTable(type);
  if (!table) LogError("{} can't be found, use LoadGameData first", type.name);
  return table;
}

void GameDataManager::Load(const RowType& type, std::string_view path, bool isForceUpdate) {
  if (FindTable(type) && !isForceUpdate) return;
  try {
    // ReadParts has already logged an empty result, so the old table simply stays in place.
    if (const std::vector<Json> parts = ReadParts(path); !parts.empty()) Replace(type, parts);
  } catch (const DataError& error) {
    LogError("The table {} was not loaded: {}", path, error.what());
  }
}

void GameDataManager::Replace(const RowType& type, const std::vector<Json>& parts) {
  // The new table is filled before `tables` is touched, so an exception from a broken part leaves
  // the old one in use.
  auto table = std::make_unique<Table>(type);
  for (const Json& part : parts) table->AddRows(part);
  // For a type without a table FindTable gives null, which matches no entry, and the new table is
  // appended.
  const auto old = std::ranges::find(tables, FindTable(type), &std::unique_ptr<Table>::get);
  if (old == tables.end()) return tables.push_back(std::move(table));
  replaced.push_back(std::exchange(*old, std::move(table)));
}

std::vector<Json> GameDataManager::ReadParts(std::string_view path) const {
  const Path fallback = GetDefaultDataFolderPath() / fmt::format("{}.txt", path);
  std::vector<Json> parts;
  if (!path.empty()) {
    // The single file comes first and the folder's files follow, so its rows win a look-up when an
    // id or key repeats. The fallback file counts only when neither exists.
    if (const ContentFile* whole = packaged.At(fmt::format("tables/{}.json", path))) parts.push_back(whole->ReadJson());
    for (const ContentFile* file : packaged.Under(fmt::format("tables/{}", path))) parts.push_back(file->ReadJson());
    if (parts.empty() && fs::exists(fallback)) parts.push_back(ParseFile(fallback));
  }
  if (parts.empty()) LogError("Can't find json file at {} or {} while getting json string.", path, fallback.string());
  return parts;
}

std::optional<std::string> GameDataManager::GetJsonString(std::string_view path) const {
  const std::vector<Json> parts = ReadParts(path);
  if (parts.empty()) return std::nullopt;
  Json::Array rows;
  // Parts of 2 and 3 rows become one array of 5, in reading order.
  for (const Json& part : parts) rows.insert(rows.end(), part.Items().begin(), part.Items().end());
  return Json(std::move(rows)).Dump();
}

void GameDataManager::Clear() {
  // The tables are kept for whoever still holds their rows. The clear below then drops the null
  // pointers the move leaves behind, which FindTable would otherwise dereference.
  std::ranges::move(tables, std::back_inserter(replaced));
  tables.clear();
}

void GameDataManager::Save(const RowType& type, const std::vector<const IGameData*>& rows, Path folder) const {
  if (folder.empty()) folder = GetDefaultDataFolderPath();
  Json::Array written;
  for (const IGameData* row : rows) written.push_back(type.write(*row));
  fs::create_directories(folder);
  const Path file = folder / (type.name + ".txt");
  // One row is written as a bare object, none or several as an array.
  if (!ReplaceFile(file, (written.size() == 1 ? written.front() : Json(written)).Dump()))
    return LogError("Cannot write {}", file.string());
  LogInfo("Saved:{}", (folder / "").string());
}

std::unique_ptr<Table> GameDataManager::ReadOneRow(const RowType& type, const Path& file) {
  if (!fs::exists(file)) return nullptr;
  auto table = std::make_unique<Table>(type);
  // Wraps the file's single object in an array of one, the counterpart of what Save writes for one
  // row.
  table->AddRows(Json(Json::Array(1, ParseFile(file))));
  return table;
}

bool GameDataManager::Delete(const Path& file) {
  // False means that there was no such file; a removal that fails throws instead.
  if (!fs::remove(file)) return false;
  LogInfo("Json Data Deleted: {}", file.string());
  return true;
}

}  // namespace grimvale
