#pragma once

#include <filesystem>
#include <string>

namespace backend {

/// What a store's file says of itself in its first bytes, read before the database library reads it, since that takes a file
/// cut to one byte for an empty one.
struct SqliteHeader {
  /// Nothing at all: a store that was never written.
  bool empty = false;
  /// Why the file cannot hold a store, or nothing when it may.
  std::string damage;
  /// The file is some other program's, not a store cut short.
  bool foreign = false;
};

/// Reads the header of `file`, which may be missing. A file in which a commit's pages still lie in its log need not be as long
/// as its header says, since the log holds the rest.
SqliteHeader ReadSqliteHeader(const std::filesystem::path& file);

/// The files that belong to a store: its write-ahead log, the log's index and a rollback journal. They move with it.
inline constexpr const char* sqliteCompanions[] = {"-wal", "-shm", "-journal"};

/// Whether opening the file would first play back the journal beside it, which writes the file and deletes the journal.
bool HasJournal(const std::filesystem::path& file);

/// A folder of its own under the system's temporary one, removed with what it holds when this goes.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

}  // namespace backend
