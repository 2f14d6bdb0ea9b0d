#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class DrawList;

/// Something drawn in an object's rectangle; an object has at most one. Disabling it hides it.
class Graphic : public Widget {
 public:
  static void Describe(Schema<Graphic>& schema);

  /// Adds its shapes in the object's own space. Transform, clipping and group alpha are set already.
  virtual void Draw(DrawList& list, const Rect& area) = 0;
  /// The size that a rectangle takes when it fits its content. Call `GetRect().InvalidateLayout()` when that changes.
  virtual float PreferredWidth() const { return 0; }
  virtual float PreferredHeight(float width) const { return 0; }
  /// The words that the player reads here, without mark-up.
  virtual std::string VisibleText() const { return {}; }
  /// Whether it fills its whole rectangle with colour that lets nothing behind it through.
  virtual bool IsOpaque() const { return false; }

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }
  /// Whether it stops presses from reaching what lies behind it.
  bool TakesPointer() const;
  void SetTakesPointer(bool takes) { takesPointer = takes; }

  Color color;

 protected:
  void Enabled() override;
  void Disabled() override;

 private:
  /// Unless given, it takes the pointer only when its own object handles presses, drags or the wheel.
  std::optional<bool> takesPointer;
};

}  // namespace engine
