#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/sprites/Bitmap.h"
#include "game/services/Engine.h"

namespace grimvale {

/// A rule that the content must keep. It reports through LogError, naming file and place, and may throw a DataError.
/// Each runs in a fresh scene, with the tables loaded.
using ContentCheck = void (*)(Scene& scene);
/// Draws the named things, or all of its kind when no name is given. A GL context is current.
using ContactSheet = Bitmap (*)(Scene& scene, const std::vector<std::string>& names);

inline std::map<std::string, ContentCheck>& ContentChecks() {
  static std::map<std::string, ContentCheck> checks;
  return checks;
}

inline std::map<std::string, ContactSheet>& ContactSheets() {
  static std::map<std::string, ContactSheet> sheets;
  return sheets;
}

}  // namespace grimvale

/// Defines a check: `CONTENT_CHECK(Sprites) { ... scene.GetAssets() ... }`.
#define CONTENT_CHECK(Name)                                                                         \
  static void Check##Name(::engine::Scene& scene);                                                  \
  static const bool checks##Name = ::grimvale::ContentChecks().emplace(#Name, &Check##Name).second; \
  static void Check##Name(::engine::Scene& scene)

/// Defines what `--sheet kind` draws: `CONTACT_SHEET(icons) { ... return bitmap; }`.
#define CONTACT_SHEET(kind)                                                                          \
  static ::engine::Bitmap Draw##kind(::engine::Scene& scene, const std::vector<std::string>& names); \
  static const bool draws##kind = ::grimvale::ContactSheets().emplace(#kind, &Draw##kind).second;    \
  static ::engine::Bitmap Draw##kind(::engine::Scene& scene, const std::vector<std::string>& names)
