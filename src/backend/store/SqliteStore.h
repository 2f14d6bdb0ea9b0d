#pragma once

#include <filesystem>
#include <memory>

#include "backend/store/Store.h"

namespace backend {

struct SqliteOptions {
  /// A file that must hold a store already is never made afresh: when it is missing or empty, that is damage too.
  bool mustExist = false;
  /// Whether this process alone uses the file, for as long as the store is open.
  bool alone = false;
};

/// Opens or creates a store in a SQLite file, which it first checks whole. Throws a StoreError, and leaves the file and its
/// log and journal as they are, when that cannot be written, is damaged or holds anything else. A store that is only read
/// leaves them as they are, too.
std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& file, SqliteOptions options = {});

}  // namespace backend
