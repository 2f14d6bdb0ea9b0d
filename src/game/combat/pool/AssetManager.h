#pragma once

#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "game/services/Engine.h"

namespace grimvale {

/// Finds templates by name: first among those preloaded under a label, then in the content.
struct AssetManager {
  /// Reads the label's templates now, so that no fight has to. Its problems are logged, never thrown.
  static Task<> PreloadByLabel(std::string label);
  /// Nothing, silently, for an unknown name.
  static GameObject* LoadAsset(std::string_view assetKey);
  static Task<GameObject*> LoadAssetAsync(std::string address);
};

}  // namespace grimvale
