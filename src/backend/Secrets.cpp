/*
 * Makes random secrets, hashes texts and passwords with libsodium, and keeps a secret in a file.
 * The functions that call the library start it first, so callers need no set-up. `KeptSecret`
 * builds on the others: it draws a secret, writes it for its owner only, and then reads back
 * whatever the file holds.
 */
#include "backend/Secrets.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sodium.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace backend {
namespace {

void StartSodium() {
  // Initialised once, on the first call, even when several threads arrive together. A failure is
  // remembered, so later calls throw as well.
  static const bool started = sodium_init() >= 0;
  if (!started) throw std::runtime_error("The cryptography library cannot start.");
}

}  // namespace

std::string RandomHex(size_t bytes) {
  StartSodium();
  std::vector<unsigned char> random(bytes);
  randombytes_buf(random.data(), random.size());
  // Two digits for each byte, with a leading zero where needed: 10 gives "0a", so 32 bytes always
  // give 64 digits.
  return fmt::format("{:02x}", fmt::join(random, ""));
}

std::string Digest(const std::string& text) { return KeyedDigest(text, ""); }

std::string KeyedDigest(const std::string& text, const std::string& key) {
  StartSodium();
  // The library takes keys of 16 to 64 bytes, so any other is hashed down to one.
  std::array<unsigned char, crypto_generichash_KEYBYTES> fitted{};
  const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
  if (!key.empty()) crypto_generichash(fitted.data(), fitted.size(), keyBytes, key.size(), nullptr, 0);
  std::array<unsigned char, crypto_generichash_BYTES> hash{};
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                     key.empty() ? nullptr : fitted.data(), key.empty() ? 0 : fitted.size());
  return fmt::format("{:02x}", fmt::join(hash, ""));
}

std::string HashPassword(const std::string& password) {
  StartSodium();
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
    throw std::runtime_error("There is not enough memory to hash a password.");
  return hash.data();
}

bool PasswordMatches(const std::string& password, const std::string& hash) {
  StartSodium();
  // The salt and the cost are read from `hash` itself, so hashes made at another cost still match
  // after the constants above change.
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

bool WriteOwnerOnly(const std::filesystem::path& file, const std::string& text) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  // A write cut short counts as a failure, and `fsync` is reached only once the whole text is
  // written.
  const bool written =
      descriptor >= 0 && write(descriptor, text.data(), text.size()) == std::ssize(text) && fsync(descriptor) == 0;
  if (descriptor >= 0) close(descriptor);
  return written;
}

std::string KeptSecret(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) {
    // Written whole beside it first, so that a process starting at the same moment finds either none or all of it.
    const std::filesystem::path draft = fmt::format("{}.{}", file.string(), getpid());
    // `link` never replaces an existing file. If another process was first, it fails with EEXIST,
    // this draft is dropped, and the other's secret is read below, so both end up with the same
    // one.
    const bool kept = WriteOwnerOnly(draft, NewSecret() + "\n") && (link(draft.c_str(), file.c_str()) == 0 || errno == EEXIST);
    std::filesystem::remove(draft);
    if (!kept) throw std::runtime_error(fmt::format("Cannot write {}.", file.string()));
  }
  std::string secret;
  // Reading stops at white space, which leaves out the newline written after the secret. A file
  // that cannot be opened leaves the text empty, and the length check refuses it.
  std::ifstream(file) >> secret;
  if (secret.size() < 32) throw std::runtime_error(fmt::format("{} holds no key.", file.string()));
  return secret;
}

}  // namespace backend
