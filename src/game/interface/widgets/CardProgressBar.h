#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace grimvale {

/// Shows how many of the cards for an upgrade have been collected.
class CardProgressBar : public Component {
 public:
  static void Describe(Schema<CardProgressBar>& schema);

  void SetView(int current, int needed);

 private:
  Ref<Text> cardAmountText;
  Ref<Image> slicedFilledImage;
  /// Shown while there are enough.
  Ref<GameObject> upgradeMarker;
};

}  // namespace grimvale
