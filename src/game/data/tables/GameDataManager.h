#pragma once

#include <optional>
#include <vector>

#include "engine/assets/ContentFiles.h"
#include "engine/core/Files.h"
#include "engine/core/Ref.h"
#include "game/data/tables/Table.h"

namespace grimvale {

/// Holds every table for the whole run. Game code asks it through FindRow, AllRows and FilterRows, below.
class GameDataManager : public engine::Tracked {
 public:
  /// A table is `tables/<name>.json` and the files of `tables/<name>/`, or else a file in the player's data folder.
  explicit GameDataManager(const engine::ContentFiles& packaged, engine::Path persistentFolder = {});

  static inline engine::Ref<GameDataManager> instance;
  /// Makes this the instance.
  void Initialize() { instance = this; }

  /// Loads the game's tables, each from the path that is its name.
  void LoadAllTables();
  static constexpr size_t kTableCount = 23;
  /// Reads nothing when the table is loaded, unless forced. A missing or broken text is logged and changes nothing.
  template <class T>
  std::vector<const T*> LoadGameData(std::string_view path, bool isForceUpdate = false) {
    Load(RowType::Of<T>(), path, isForceUpdate);
    return GetAllGameData<T>();
  }
  template <class T>
  const T* LoadGameData(std::string_view path, int id, bool isForceUpdate = false) {
    Load(RowType::Of<T>(), path, isForceUpdate);
    return GetGameDataWithID<T>(id);
  }
  /// Replaces a table by the rows of a JSON text. Whoever holds one of its old rows can go on reading it.
  template <class T>
  void SetRows(std::string_view text) {
    Replace(RowType::Of<T>(), {engine::Json::Parse(text, RowType::Of<T>().name)});
  }
  /// Appends the rows of a JSON text to a table.
  template <class T>
  void AddRows(std::string_view text) {
    if (!IsLoaded<T>()) return SetRows<T>(text);
    FindTable(RowType::Of<T>())->AddRows(engine::Json::Parse(text, RowType::Of<T>().name));
  }
  /// A table's rows as one JSON text. Logs an error when there is no such table.
  std::optional<std::string> GetJsonString(std::string_view path) const;
  void Clear();

  // Asking a table that is not loaded for one row logs an error.
  template <class T>
  const T* GetGameDataWithID(int id) const {
    const Table* table = RequireTable(RowType::Of<T>());
    return table ? static_cast<const T*>(table->Find(id)) : nullptr;
  }
  template <class T>
  const T* GetGameDataWithKey(std::string_view key) const {
    const Table* table = RequireTable(RowType::Of<T>());
    return table ? static_cast<const T*>(table->Find(key)) : nullptr;
  }
  template <class T>
  std::vector<const T*> GetAllGameData() const {
    std::vector<const T*> all;
    if (const Table* table = FindTable(RowType::Of<T>())) {
      all.reserve(table->Rows().size());
      for (const auto& row : table->Rows()) all.push_back(static_cast<const T*>(row.get()));
    }
    return all;
  }
  template <class T>
  bool IsLoaded() const {
    return FindTable(RowType::Of<T>());
  }
  const std::vector<std::unique_ptr<Table>>& Tables() const { return tables; }

  // For tools that write tables. An empty path means the default one.
  engine::Path GetDefaultDataFolderPath() const { return persistentFolder / "Resources/Datas/"; }
  template <class T>
  engine::Path GetDefaultDataFilePath() const {
    return GetDefaultDataFolderPath() / (RowType::Of<T>().name + ".txt");
  }
  /// A single row is written as an object, which is what LoadJsonData reads.
  template <class T>
  void SaveData(const std::vector<const T*>& rows, const engine::Path& folder = {}) const {
    Save(RowType::Of<T>(), {rows.begin(), rows.end()}, folder);
  }
  template <class T>
  std::optional<T> LoadJsonData(const engine::Path& file = {}) const {
    const auto table = ReadOneRow(RowType::Of<T>(), file.empty() ? GetDefaultDataFilePath<T>() : file);
    return table ? std::optional(static_cast<const T&>(*table->Rows().front())) : std::nullopt;
  }
  template <class T>
  bool DeleteJsonData(const engine::Path& file = {}) const {
    return Delete(file.empty() ? GetDefaultDataFilePath<T>() : file);
  }

 private:
  Table* FindTable(const RowType& type) const;
  const Table* RequireTable(const RowType& type) const;
  void Load(const RowType& type, std::string_view path, bool isForceUpdate);
  void Replace(const RowType& type, const std::vector<engine::Json>& parts);
  std::vector<engine::Json> ReadParts(std::string_view path) const;
  void Save(const RowType& type, const std::vector<const IGameData*>& rows, engine::Path folder) const;
  static std::unique_ptr<Table> ReadOneRow(const RowType& type, const engine::Path& file);
  static bool Delete(const engine::Path& file);

  const engine::ContentFiles& packaged;
  engine::Path persistentFolder;
  std::vector<std::unique_ptr<Table>> tables, replaced;
};

/// False while start-up is still preloading templates.
template <class T>
bool IsTableLoaded() {
  return GameDataManager::instance && GameDataManager::instance->IsLoaded<T>();
}

/// The first row with that id, or nothing.
template <class T>
const T* FindRow(int id) {
  return GameDataManager::instance->GetGameDataWithID<T>(id);
}

/// The first row with exactly that key, or nothing.
template <class T>
const T* FindRow(std::string_view key) {
  return GameDataManager::instance->GetGameDataWithKey<T>(key);
}

/// In file order.
template <class T>
std::vector<const T*> AllRows() {
  return GameDataManager::instance->GetAllGameData<T>();
}

/// The rows that pass a test, in file order.
template <class T, class Test>
std::vector<const T*> FilterRows(Test test) {
  std::vector<const T*> rows = AllRows<T>();
  std::erase_if(rows, [&](const T* row) { return !test(*row); });
  return rows;
}

}  // namespace grimvale
