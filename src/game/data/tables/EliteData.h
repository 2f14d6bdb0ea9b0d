#pragma once

#include "game/data/tables/IGameData.h"

namespace grimvale {

/// An extra threat that an elite can carry. Its template is "EliteModifier_<Key>".
struct EliteData : IGameData {
  static void Describe(engine::Schema<EliteData>& schema);

  const engine::Sprite* GetIconSprite() const;

  /// The sprite on the elite's bar, with its folder.
  std::string IconPath;
};

}  // namespace grimvale
