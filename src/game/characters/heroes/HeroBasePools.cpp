/*
 * Moves the hero's mana, shield, armour and health, and shows the changes. ChargeMana runs each
 * frame and gathers fractions until they make whole points; Regenerate runs about once a second
 * and restores health, armour and shield. SetMana tracks whether mana is full, which decides when
 * the full-mana effect and event occur. The Refresh methods do nothing while there is no stats
 * bar.
 */
#include "engine/render/effects/ParticleSystem.h"
#include "game/characters/heroes/HeroBase.h"
#include "game/characters/heroes/views/StatsBarHero.h"
#include "game/characters/skills/SkillControllerBase.h"
#include "game/services/device/PlayOneShotSound.h"

namespace grimvale {
namespace {

/// Unaided, mana fills in this many seconds.
constexpr int kManaFillSeconds = 30;
/// The share of its maximum that armour regains each second.
constexpr float kArmorRecharge = 0.05f;

// ChargeMana calls this each frame, so it acts only on a change and does not restart an effect
// that is already emitting.
void SetPlaying(ParticleSystem* effect, bool on) {
  if (!effect || effect->IsEmitting() == on) return;
  on ? effect->Play() : effect->Stop();
}

}  // namespace

void HeroBase::SetMana(int amount) {
  CharacterActor::SetMana(amount);
  const int mana = GetCurrentMana(), most = Final(StringConst::MaxMana);
  // The exchange lets the effect be stopped once, on the first fall below the maximum. While
  // isMaxMana holds, the next line returns, so OnMaxManaReached is raised once for each filling.
  if (mana < most && std::exchange(isMaxMana, false)) SetPlaying(maxManaPFX, false);
  if (isMaxMana) return;
  if (mana != 0 && mana % 100 == 0) On100ManaCharged.Raise();
  if (mana < most) return;
  isMaxMana = true;
  SetPlaying(maxManaPFX, true);
  OnMaxManaReached.Raise();
}

void HeroBase::SetShield(int amount) { GetStat(StringConst::Shield).AddToBaseValue(amount, Final(StringConst::MaxShield)); }

void HeroBase::RestoreToFullMana() {
  GetStat(StringConst::Mana).SetBaseValue(Final(StringConst::MaxMana));
  RefreshManaView();
}

void HeroBase::RestoreToFullShield() {
  GetStat(StringConst::Shield).SetBaseValue(Final(StringConst::MaxShield));
  RefreshShieldView();
}

void HeroBase::RecoverMana(int amount) {
  CharacterActor::RecoverMana(amount);
  if (manaLeechPFX) manaLeechPFX->Play();
}

void HeroBase::RecoverHealth(int amount) {
  CharacterActor::RecoverHealth(amount);
  RefreshStatsBar();
  if (lifeLeechPFX) lifeLeechPFX->Play();
}

void HeroBase::RecoverStamina(int amount) {
  CharacterActor::RecoverStamina(amount);
  if (recoverStaminaFX) recoverStaminaFX->Play();
  if (recoverStaminaSFX) recoverStaminaSFX->Play();
}

void HeroBase::SetHealthToRatio(float ratio) {
  // Held at 1 or more. The result is rounded down: half of 75 gives 37.
  const int most = std::max(1, Final(StringConst::MaxHealth));
  GetStat(StringConst::Health).SetBaseValue(FloorToInt(static_cast<float>(most) * ratio));
  RefreshStatsBar();
}

void HeroBase::RefreshManaView() {
  const SkillData* skill = ultimateSkillController ? ultimateSkillController->GetSkillData() : nullptr;
  if (clonedStatsBarHero) clonedStatsBarHero->SetManaView(skill ? skill->ManaCost : 0);
}

void HeroBase::RefreshShieldView() {
  if (clonedStatsBarHero) clonedStatsBarHero->SetShieldView();
}

void HeroBase::RefreshArmorView() {
  if (clonedStatsBarHero) clonedStatsBarHero->SetArmorView();
}

void HeroBase::RefreshPickUpRadius() {
  // A stat of 0 keeps the normal size, and 5 doubles it.
  if (pickUpRadius) pickUpRadius->SetLocalScale(Vec3(1.f + static_cast<float>(Final(StringConst::PickUpRadius)) / 5.f));
}

void HeroBase::ChargeMana() {
  const int most = Final(StringConst::MaxMana);
  const float boost = 1.f + static_cast<float>(Final(StringConst::ManaGeneration)) / 100.f;
  // With MaxMana 300 and ManaGeneration 25 this is 10 times 1.25, rounded up to 13 points a
  // second. The division is between integers, so a maximum of 310 also starts from 10.
  manaAccumulator += std::ceil(boost * static_cast<float>(most / kManaFillSeconds)) * DeltaTime();
  if (const int gained = FloorToInt(manaAccumulator); gained > 0) {
    SetMana(gained);
    OnManaGenerated.Raise(gained);
    // The fraction stays for the next frame. At 13 points a second and 60 frames, one frame brings
    // about 0.22, which would be lost each time if it were not kept.
    manaAccumulator -= static_cast<float>(gained);
  }
  const int mana = GetCurrentMana();
  // At most one of the two effects runs, divided at kAimingMana; at full mana both stop.
  SetPlaying(weakChargingPFX, mana < most && mana < kAimingMana);
  SetPlaying(chargingPFX, mana < most && mana >= kAimingMana);
}

void HeroBase::Regenerate() {
  if (const int recovery = Final(StringConst::HealthRecovery); recovery > 0) Heal(recovery);
  if (const int most = Final(StringConst::MaxArmor); most > 0 && Final(StringConst::Armor) < most) {
    // Rounded up, so a small maximum still recovers: 50 gives 3 a second, 10 gives 1.
    GetStat(StringConst::Armor).AddToBaseValue(CeilToInt(kArmorRecharge * static_cast<float>(most)), most);
  }
  const int mostShield = Final(StringConst::MaxShield);
  if (!IsDamageTakenRecently && mostShield > 0 && Final(StringConst::Shield) < mostShield) SetShield(1);
}

}  // namespace grimvale
