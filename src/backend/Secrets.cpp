#include "backend/Secrets.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace backend {
namespace {

void StartSodium() {
  static const bool started = sodium_init() >= 0;
  if (!started) throw std::runtime_error("The cryptography library cannot start.");
}

}  // namespace

std::string RandomHex(size_t bytes) {
  StartSodium();
  std::vector<unsigned char> random(bytes);
  randombytes_buf(random.data(), random.size());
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
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace backend
