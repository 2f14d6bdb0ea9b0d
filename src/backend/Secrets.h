#pragma once

#include <filesystem>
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

/// Writes a new file that only its owner can read, and is on the disk when this returns true.
bool WriteOwnerOnly(const std::filesystem::path& file, const std::string& text);
/// The secret that `file` holds, or a new one that is kept there for its owner alone. Processes that start at once agree on
/// one. Throws when there is none and it cannot be kept.
std::string KeptSecret(const std::filesystem::path& file);

}  // namespace backend
