/*
 * Checks KeptSecret on files in a temporary folder: the first call makes the key file, a second
 * returns the same secret, and a file with too short a key or a folder that does not exist raises
 * std::runtime_error.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "backend/Secrets.h"
#include "common/TempFolder.h"

namespace backend {
namespace {

TEST(SecretsTest, AKeptSecretIsForItsOwnerAloneAndTheSameAtEachStart) {
  const TempFolder folder;
  const auto file = folder.path / "server.key";
  const std::string secret = KeptSecret(file);
  EXPECT_GE(secret.size(), 32u);
  EXPECT_EQ(KeptSecret(file), secret);
  using std::filesystem::perms;
  // The whole mode is compared, so one bit for group or others fails too.
  EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
  // Nothing is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
}

TEST(SecretsTest, AKeyFileWithoutAKeyIsRefusedRatherThanReplaced) {
  const TempFolder folder;
  const auto file = folder.path / "server.key";
  std::ofstream(file) << "short\n";
  EXPECT_THROW(KeptSecret(file), std::runtime_error);
  EXPECT_THROW(KeptSecret(folder.path / "missing" / "server.key"), std::runtime_error);
}

}  // namespace
}  // namespace backend
