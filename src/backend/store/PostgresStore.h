#pragma once

#include <memory>
#include <string>

#include "backend/store/Store.h"

namespace backend {

/// Opens a store in the PostgreSQL database at a "postgresql://" address, which any number of processes may share. It connects
/// again by itself after the database was away, and runs a transaction once more when the connection was lost before its
/// commit. Throws a StoreError.
std::unique_ptr<Store> OpenPostgresStore(const std::string& url);

}  // namespace backend
