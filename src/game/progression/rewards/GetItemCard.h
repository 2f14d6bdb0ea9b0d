#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace grimvale {

class GameItem;
class UIGradient;
class UniqueEquipment_RuneSlotView;

/// One reward: its icon and amount, in the frame of its rarity.
class GetItemCard : public Component {
 public:
  static void Describe(Schema<GetItemCard>& schema);

  virtual void Bind(std::shared_ptr<grimvale::GameItem> item);

  std::string ItemName;
  std::shared_ptr<grimvale::GameItem> GameItem;

 protected:
  void ShowItem(std::shared_ptr<grimvale::GameItem> item);

 private:
  Ref<Text> amountText, nameText;
  Ref<Image> itemIcon;
  Ref<UIGradient> uiGradient;
};

/// A unique item, with its sockets.
class GetItemCard_Unique : public GetItemCard {
 public:
  static void Describe(Schema<GetItemCard_Unique>& schema);

  void Bind(std::shared_ptr<grimvale::GameItem> item) override;

 private:
  Ref<UniqueEquipment_RuneSlotView> additionalInfo;
};

}  // namespace grimvale
