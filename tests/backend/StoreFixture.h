/*
 * Runs each test of a suite once for every name that Kinds gives. A suite derives from the fixture
 * and is instantiated through the macro at the end, and its tests reach their database through
 * Open.
 */
#pragma once

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "backend/store/OpenStore.h"
#include "common/TempFolder.h"

namespace backend {

/// An empty database of each kind. PostgreSQL takes part when scripts/with-postgres runs the tests.
class StoreFixture : public testing::TestWithParam<std::string> {
 public:
  static const char* PostgresUrl() { return std::getenv("GRIMVALE_TEST_POSTGRES"); }
  static std::vector<std::string> Kinds() {
    std::vector<std::string> kinds = {"Sqlite"};
    if (PostgresUrl()) kinds.emplace_back("Postgres");
    return kinds;
  }

 protected:
  // The server's database outlives a test, so the table that an earlier test left is dropped
  // before this one opens a store.
  StoreFixture() { RunOnPostgres("SET client_min_messages = error; DROP TABLE IF EXISTS entries"); }

  /// Another connection to the test's database.
  std::unique_ptr<Store> Open() const { return OpenStore(GetParam() == "Postgres" ? PostgresUrl() : folder.path / "db"); }
  void RunOnPostgres(const char* sql) const {
    if (GetParam() != "Postgres") return;
    PGconn* connection = PQconnectdb(PostgresUrl());
    PQclear(PQexec(connection, sql));
    PQfinish(connection);
  }

  TempFolder folder;
};

}  // namespace backend

// The empty prefix and the name function make tests read as Suite.Test/Sqlite.
#define ON_EVERY_STORE(Suite) \
  INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(StoreFixture::Kinds()), [](const auto& kind) { return kind.param; })
