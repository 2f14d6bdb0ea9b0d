#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace grimvale {

class ScreenSpaceUIElement;

/// The icon and the name that float over a drop.
class DropItemLabel : public Component {
 public:
  static void Describe(Schema<DropItemLabel>& schema);

  /// The amount is written behind the prefix unless it is 0.
  virtual void SetView(GameObject& target, const std::string& prefix, int amount);
  /// Null hides the icon.
  void SetIconSprite(const Sprite* sprite);
  void SetIconRectSize(float size);
  void SetYOffset(float yOffset);
  /// The frame round the text takes it too.
  void SetTextColor(Color color);
  void SetLabelVisibility(bool visible) { label->SetActive(visible); }

 private:
  Ref<ScreenSpaceUIElement> screenspaceUI;
  Ref<Text> amountText;
  /// The part that is hidden while the drop flies.
  Ref<GameObject> label;
  Ref<Image> icon, frame;
};

}  // namespace grimvale
