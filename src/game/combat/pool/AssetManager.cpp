/*
 * Looks up object templates by name and keeps an index of those preloaded by label. PreloadByLabel
 * fills the index, which LoadAsset consults before it searches the asset store. LoadAssetAsync
 * skips the index and asks the store after a delay.
 */
#include "game/combat/pool/AssetManager.h"

#include <set>

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "game/services/Stage.h"

namespace grimvale {
namespace {

/// Kept in the asset store, whose templates it points to.
struct Preloads {
  explicit Preloads(Assets&) {}

  StringMap<GameObject*> PreloadedAssets;
  std::set<std::string> LabelHandles;
};

}  // namespace

Task<> AssetManager::PreloadByLabel(std::string label) {
  if (label.empty()) co_return;
  Preloads& preloads = Stage::GetAssets().Shared<Preloads>();
  // The label is recorded before its templates are read, so a second request for it ends here with
  // a warning.
  if (!preloads.LabelHandles.insert(label).second) {
    LogWarning("Label {} already preloaded", label);
    co_return;
  }
  try {
    for (GameObject* asset : Stage::GetAssets().TemplatesWithLabel(label)) {
      // When two templates share a name, the first one stays in the index.
      if (!preloads.PreloadedAssets.emplace(asset->name, asset).second) LogWarning("Duplicate key detected: {}", asset->name);
    }
  } catch (const std::exception& error) {
    LogError("Preload failed: {}", error.what());
  }
  co_await Stage::GetScene().Delay();
}

GameObject* AssetManager::LoadAsset(std::string_view assetKey) {
  const auto& preloaded = Stage::GetAssets().Shared<Preloads>().PreloadedAssets;
  const auto found = preloaded.find(assetKey);
  return found != preloaded.end() ? found->second : Stage::GetAssets().FindTemplate(assetKey);
}

// The address is taken by value, because the coroutine still needs it after the wait.
Task<GameObject*> AssetManager::LoadAssetAsync(std::string address) {
  co_await Stage::GetScene().Delay();
  co_return Stage::GetAssets().FindTemplate(address);
}

}  // namespace grimvale
