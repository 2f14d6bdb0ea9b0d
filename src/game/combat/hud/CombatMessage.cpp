/*
 * Turns a hit or a heal into floating text. `Bind` sets the words, size, colour and place of a
 * hit, and `PlayAnimation` then moves the `root` child, so the jump is added to the tracked
 * position instead of fighting it. When the animation completes, the object goes back to the pool,
 * so both methods must overwrite whatever an earlier use left behind.
 */
#include "game/combat/hud/CombatMessage.h"

#include "engine/core/Random.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/combat/actors/GameActor.h"
#include "game/combat/attacks/AttackMessage.h"
#include "game/combat/pool/PoolingSystem.h"
#include "game/interface/text/StringExtension.h"

namespace grimvale {

REGISTER_CLASS(CombatMessage);
REGISTER_CLASS(HealingNumber);

void CombatMessage::Describe(Schema<CombatMessage>& schema) {
  schema.Extends<ScreenSpaceUIElement>();
  schema.Field("root", &CombatMessage::root);
  schema.Field("damageText", &CombatMessage::damageText);
  schema.Field("normalDamageColor", &CombatMessage::normalDamageColor);
  schema.Field("dodgeMessageColor", &CombatMessage::dodgeMessageColor);
  schema.Field("crushingBlowColor", &CombatMessage::crushingBlowColor);
  schema.Field("maxImpactColor", &CombatMessage::maxImpactColor);
  schema.Field("defaultTextSize", &CombatMessage::defaultTextSize);
  schema.Field("combatMessageTextSize", &CombatMessage::combatMessageTextSize);
  schema.Field("standsBeside", &CombatMessage::standsBeside);
  schema.Field("besideGap", &CombatMessage::besideGap);
}

Color CombatMessage::ColorOf(const AttackMessage& message) const {
  // The order decides when a hit is several things at once: a crushing blow that is also critical
  // takes the crushing colour.
  if (message.isCrushingBlow) return crushingBlowColor;
  if (message.isMaxImpact) return maxImpactColor;
  if (message.isCritical) return {1, 0.92156863f, 0.015686275f, 1};
  return message.isDodge ? dodgeMessageColor : normalDamageColor;
}

void CombatMessage::Bind(const AttackMessage& message) {
  damageAmount = message.isDodge ? 0 : message.damage;
  damageText->SetText(message.isDodge ? Dodge : StringExtension::Abbreviate(std::to_string(damageAmount)));
  damageText->SetFontSize(message.isDodge ? combatMessageTextSize : defaultTextSize);
  damageText->SetColor(ColorOf(message));
  const bool special = message.isCritical || message.isMaxImpact || message.isCrushingBlow;
  // The text and its scale have to be set before the side step below, which measures the width of
  // the words from them.
  damageText->Object().SetLocalScale(Vec3(special ? 2.f : 1.f));
  SetTrackingPosition(message.defenderPosition + m_offset);
  SetSideStep(standsBeside && message.defender ? StepBesideHead(message.defender->Object(), message.defenderPosition) : 0);
}

// Sides take turns, so that a hail of hits makes two short columns rather than one that climbs out of the fight.
float CombatMessage::StepBesideHead(const GameObject& struck, Vec3 struckAt) const {
  // Shared by all messages, so that the sides alternate from one message to the next and not
  // within a single one.
  static bool onTheLeft = false;
  const Rect head = HeadOf(struck);
  // Leaves before the side is switched, so a head without a rectangle doesn't use up a turn.
  if (head.IsEmpty()) return 0;
  onTheLeft = !onTheLeft;
  // Half the scaled width, since the words are placed by their center. A width of 40 at scale 2
  // with a gap of 10 reaches 50, so beside a head from 100 to 140 the center is at 50 or 190.
  const float reach = besideGap + damageText->PreferredWidth() * damageText->Object().LocalScale().x * 0.5f;
  const float center = onTheLeft ? head.min.x - reach : head.max.x + reach;
  // The side step is relative, so the screen position of the place where the words would otherwise
  // stand is taken off.
  return center - ConvertWorldSpaceToScreen(struckAt + m_offset * 2.f).x;
}

void CombatMessage::PlayAnimation() {
  // A tween still running from an earlier use would move the text and could return it to the pool
  // in the middle of this one.
  animation.Kill();
  // The last animation ended faded out and off center, so alpha, position and scale all start
  // afresh.
  damageText->SetAlpha(1);
  root->SetAnchoredPosition(Vec2(0.f));
  root->Object().SetLocalScale(Vec3(0.f));
  const float rise = Rng().Range(80.f, 120.f), drift = Rng().Range(-50.f, 50.f);
  animation = TweenAnchoredPosition(*root, {drift, rise}, 0.3f)
                  .WithEase(Ease::OutCubic)
                  .With(TweenScale(root->Object(), 1, 0.5f).WithEase(Ease::OutBack))
                  .Then(TweenAlpha(*damageText, 0, 0.2f))
                  .OnComplete([this] { PoolingSystem::instance->ReturnObjectToPool(Object(), 0, false); })
                  .Play();
}

void HealingNumber::Describe(Schema<HealingNumber>& schema) {
  schema.Extends<ScreenSpaceUIElement>();
  schema.Field("healingText", &HealingNumber::healingText);
}

void HealingNumber::Set(int amount) {
  healingText->SetText(std::to_string(amount));
  // Two units up in the world, replacing any offset set before.
  m_offset = {0, 2, 0};
}

}  // namespace grimvale
