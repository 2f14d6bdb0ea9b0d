#pragma once

#include "backend/store/PostgresStore.h"
#include "backend/store/SqliteStore.h"

namespace backend {

/// Opens a "postgresql://" address, or else the SQLite file of that name.
inline std::unique_ptr<Store> OpenStore(const std::string& database) {
  const bool postgres = database.starts_with("postgresql://") || database.starts_with("postgres://");
  return postgres ? OpenPostgresStore(database) : OpenSqliteStore(database);
}

}  // namespace backend
