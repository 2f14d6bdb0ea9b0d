#include "backend/store/SqliteFile.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "backend/store/Store.h"

namespace backend {
namespace {

constexpr size_t headerBytes = 100;
constexpr char magic[] = "SQLite format 3";

uint32_t BigEndian(const unsigned char* at, int bytes) {
  uint32_t value = 0;
  for (int i = 0; i < bytes; i++) value = value << 8 | at[i];
  return value;
}

uintmax_t SizeOf(const std::filesystem::path& file) {
  std::error_code missing;
  const uintmax_t size = std::filesystem::file_size(file, missing);
  return missing ? 0 : size;
}

}  // namespace

SqliteHeader ReadSqliteHeader(const std::filesystem::path& file) {
  std::error_code unknown;
  const std::filesystem::file_status status = std::filesystem::status(file, unknown);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    return {.damage = std::filesystem::is_directory(status) ? "it is a folder, not a file" : "it is not a file"};
  const uintmax_t size = SizeOf(file);
  // Our stores write their first page to the file before anything goes to the log, so a log beside a store without one is
  // what is left of a save whose file was lost; opening would delete it.
  if (size == 0 && SizeOf(file.string() + "-wal") > 0)
    return {.damage = std::filesystem::exists(status) ? "it is empty, though its log lies beside it"
                                                      : "it is missing, though its log lies beside it"};
  if (size == 0) return {.empty = true};
  std::array<unsigned char, headerBytes> header{};
  std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header.data()), header.size());
  // The first bytes of a store cut short may still name the format; those of another program's file never do.
  const size_t named = std::min<uintmax_t>(size, sizeof magic);
  if (std::memcmp(header.data(), magic, named) != 0) return {.damage = "it is not a Grimvale database", .foreign = true};
  if (size < headerBytes)
    return {.damage = fmt::format("it is cut short, at {} of the {} bytes of its header", size, headerBytes)};

  const uint32_t written = BigEndian(&header[16], 2), pageSize = written == 1 ? 65536 : written;
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
    return {.damage = fmt::format("its header names pages of {} bytes", written)};
  if (const uint32_t schema = BigEndian(&header[44], 4); schema > 4)
    return {.damage = fmt::format("its header names schema format {}", schema)};
  // The page count is the header's own only while the change counter beside it matches the one that wrote it.
  const uint32_t pages = BigEndian(&header[28], 4);
  const bool counted = pages > 0 && BigEndian(&header[24], 4) == BigEndian(&header[92], 4);
  const bool logged = SizeOf(file.string() + "-wal") > 0;
  if (counted && !logged && size < uintmax_t{pages} * pageSize)
    return {.damage = fmt::format("it is cut short, at {} of its {} bytes", size, uintmax_t{pages} * pageSize)};
  return {};
}

bool HasJournal(const std::filesystem::path& file) { return SizeOf(file.string() + "-journal") > 0; }

ScratchFolder::ScratchFolder() {
  std::string name = (std::filesystem::temp_directory_path() / "grimvale-XXXXXX").string();
  if (!mkdtemp(name.data()))
    throw StoreError(fmt::format("Cannot make a folder to check a store in: {}.", std::strerror(errno)), StoreFault::Unusable);
  path = name;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace backend
