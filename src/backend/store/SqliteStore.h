#pragma once

#include <filesystem>
#include <memory>

#include "backend/store/Store.h"

namespace backend {

/// Opens or creates a store in a SQLite file. Throws a StoreError, and leaves the file as it is, when that cannot be written or
/// holds anything else.
std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& file);

}  // namespace backend
