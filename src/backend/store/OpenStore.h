#pragma once

#include "backend/store/PostgresStore.h"
#include "backend/store/SqliteStore.h"

namespace backend {

inline bool IsPostgresAddress(const std::string& database) {
  return database.starts_with("postgresql://") || database.starts_with("postgres://");
}

/// Opens a "postgresql://" address, or else the SQLite file of that name.
inline std::unique_ptr<Store> OpenStore(const std::string& database) {
  return IsPostgresAddress(database) ? OpenPostgresStore(database) : OpenSqliteStore(database);
}

}  // namespace backend
