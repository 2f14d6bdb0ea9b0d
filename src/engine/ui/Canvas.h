#pragma once

#include "engine/core/ActiveList.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// The root of an interface, which covers the screen. Further down, it gives its subtree a draw order of its own. Disabling one
/// hides its subtree, and keeps the pointer from it, without deactivating anything.
class Canvas : public Widget {
 public:
  static void Describe(Schema<Canvas>& schema);

  /// A higher order is drawn later, whatever the place in the tree, and is not clipped. Unless given it is the parent's.
  std::optional<int> order;
  /// Its children stand for things in the world, drawn beneath the screen's interface: each is left out whole, presses and all,
  /// while it would show through an interface graphic of the same order drawn after it.
  bool beneathInterface = false;

 private:
  void Created() override;
  void Enabled() override;
  void Disabled() override;
  void Destroyed() override;
  void CoverScreen();

  ListSlot rootSlot;
};

/// Fades a subtree as one, or makes it deaf to the pointer.
class CanvasGroup : public Widget {
 public:
  static void Describe(Schema<CanvasGroup>& schema);

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = Clamp01(value); }

  /// Multiplies the alpha of everything below.
  float alpha = 1;
  /// When off, presses pass through to what lies behind. They also do while the group is fully transparent.
  bool takesPointer = true;

 private:
  void Enabled() override { GetRect().group = this; }
  void Disabled() override { GetRect().group = nullptr; }
};

}  // namespace engine
