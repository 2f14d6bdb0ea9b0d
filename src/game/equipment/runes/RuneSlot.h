#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace grimvale {

/// One cell of a socket row or of a rune word's preview.
class RuneSlot : public Component {
 public:
  static void Describe(Schema<RuneSlot>& schema);

  /// A cell with an amount text also tells whether the player holds that rune.
  void SetRune(int runeID);
  void SetEmpty();
  void SetLock(bool locked, int levelNeeded);

 private:
  Ref<Image> icon;
  /// Each of these may be left out.
  Ref<Text> amountText, nameText, unlockLevelText;
  Ref<Image> lockIcon;
};

}  // namespace grimvale
