#include "backend/store/SqliteStore.h"

#include "backend/store/SqliteFile.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace backend {
namespace {

/// "Grim": tells our files from other programs' databases.
constexpr int applicationId = 0x4772696d;
/// 2 added a sum of each row, which a file of 1 gains at its first write.
constexpr int formatVersion = 2;
constexpr int busyTimeoutMs = 5000;

struct Explanation {
  std::string_view why;
  StoreFault fault;
};

Explanation Explain(int code) {
  switch (code & 0xff) {
    case SQLITE_FULL: return {"the disk is full", StoreFault::Full};
    case SQLITE_IOERR: return {"the disk is full or failing", StoreFault::Unusable};
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN: return {"it or its folder cannot be written", StoreFault::ReadOnly};
    case SQLITE_NOTADB: return {"it is not a Grimvale database", StoreFault::Damaged};
    case SQLITE_CORRUPT: return {"it is damaged", StoreFault::Damaged};
    case SQLITE_BUSY: return {"another program is using it", StoreFault::InUse};
    // What a failing disk, a short memory or an interrupted call causes may come right by itself.
    case SQLITE_NOMEM:
    case SQLITE_LOCKED:
    case SQLITE_INTERRUPT:
    case SQLITE_PROTOCOL: return {sqlite3_errstr(code), StoreFault::Unusable};
    // The rest, such as a "SQL logic error", come of a file whose schema or settings are not what this game wrote, and every
    // try would meet them again.
    default: return {sqlite3_errstr(code), StoreFault::Damaged};
  }
}

/// A row's sum, over its space, key and value: no damage to one byte of them keeps it. FNV-1a, which is quick and good enough
/// against accidents, not against a forger.
void RowSum(sqlite3_context* context, int count, sqlite3_value** values) {
  uint64_t sum = 0xcbf29ce484222325;
  for (int i = 0; i < count; i++) {
    const auto* bytes = static_cast<const unsigned char*>(sqlite3_value_blob(values[i]));
    for (int at = 0, size = sqlite3_value_bytes(values[i]); at < size; at++) sum = (sum ^ bytes[at]) * 0x100000001b3;
    sum = (sum ^ 0xff) * 0x100000001b3;
  }
  sqlite3_result_int64(context, static_cast<int64_t>(sum));
}

class SqliteStore final : public Store, private Transaction {
 public:
  /// `shownAs` names the file in errors: a copy that is checked in its place is named as the store.
  SqliteStore(const std::filesystem::path& path, SqliteOptions options, std::string shownAs) : file(std::move(shownAs)) {
    const SqliteHeader header = ReadSqliteHeader(path);
    if (options.mustExist && header.empty)
      Fail(std::filesystem::exists(path) ? "it is empty, though it should hold a save"
                                         : "it is missing, though a player's save belongs in it",
           StoreFault::Damaged);
    if (header.foreign) Check(SQLITE_NOTADB);
    if (!header.damage.empty()) Fail(header.damage, StoreFault::Damaged);
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    connection.reset(opened);
    Check(code);
    if (sqlite3_db_readonly(opened, "main")) Check(SQLITE_READONLY);
    // Closing merges the log into the file and deletes it, which is left to a run that changed something: one that only read
    // the store, as when it was refused, leaves the log that it found as it was.
    if (std::filesystem::exists(path.string() + "-wal")) sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(opened, busyTimeoutMs);
    // With nobody else on the file, the log's index is kept in memory rather than written beside the file.
    if (options.alone) Run("PRAGMA locking_mode = EXCLUSIVE");
    Check(sqlite3_create_function(opened, "row_sum", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, RowSum, nullptr, nullptr));

    // Nothing is written before the file is known to be ours or empty.
    const bool empty = Number("SELECT count(*) FROM sqlite_master") == 0;
    // A file that lists no table but holds pages has lost its list, not its rows; one that must hold a save lacks it.
    if (empty && (options.mustExist || Number("PRAGMA page_count") > 1))
      Fail("it is damaged: it lists no table, though it should hold a save", StoreFault::Damaged);
    if (!empty && Number("PRAGMA application_id") != applicationId) Check(SQLITE_NOTADB);
    const int version = Number("PRAGMA user_version");
    if (version > formatVersion) Fail("a newer version of Grimvale wrote it", StoreFault::Newer);
    summed = empty || version >= 2;
    if (!empty) CheckShape(version);
    if (!empty) CheckWhole();

    // With a write-ahead log a commit need not wait for the disk, and a crash can only lose whole transactions, newest first.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    // Large values are read through the mapped file rather than a page at a time.
    Run("PRAGMA mmap_size = 268435456");
    Run("PRAGMA cache_size = -65536");
    if (empty) Transact(Access::ReadWrite, [this](Transaction&) { CreateTable(); });
    opening = false;
  }

  ~SqliteStore() override {
    if (sqlite3_total_changes64(connection.get()) > 0)
      sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  }

  void Transact(Access access, const std::function<void(Transaction&)>& body) override {
    Run(access == Access::ReadWrite ? "BEGIN IMMEDIATE" : "BEGIN");
    const bool wasSummed = summed;
    try {
      body(*this);
      Run("COMMIT");
    } catch (...) {
      // SQLite has already rolled back after some errors, and then this fails harmlessly.
      sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      summed = wasSummed;
      throw;
    }
  }

 private:
  template <auto Release>
  struct Deleter {
    void operator()(auto* handle) const { Release(handle); }
  };

  std::optional<std::string> Get(const std::string& space, const std::string& key) override {
    auto rows = Run("SELECT key, value FROM entries WHERE space = ? AND key = ?", {space, key});
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front().value));
  }
  void Put(const std::string& space, const std::string& key, const std::string& value) override {
    AddSums();
    Run("INSERT OR REPLACE INTO entries VALUES (?1, ?2, ?3, row_sum(?1, ?2, ?3))", {space, key, value});
  }
  std::vector<Row> GetRange(const std::string& space, const std::string& from, const std::string& to) override {
    return Run("SELECT key, value FROM entries WHERE space = ? AND key >= ? AND key < ? ORDER BY key", {space, from, to});
  }
  std::vector<Row> GetRangeStart(const std::string& space, const std::string& from, const std::string& to,
                                 size_t count) override {
    return Run("SELECT key, value FROM entries WHERE space = ? AND key >= ? AND key < ? ORDER BY key LIMIT CAST(? AS INTEGER)",
               {space, from, to, std::to_string(count)});
  }
  void Erase(const std::string& space, const std::string& key) override {
    Run("DELETE FROM entries WHERE space = ? AND key = ?", {space, key});
  }
  void EraseRange(const std::string& space, const std::string& from, const std::string& to) override {
    Run("DELETE FROM entries WHERE space = ? AND key >= ? AND key < ?", {space, from, to});
  }
  size_t NodeBytes(const std::string& space, const std::string& key) override {
    const auto rows =
        Run("SELECT coalesce(sum(length(CAST(key AS BLOB)) + length(CAST(value AS BLOB))), 0) FROM entries "
            "WHERE space = ?1 AND key >= ?2 AND key < ?4 AND (key = ?2 OR key >= ?3)",
            {space, key, FirstBelow(key), PastBelow(key)});
    return std::stoull(rows.at(0).key);
  }
  std::optional<std::string> FirstKey(const std::string& space, const std::string& from, const std::string& to) override {
    auto rows = Run("SELECT key FROM entries WHERE space = ? AND key >= ? AND key < ? ORDER BY key LIMIT 1", {space, from, to});
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front().key));
  }
  void MoveRange(const std::string& space, const std::string& from, const std::string& to, const std::string& prefix,
                 const std::string& newPrefix) override {
    AddSums();
    Run("UPDATE entries SET key = ?1 || substr(key, length(?2) + 1), sum = row_sum(space, ?1 || substr(key, length(?2) + 1), "
        "value) "
        "WHERE space = ?3 AND key >= ?4 AND key < ?5",
        {newPrefix, prefix, space, from, to});
  }

  /// A file of the first format gains its sums with its first change, never while it is only read: a save that is refused
  /// stays as it was.
  void AddSums() {
    if (std::exchange(summed, true)) return;
    Run("ALTER TABLE entries ADD COLUMN sum INTEGER");
    Run("UPDATE entries SET sum = row_sum(space, key, value)");
    Run(userVersion);
  }

  /// The quick check passes a file whose rows are out of key order, and range reads then skip rows without a sign. The full one
  /// finds that; the rows' sums find a changed key that stays in order, whose row no read would reach, and a changed value.
  void CheckWhole() {
    const std::vector<Row> findings = Run("PRAGMA integrity_check(1)");
    if (findings.size() != 1 || findings.front().key != "ok") Fail("it is damaged", StoreFault::Damaged);
    if (!summed) return;
    const std::vector<Row> wrong =
        Run("SELECT space || key FROM entries WHERE sum IS NOT row_sum(space, key, value) OR typeof(key) != 'text' LIMIT 1");
    if (!wrong.empty()) Fail(fmt::format("it is damaged at {}", wrong.front().key), StoreFault::Damaged);
  }

  /// Each format has its one table with its own columns. A file whose version and columns disagree would be read and then
  /// fail at every write, which no retry mends.
  void CheckShape(int version) {
    if (version < 1) Fail(fmt::format("it is damaged: it names format {}", version), StoreFault::Damaged);
    const std::string tables = Run("SELECT group_concat(type || ' ' || name) FROM sqlite_master").at(0).key;
    const std::string columns = Run("SELECT group_concat(name) FROM pragma_table_info('entries')").at(0).key;
    const char* expected = version >= 2 ? "space,key,value,sum" : "space,key,value";
    if (tables != "table entries" || columns != expected)
      Fail(fmt::format("it is damaged: its table does not have the columns of format {}", version), StoreFault::Damaged);
  }

  void CreateTable() {
    Run("CREATE TABLE IF NOT EXISTS entries (space TEXT, key TEXT, value TEXT NOT NULL, sum INTEGER, PRIMARY KEY (space, key)) "
        "WITHOUT ROWID");
    Check(sqlite3_exec(connection.get(), fmt::format("PRAGMA application_id = {}", applicationId).c_str(), nullptr, nullptr,
                       nullptr));
    Run(userVersion);
  }

  /// Runs a statement, which is a literal and prepared only once, and gives the first two columns of its result.
  std::vector<Row> Run(const char* sql, std::initializer_list<std::string_view> values = {}) {
    auto& prepared = statements[sql];
    if (!prepared) {
      sqlite3_stmt* created = nullptr;
      Check(sqlite3_prepare_v3(connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &created, nullptr));
      prepared.reset(created);
    }
    const std::unique_ptr<sqlite3_stmt, Deleter<sqlite3_reset>> running(prepared.get());
    int index = 0;
    for (const std::string_view value : values)
      Check(sqlite3_bind_text64(running.get(), ++index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));

    const auto column = [&running](int number) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(running.get(), number));
      return text ? std::string(text, sqlite3_column_bytes(running.get(), number)) : std::string();
    };
    const bool paired = sqlite3_column_count(running.get()) > 1;
    std::vector<Row> rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(running.get())) == SQLITE_ROW) rows.push_back({column(0), paired ? column(1) : ""});
    if (code != SQLITE_DONE) Check(code);
    return rows;
  }
  int Number(const char* sql) { return std::stoi(Run(sql).at(0).key); }

  void Check(int code) const {
    if (code == SQLITE_OK) return;
    const Explanation explanation = Explain(code);
    // A file whose header passed but which the library cannot read, as with a schema of an unknown format, is damaged: no
    // retry mends it.
    const bool unreadable = opening && (code & 0xff) == SQLITE_ERROR;
    Fail(explanation.why, unreadable ? StoreFault::Damaged : explanation.fault);
  }
  [[noreturn]] void Fail(std::string_view why, StoreFault fault = StoreFault::Unusable) const {
    throw StoreError(fmt::format("Cannot use {}: {}.", file, why), fault);
  }

  static constexpr const char* userVersion = "PRAGMA user_version = 2";
  static_assert(formatVersion == 2);

  std::string file;
  /// Whether the rows carry their sums.
  bool summed = false;
  bool opening = true;
  std::unique_ptr<sqlite3, Deleter<sqlite3_close>> connection;
  std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Deleter<sqlite3_finalize>>> statements;
};

}  // namespace

std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& shown, SqliteOptions options) {
  // The library keeps a linked store's log and journal beside the file that the link names, so they are looked for there.
  std::error_code unresolved;
  std::filesystem::path file = shown;
  if (std::filesystem::is_symlink(shown, unresolved)) file = std::filesystem::weakly_canonical(shown, unresolved);
  if (unresolved) file = shown;
  if (HasJournal(file)) {
    // Opening plays the journal back into the file and deletes it. That is first done to a copy, so that a store which is
    // then found damaged is refused as it lay.
    const ScratchFolder scratch;
    const std::filesystem::path copy = scratch.Path() / file.filename();
    std::error_code error;
    std::filesystem::copy_file(file, copy, error);
    for (const char* companion : sqliteCompanions)
      if (!error && std::filesystem::exists(file.string() + companion))
        std::filesystem::copy_file(file.string() + companion, copy.string() + companion, error);
    if (error) throw StoreError(fmt::format("Cannot check {}: {}.", shown.string(), error.message()), StoreFault::Unusable);
    SqliteStore checked(copy, {.mustExist = options.mustExist}, shown.string());
  }
  return std::make_unique<SqliteStore>(file, options, shown.string());
}

}  // namespace backend
