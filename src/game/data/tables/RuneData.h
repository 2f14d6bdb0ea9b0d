#pragma once

#include "game/data/tables/IGameData.h"

namespace grimvale {

/// A rune. Three of one make one of the next id.
struct RuneData : IGameData {
  static void Describe(engine::Schema<RuneData>& schema);

  static constexpr const char* RuneIcons = "RuneIcons/";
  static constexpr int MergeCount = 3;

  const engine::Sprite* GetIcon() const;
  /// Whether the player has the runes to make one of these.
  bool CanMerge() const;
  /// Makes one, without asking CanMerge.
  void Merge() const;

  /// A sprite in "RuneIcons/": the rune's id.
  std::string IconPath;
  /// Unused.
  std::string Recipe;
};

}  // namespace grimvale
