#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace grimvale {

enum class EquipmentPosition;
struct TetrisEquipmentData;

/// One place where a unique item is worn.
class EquipmentSlot : public Component {
 public:
  static void Describe(Schema<EquipmentSlot>& schema);

  /// Lights the slot up, and calls back when it is tapped.
  void Subscribe(std::function<void(EquipmentSlot&)> action);
  void UnSubscribe();
  EquipmentPosition GetEquipmentPosition() const { return equipmentPosition; }
  GameObject* GetItemContainer() const { return itemCardContainer; }
  void SetSpriteIcon(const TetrisEquipmentData& data);
  void HideGhostIcon();

 private:
  EquipmentPosition equipmentPosition{};
  /// Holds the card of what is worn.
  Ref<GameObject> itemCardContainer;
  Ref<GameObject> highLight;
  Ref<Button> highlightButton;
  Ref<Image> ghostIconImage;
};

}  // namespace grimvale
