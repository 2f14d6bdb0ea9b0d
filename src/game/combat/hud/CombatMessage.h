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
  /// How far across the screen it must go to stand beside the head of the one struck, with its words level with him.
  float StepBesideHead(const GameObject& struck, Vec3 struckAt) const;

  /// The child that jumps.
  Ref<RectTransform> root;
  Ref<Text> damageText;
  Color normalDamageColor, dodgeMessageColor, crushingBlowColor, maxImpactColor;
  /// The font sizes of a number and of a word.
  float defaultTextSize = 44, combatMessageTextSize = 44;
  /// Whether it stands beside the head of the one struck rather than over it, as the hero's own numbers do: so that they cover
  /// neither his face nor his bars, and a player sees at once that the hits are his.
  bool standsBeside = false;
  /// Logical units between its words and that head.
  float besideGap = 10;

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
