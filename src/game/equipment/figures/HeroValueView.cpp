/*
 * Shows a figure of the hero and animates it when he is rebuilt. Subclasses supply the number
 * through CalculateValue, and the base class handles the text, the count, the arrows and the
 * punch. currentValue is the number on screen, so during a count it lies between the old figure
 * and the new one.
 */
#include "game/equipment/figures/HeroValueView.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/combat/attacks/AttackCalculation_ProjectBase.h"
#include "game/equipment/cards/Show.h"
#include "game/equipment/figures/HeroFigures.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/interface/text/StringExtension.h"

namespace grimvale {

REGISTER_CLASS(HeroValueView_DPS);
REGISTER_CLASS(HeroValueView_StatTag);

void HeroValueViewBase::Describe(Schema<HeroValueViewBase>& schema) {
  schema.Field("valueText", &HeroValueViewBase::valueText);
  schema.Field("countDuration", &HeroValueViewBase::countDuration);
  schema.Field("punchScaleAmount", &HeroValueViewBase::punchScaleAmount);
  schema.Field("punchScaleDuration", &HeroValueViewBase::punchScaleDuration);
  schema.Field("decimalCount", &HeroValueViewBase::decimalCount);
  schema.Field("improveArrow", &HeroValueViewBase::improveArrow);
  schema.Field("disproveArrow", &HeroValueViewBase::disproveArrow);
}

void HeroValueView_StatTag::Describe(Schema<HeroValueView_StatTag>& schema) {
  schema.Extends<HeroValueViewBase>();
  schema.Field("button", &HeroValueView_StatTag::button);
  schema.Field("StatTag", &HeroValueView_StatTag::StatTag);
}

void HeroValueViewBase::Enabled() {
  // Taken over without a count, which also corrects a value that Disabled left halfway through
  // one.
  currentValue = CalculateValue();
  SetValueText();
  Listen(HeroPlayer::OnHeroRebuilt, &HeroValueViewBase::UpdateDPS);
}

void HeroValueViewBase::Disabled() {
  countTween.Kill();
  KillTweens(valueText->Object());
  // A punch stopped midway would otherwise leave the text at an odd size.
  valueText->Object().SetLocalScale(Vec3(1));
}

void HeroValueViewBase::UpdateDPS() {
  const float newValue = CalculateValue();
  // Stopped before the comparison, since an older count would go on writing currentValue towards
  // an outdated target.
  countTween.Kill();
  if (newValue == currentValue) return;
  // Compared with the number on screen. If a count from 100 to 200 is cut off at 150 by a new
  // value of 120, that is a fall. The flags also pick the text colour, and both stay until the
  // next change.
  isBetter = newValue > currentValue;
  isWorst = !isBetter;
  Show(improveArrow, isBetter);
  Show(disproveArrow, isWorst);
  const auto count = [this](float value) {
    currentValue = value;
    SetValueText();
  };
  countTween = TweenBetween(*this, currentValue, newValue, countDuration, count).Unscaled().Play();
  KillTweens(valueText->Object());
  // The new punch has to start from normal size, or repeated rebuilds could add up.
  valueText->Object().SetLocalScale(Vec3(1));
  TweenPunchScale(valueText->Object(), Vec3(punchScaleAmount), punchScaleDuration, 1, 0.5f).Unscaled().Play();
}

void HeroValueViewBase::SetValueText() {
  const std::string text = StringExtension::FixedPoint(currentValue, decimalCount);
  valueText->SetText(
      isBetter || isWorst ? StringExtension::ColorChanged(text, isBetter ? StringExtension::Green : StringExtension::Red) : text);
}

float HeroValueView_DPS::CalculateValue() { return HeroFigures::DamagePerSecond(); }

void HeroValueView_StatTag::Start() {
  // The button is optional; without one the figure is only shown.
  if (button) button->onClick.Subscribe(this, &HeroValueView_StatTag::Explain);
}

float HeroValueView_StatTag::CalculateValue() { return static_cast<float>(HeroFigures::Final(Symbol(StatTag))); }

void HeroValueView_StatTag::Explain() {
  if (StatTag != "Armor" || !HeroPlayer::instance) return;
  // A fraction, so 0.25 reads as "25% damage reduction from armour".
  const float reduction = AttackCalculation_ProjectBase::GetDamageReductionByDefence(*HeroPlayer::instance->GetCombatUnit());
  HintViewManager::PlayMessage(StringExtension::FixedPoint(reduction * 100, 0) + "% damage reduction from armour");
}

}  // namespace grimvale
