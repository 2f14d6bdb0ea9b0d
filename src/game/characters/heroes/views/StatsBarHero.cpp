/*
 * Copies the hero's mana, shield and armour from his actor into the gauges above him. Nothing here
 * watches the values, so a gauge changes only when its setter is called. Shield and armour are
 * hidden while their maximum is zero.
 */
#include "game/characters/heroes/views/StatsBarHero.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/hud/FillBarBase.h"

namespace grimvale {
namespace {

constexpr float kShieldPointWidth = 18, kNarrowestShield = 30, kWidestShield = 180;

// The maximum must be above zero, as it is the divisor; both callers check this first. A value of
// 3 out of 4 fills 0.75 and reads "3/4".
void ShowGauge(Image& fill, Text& label, int value, int most) {
  fill.SetFillAmount(static_cast<float>(value) / static_cast<float>(most));
  label.SetText(fmt::format("{}/{}", value, most));
}

}  // namespace

REGISTER_CLASS(StatsBarHero);

void StatsBarHero::Describe(Schema<StatsBarHero>& schema) {
  schema.Extends<StatsBarBase>();
  schema.Field("manaBar", &StatsBarHero::manaBar);
  schema.Field("m_shieldBase", &StatsBarHero::m_shieldBase);
  schema.Field("shieldFill", &StatsBarHero::shieldFill);
  schema.Field("shieldText", &StatsBarHero::shieldText);
  schema.Field("separatorPrefab", &StatsBarHero::separatorPrefab);
  schema.Field("seperatorContainer", &StatsBarHero::seperatorContainer);
  schema.Field("armorBarPanel", &StatsBarHero::armorBarPanel);
  schema.Field("armorBarFill", &StatsBarHero::armorBarFill);
  schema.Field("armorText", &StatsBarHero::armorText);
  schema.Field("mainWeaponBar", &StatsBarHero::mainWeaponBar);
}

void StatsBarHero::SetManaView(int castCost) {
  manaBar->SetView(m_gameActor->Final(StringConst::Mana), m_gameActor->Final(StringConst::MaxMana), castCost);
}

void StatsBarHero::SetShieldView() {
  const int most = m_gameActor->Final(StringConst::MaxShield);
  m_shieldBase->Object().SetActive(most > 0);
  if (most <= 0) return;
  // Marks stand between points, so 5 points need 4 of them.
  ShowSeparators(clonedSeparators, *separatorPrefab, *seperatorContainer, most - 1);
  // One point would be 18 wide and is raised to 30, five give 90, and from ten on the gauge stays
  // at 180 while its marks move closer together.
  m_shieldBase->SetWidth(std::clamp(static_cast<float>(most) * kShieldPointWidth, kNarrowestShield, kWidestShield));
  ShowGauge(*shieldFill, *shieldText, m_gameActor->Final(StringConst::Shield), most);
}

void StatsBarHero::SetArmorView() {
  const int most = m_gameActor->Final(StringConst::MaxArmor);
  armorBarPanel->SetActive(most > 0);
  if (most > 0) ShowGauge(*armorBarFill, *armorText, m_gameActor->Final(StringConst::Armor), most);
}

void StatsBarHero::SetMainWeaponBar(bool shown) {
  if (mainWeaponBar) mainWeaponBar->SetActive(shown);
}

}  // namespace grimvale
