#pragma once

#include <filesystem>
#include <memory>

#include "backend/store/Store.h"

namespace backend {

/// Opens or creates a store in a SQLite file, which it first checks whole. Throws a StoreError, and leaves the file as it is,
/// when that cannot be written, is damaged or holds anything else. A file that must hold a store already is never made afresh:
/// when it is missing or empty, that is damage too.
std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& file, bool mustExist = false);

}  // namespace backend
