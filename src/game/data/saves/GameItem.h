#pragma once

#include <cstdint>
#include <string>

#include "game/data/EngineTypes.h"

namespace grimvale {

/// Anything that the player can own or be granted.
class GameItem {
 public:
  virtual ~GameItem() = default;

  virtual int GetItemRarity() const { return 0; }
  virtual std::string GetItemName() const { return {}; }
  virtual const engine::Sprite* GetSpriteIcon() const = 0;

  int64_t amount = 0;
};

/// An item that merges with others of its tier.
class IMergeable {
 public:
  virtual ~IMergeable() = default;

  virtual int GetMergeTier() const = 0;
  virtual int GetMaxTier() const = 0;
};

}  // namespace grimvale
