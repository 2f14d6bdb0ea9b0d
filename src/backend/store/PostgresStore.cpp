#include "backend/store/PostgresStore.h"

#include <fmt/format.h>
#include <libpq-fe.h>

#include <unordered_map>

namespace backend {
namespace {

struct LostConnection : StoreError {
  using StoreError::StoreError;
};

class PostgresStore final : public Store, private Transaction {
 public:
  explicit PostgresStore(const std::string& url) : connection(nullptr, PQfinish) {
    // The library quotes a malformed address in its message, password and all.
    PQconninfoOption* options = PQconninfoParse(url.c_str(), nullptr);
    if (!options) throw StoreError("The PostgreSQL address is malformed.");
    PQconninfoFree(options);

    const char* keys[] = {"connect_timeout", "client_encoding", "dbname", nullptr};
    const char* values[] = {"5", "UTF8", url.c_str(), nullptr};
    connection.reset(PQconnectdbParams(keys, values, 1));
    if (PQstatus(connection.get()) != CONNECTION_OK) Fail();
    PQsetNoticeProcessor(connection.get(), [](void*, const char*) {}, nullptr);
    Transact(Access::ReadWrite, [this](Transaction&) {
      Command(R"(CREATE TABLE IF NOT EXISTS entries (
                   space text COLLATE "C", key text COLLATE "C", value text NOT NULL, PRIMARY KEY (space, key)))");
    });
  }

  /// A connection that was lost before the commit costs no request: the database has dropped the transaction, so it is safe to
  /// run it again on a new one. One lost at the commit might have kept it, and fails.
  void Transact(Access access, const std::function<void(Transaction&)>& body) override {
    for (bool again = false;; again = true) {
      try {
        Begin(access);
        body(*this);
        break;
      } catch (const LostConnection&) {
        if (again) throw;
        Reconnect();
      } catch (...) {
        Rollback();
        throw;
      }
    }
    try {
      Command("COMMIT");
    } catch (...) {
      Rollback();
      throw;
    }
  }

 private:
  using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;
  using Text = const std::string&;

  /// Writers of all processes take turns under one lock, so none ever conflicts; readers see a snapshot and wait for nobody.
  void Begin(Access access) {
    Command(access == Access::ReadWrite
                ? "BEGIN ISOLATION LEVEL READ COMMITTED; SET LOCAL lock_timeout = '5s'; SELECT pg_advisory_xact_lock(1198680429)"
                : "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
  }
  void Rollback() { PQclear(PQexec(connection.get(), "ROLLBACK")); }
  void Reconnect() {
    statements.clear();
    PQreset(connection.get());
    if (PQstatus(connection.get()) != CONNECTION_OK) Fail();
  }

  std::optional<std::string> Get(Text space, Text key) override {
    return First(Run("SELECT value FROM entries WHERE space = $1 AND key = $2", space, key));
  }
  void Put(Text space, Text key, Text value) override {
    Run("INSERT INTO entries VALUES ($1, $2, $3) ON CONFLICT (space, key) DO UPDATE SET value = excluded.value", space, key,
        value);
  }
  std::vector<Row> GetRange(Text space, Text from, Text to) override {
    const Result result =
        Run("SELECT key, value FROM entries WHERE space = $1 AND key >= $2 AND key < $3 ORDER BY key", space, from, to);
    std::vector<Row> rows;
    for (int row = 0; row < PQntuples(result.get()); row++)
      rows.push_back({PQgetvalue(result.get(), row, 0), PQgetvalue(result.get(), row, 1)});
    return rows;
  }
  void Erase(Text space, Text key) override { Run("DELETE FROM entries WHERE space = $1 AND key = $2", space, key); }
  void EraseRange(Text space, Text from, Text to) override {
    Run("DELETE FROM entries WHERE space = $1 AND key >= $2 AND key < $3", space, from, to);
  }
  std::optional<std::string> FirstKey(Text space, Text from, Text to) override {
    return First(
        Run("SELECT key FROM entries WHERE space = $1 AND key >= $2 AND key < $3 ORDER BY key LIMIT 1", space, from, to));
  }
  void MoveRange(Text space, Text from, Text to, Text prefix, Text newPrefix) override {
    Run("UPDATE entries SET key = $5::text || substr(key, length($4::text) + 1) WHERE space = $1 AND key >= $2 AND key < $3",
        space, from, to, prefix, newPrefix);
  }

  /// Runs a statement, which is a literal and prepared only once.
  Result Run(const char* sql, const auto&... texts) {
    auto prepared = statements.find(sql);
    if (prepared == statements.end()) {
      const std::string name = fmt::format("statement{}", statements.size());
      Check(PQprepare(connection.get(), name.c_str(), sql, 0, nullptr));
      prepared = statements.emplace(sql, name).first;
    }
    const char* values[] = {texts.c_str()...};
    return Check(PQexecPrepared(connection.get(), prepared->second.c_str(), sizeof...(texts), values, nullptr, nullptr, 0));
  }
  void Command(const char* sql) { Check(PQexec(connection.get(), sql)); }

  static std::optional<std::string> First(const Result& result) {
    return PQntuples(result.get()) > 0 ? std::optional<std::string>(PQgetvalue(result.get(), 0, 0)) : std::nullopt;
  }
  Result Check(PGresult* outcome) const {
    Result result(outcome, PQclear);
    if (PQresultStatus(outcome) == PGRES_COMMAND_OK || PQresultStatus(outcome) == PGRES_TUPLES_OK) return result;
    // The library can go on calling a connection good after the server has closed it. Then the error comes from the library
    // itself, with no state of the server's, or the server says that it is going away.
    const char* code = outcome ? PQresultErrorField(outcome, PG_DIAG_SQLSTATE) : nullptr;
    const std::string_view state = code ? code : "";
    const bool lost = PQstatus(connection.get()) != CONNECTION_OK || state.empty() || state.starts_with("08") ||
                      state == "57P01" || state == "57P02" || state == "57P03";
    Fail(lost);
  }
  [[noreturn]] void Fail(bool lost = false) const {
    const std::string_view message = PQerrorMessage(connection.get());
    const std::string text = fmt::format("Cannot use PostgreSQL: {}", message.substr(0, message.find('\n')));
    if (lost) throw LostConnection(text);
    throw StoreError(text);
  }

  std::unique_ptr<PGconn, decltype(&PQfinish)> connection;
  std::unordered_map<const char*, std::string> statements;
};

}  // namespace

std::unique_ptr<Store> OpenPostgresStore(const std::string& url) { return std::make_unique<PostgresStore>(url); }

}  // namespace backend
