/*
 * Maps a currency to its icon, whose name can differ from the enum's: Gem loads "Gems".
 */
#include "game/data/saves/CurrencyItem.h"

#include "game/data/tables/Icons.h"

namespace grimvale {

using namespace engine;

const Sprite* CurrencyItem::GetSpriteIcon() const {
  switch (currencyType) {
    case CurrencyType::Gold: return LoadIcon("CurrencyIcons/", "Gold");
    case CurrencyType::Gem: return LoadIcon("CurrencyIcons/", "Gems");
    case CurrencyType::Shard: return LoadIcon("CurrencyIcons/", "Shards");
    // Callers must be ready for null here.
    default: return nullptr;
  }
}

}  // namespace grimvale
