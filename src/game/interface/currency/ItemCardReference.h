#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace grimvale {

/// A card that shows an icon and an amount.
class ItemCardReference : public Component {
 public:
  static void Describe(Schema<ItemCardReference>& schema);

  void SetSprite(const Sprite* sprite);
  void SetAmountText(int amount);

 private:
  Ref<Image> itemIcon;
  Ref<Text> amountText;
};

}  // namespace grimvale
