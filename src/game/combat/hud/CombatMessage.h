#pragma once

#include "engine/animation/tween/Tween.h"
#include "game/interface/anchoring/ScreenSpaceUIElement.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace grimvale {

struct AttackMessage;

/// The number, or the word "Dodge", that floats over a character who was struck.
class CombatMessage : public ScreenSpaceUIElement {
 public:
  static constexpr const char* Dodge = "Dodge";

  static void Describe(Schema<CombatMessage>& schema);

  /// Shows one hit, at the defender's position plus twice the offset.
  void Bind(const AttackMessage& message);
  void ResetDamageAmount() { damageAmount = 0; }
  /// Pops in, jumps and fades, on game time, and then goes back to the pool.
  void PlayAnimation();
  /// A number never sinks back onto the one that it rose over: it would flicker as they part.
  bool KeepsItsRise() const override { return true; }

 private:
  Color ColorOf(const AttackMessage& message) const;

  /// The child that jumps.
  Ref<RectTransform> root;
  Ref<Text> damageText;
  Color normalDamageColor, dodgeMessageColor, crushingBlowColor, maxImpactColor;
  /// The font sizes of a number and of a word.
  float defaultTextSize = 44, combatMessageTextSize = 44;

  int damageAmount = 0;
  TweenHandle animation;
};

/// The number that floats over a character who was healed.
class HealingNumber : public ScreenSpaceUIElement {
 public:
  static void Describe(Schema<HealingNumber>& schema);

  void Set(int amount);

 private:
  Ref<Text> healingText;
};

}  // namespace grimvale
