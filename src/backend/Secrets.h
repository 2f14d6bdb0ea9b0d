#pragma once

#include <string>

namespace backend {

/// That many bytes from the system's random source, in hexadecimal.
std::string RandomHex(size_t bytes);
inline std::string NewSecret() { return RandomHex(32); }

/// A quick hash in hexadecimal, for what cannot be guessed anyway.
std::string Digest(const std::string& text);
/// A quick hash under a secret key, for what could be guessed: without the key nobody can tell which text gave it.
std::string KeyedDigest(const std::string& text, const std::string& key);

/// Argon2id, with its salt and cost.
std::string HashPassword(const std::string& password);
bool PasswordMatches(const std::string& password, const std::string& hash);

}  // namespace backend
