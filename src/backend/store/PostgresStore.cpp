#include "backend/store/PostgresStore.h"

#include <fmt/format.h>
#include <libpq-fe.h>

#include <deque>
#include <span>
#include <unordered_map>

namespace backend {
namespace {

struct LostConnection : StoreError {
  using StoreError::StoreError;
};

/// Statements go to the database in a pipeline: those whose answer nothing waits for (the start of a transaction and the
/// changes) travel with the next question, so a transaction costs a round trip for each of its reads and one for its commit.
/// An error in a change surfaces at that next question or at the commit, and fails the transaction all the same.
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
    if (PQstatus(connection.get()) != CONNECTION_OK) Fail(PQerrorMessage(connection.get()));
    PQsetNoticeProcessor(connection.get(), [](void*, const char*) {}, nullptr);
    EnterPipeline();
    Transact(Access::ReadWrite, [this](Transaction&) {
      Queue(R"(CREATE TABLE IF NOT EXISTS entries (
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
        // A lost connection is found at the first answer, so that one comes before the commit.
        if (!answered) Await();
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
      // A reader has nothing to keep, so it does not wait: the next transaction reads how its end went.
      if (access == Access::ReadOnly) {
        Queue("COMMIT", Slot::Deferred);
        return Send();
      }
      Queue("COMMIT");
      Await();
    } catch (...) {
      Rollback();
      throw;
    }
  }

 private:
  using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;
  using Text = const std::string&;

  /// What each statement in the pipeline is to its sender, in the order that the answers come.
  struct Slot {
    enum Kind {
      /// Only its failure matters.
      Change,
      /// Its rows are the answer that the sender waits for.
      Question,
      /// Fails nothing unless the connection is lost.
      Deferred,
      /// A point up to which the database answers, and after which it goes on past an error.
      Sync,
    } kind;
    /// For a statement being prepared, its text.
    const char* prepares = nullptr;
  };
  /// Changes queued before their answers are read. The database answers them while the next ones are sent, but few enough
  /// keep a large write from filling both directions of the connection.
  static constexpr size_t mostUnanswered = 256;

  /// Writers of all processes take turns under one lock, so none ever conflicts; readers see a snapshot and wait for nobody.
  void Begin(Access access) {
    answered = false;
    if (access == Access::ReadOnly) return Queue("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
    Queue("BEGIN ISOLATION LEVEL READ COMMITTED");
    Queue("SET LOCAL lock_timeout = '5s'");
    Queue("SELECT pg_advisory_xact_lock(1198680429)");
  }
  void Rollback() {
    try {
      // After an error the database skips all up to the next sync point, so one comes first: else a change that failed
      // unheard would skip the rollback too, and leave the transaction open for the next one to stumble on.
      if (!slots.empty() && slots.back().kind != Slot::Sync) Send();
      Queue("ROLLBACK", Slot::Deferred);
      Await();
    } catch (const StoreError&) {
      // A lost connection is made again by the next transaction.
    }
  }
  void EnterPipeline() {
    if (PQenterPipelineMode(connection.get()) != 1) Fail(PQerrorMessage(connection.get()), true);
  }
  void Reconnect() {
    statements.clear();
    slots.clear();
    PQreset(connection.get());
    if (PQstatus(connection.get()) != CONNECTION_OK) Fail(PQerrorMessage(connection.get()));
    if (PQpipelineStatus(connection.get()) == PQ_PIPELINE_OFF) EnterPipeline();
  }

  std::optional<std::string> Get(Text space, Text key) override {
    return First(Ask("SELECT value FROM entries WHERE space = $1 AND key = $2", space, key));
  }
  std::optional<Row> GetFirst(Text space, std::span<const std::string> keys) override {
    // The lowest is chosen here: asked in the question, the prepared statement's plan walks every row of the space in key
    // order until one matches, which took 110 ms in a space of 375,000 rows where looking up each key takes 0.2 ms.
    const Result result = Ask("SELECT key, value FROM entries WHERE space = $1 AND key = ANY($2::text[])", space, ArrayOf(keys));
    std::optional<Row> first;
    for (int row = 0; row < PQntuples(result.get()); row++) {
      std::string key = PQgetvalue(result.get(), row, 0);
      if (!first || key < first->key) first = Row{std::move(key), PQgetvalue(result.get(), row, 1)};
    }
    return first;
  }
  void Put(Text space, Text key, Text value) override {
    Change("INSERT INTO entries VALUES ($1, $2, $3) ON CONFLICT (space, key) DO UPDATE SET value = excluded.value", space, key,
           value);
  }
  std::vector<Row> GetRange(Text space, Text from, Text to) override {
    return RowsOf(
        Ask("SELECT key, value FROM entries WHERE space = $1 AND key >= $2 AND key < $3 ORDER BY key", space, from, to));
  }
  std::vector<Row> GetRangeStart(Text space, Text from, Text to, size_t count) override {
    return RowsOf(Ask("SELECT key, value FROM entries WHERE space = $1 AND key >= $2 AND key < $3 ORDER BY key LIMIT $4::bigint",
                      space, from, to, std::to_string(count)));
  }
  static std::vector<Row> RowsOf(const Result& result) {
    std::vector<Row> rows;
    for (int row = 0; row < PQntuples(result.get()); row++)
      rows.push_back({PQgetvalue(result.get(), row, 0), PQgetvalue(result.get(), row, 1)});
    return rows;
  }
  void Erase(Text space, Text key) override { Change("DELETE FROM entries WHERE space = $1 AND key = $2", space, key); }
  void EraseRange(Text space, Text from, Text to) override {
    Change("DELETE FROM entries WHERE space = $1 AND key >= $2 AND key < $3", space, from, to);
  }
  size_t NodeBytes(Text space, Text key) override {
    return std::stoull(First(Ask("SELECT coalesce(sum(octet_length(key) + octet_length(value)), 0) FROM entries "
                                 "WHERE space = $1 AND key >= $2 AND key < $4 AND (key = $2 OR key >= $3)",
                                 space, key, FirstBelow(key), PastBelow(key)))
                           .value_or("0"));
  }
  std::optional<std::string> FirstKey(Text space, Text from, Text to) override {
    return First(
        Ask("SELECT key FROM entries WHERE space = $1 AND key >= $2 AND key < $3 ORDER BY key LIMIT 1", space, from, to));
  }
  void MoveRange(Text space, Text from, Text to, Text prefix, Text newPrefix) override {
    Change("UPDATE entries SET key = $5::text || substr(key, length($4::text) + 1) WHERE space = $1 AND key >= $2 AND key < $3",
           space, from, to, prefix, newPrefix);
  }

  /// A text[] value, every element quoted, so that no key can be read as anything but itself.
  static std::string ArrayOf(std::span<const std::string> texts) {
    std::string array = "{";
    for (const std::string& text : texts) {
      array += array.size() > 1 ? ",\"" : "\"";
      for (const char c : text) {
        if (c == '"' || c == '\\') array += '\\';
        array += c;
      }
      array += '"';
    }
    return array + '}';
  }

  /// Queues a statement, which is a literal and prepared only once, and waits for its answer.
  Result Ask(const char* sql, const auto&... texts) {
    Queue(sql, Slot::Question, texts...);
    return Await();
  }
  /// Queues a change; its answer is read with the next one that is waited for.
  void Change(const char* sql, const auto&... texts) {
    Queue(sql, Slot::Change, texts...);
    if (slots.size() >= mostUnanswered) Await();
  }
  void Queue(const char* sql, Slot::Kind kind = Slot::Change, const auto&... texts) {
    if (PQstatus(connection.get()) != CONNECTION_OK) Fail(PQerrorMessage(connection.get()), true);
    PGconn* const link = connection.get();
    if constexpr (sizeof...(texts) == 0) {
      // A command without values is sent as it is; those are few and cheap to parse.
      if (!PQsendQueryParams(link, sql, 0, nullptr, nullptr, nullptr, nullptr, 0)) Fail(PQerrorMessage(link), true);
    } else {
      auto prepared = statements.find(sql);
      if (prepared == statements.end()) {
        const std::string name = fmt::format("statement{}", preparedCount++);
        if (!PQsendPrepare(link, name.c_str(), sql, 0, nullptr)) Fail(PQerrorMessage(link), true);
        slots.push_back({Slot::Change, sql});
        prepared = statements.emplace(sql, name).first;
      }
      const char* values[] = {texts.c_str()...};
      if (!PQsendQueryPrepared(link, prepared->second.c_str(), sizeof...(texts), values, nullptr, nullptr, 0))
        Fail(PQerrorMessage(link), true);
    }
    slots.push_back({kind});
  }
  /// Ends the statements queued so far with a point up to which the database answers, and sends them.
  void Send() {
    if (!PQpipelineSync(connection.get())) Fail(PQerrorMessage(connection.get()), true);
    slots.push_back({Slot::Sync});
  }

  /// Sends what is queued and reads every answer to it. Gives the last question's rows; throws for the first failure, once the
  /// connection is ready for the next statement.
  Result Await() {
    Send();
    answered = true;
    Result question(nullptr, PQclear);
    std::optional<std::string> failure;
    bool lost = false;
    while (!slots.empty()) {
      const Slot slot = slots.front();
      slots.pop_front();
      Result result(PQgetResult(connection.get()), PQclear);
      if (!result || PQstatus(connection.get()) != CONNECTION_OK) {
        slots.clear();
        Fail(failure.value_or(PQerrorMessage(connection.get())), true);
      }
      const ExecStatusType status = PQresultStatus(result.get());
      if (slot.kind == Slot::Sync) continue;
      // Each statement's answer ends with an empty one.
      while (PGresult* end = PQgetResult(connection.get())) PQclear(end);
      if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
        if (slot.kind == Slot::Question) question = std::move(result);
        continue;
      }
      // A statement skipped after an error was never prepared.
      if (slot.prepares) statements.erase(slot.prepares);
      if (status == PGRES_PIPELINE_ABORTED) continue;
      const bool gone = IsLost(result.get());
      if ((slot.kind == Slot::Deferred && !gone) || failure) continue;
      failure = PQresultErrorMessage(result.get());
      lost = gone;
    }
    if (failure) Fail(*failure, lost);
    return question;
  }

  static std::optional<std::string> First(const Result& result) {
    return PQntuples(result.get()) > 0 ? std::optional<std::string>(PQgetvalue(result.get(), 0, 0)) : std::nullopt;
  }
  /// The library can go on calling a connection good after the server has closed it. Then the error comes from the library
  /// itself, with no state of the server's, or the server says that it is going away.
  bool IsLost(const PGresult* outcome) const {
    const char* code = PQresultErrorField(outcome, PG_DIAG_SQLSTATE);
    const std::string_view state = code ? code : "";
    return PQstatus(connection.get()) != CONNECTION_OK || state.empty() || state.starts_with("08") || state == "57P01" ||
           state == "57P02" || state == "57P03";
  }
  [[noreturn]] static void Fail(std::string_view message, bool lost = false) {
    const std::string text = fmt::format("Cannot use PostgreSQL: {}", message.substr(0, message.find('\n')));
    if (lost) throw LostConnection(text);
    throw StoreError(text);
  }

  std::unique_ptr<PGconn, decltype(&PQfinish)> connection;
  std::unordered_map<const char*, std::string> statements;
  size_t preparedCount = 0;
  std::deque<Slot> slots;
  /// Whether the transaction under way has heard from the database yet.
  bool answered = false;
};

}  // namespace

std::unique_ptr<Store> OpenPostgresStore(const std::string& url) { return std::make_unique<PostgresStore>(url); }

}  // namespace backend
