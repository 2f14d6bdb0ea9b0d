/*
 * Keeps health and armor in the stat table and turns hits into damage and pushes. TakeHit only
 * adds a push, while TakeDamage lowers health, reports death and then updates the bar and the
 * listeners. The stats bar is created once per character and merely set up again on reuse; it may
 * be absent, so each use of it tests for that first.
 */
#include "engine/scene/Scene.h"
#include "game/combat/actors/CharacterActor.h"
#include "game/combat/attacks/AttackMessage.h"
#include "game/combat/hud/StatsBarBase.h"
#include "game/data/tables/AttackData.h"
#include "game/data/tables/CharacterData.h"
#include "game/interface/anchoring/ScreenSpaceUIElement.h"

namespace grimvale {
namespace {

constexpr float kKnockBackSeconds = 0.25f;
/// How far behind the defender the point lies that pulls him: away from the attacker, or from the point of the attack.
constexpr float kKnockAwayReach = 50.f, kKnockBackReach = 10.f;

// Converts before dividing, since 30 / 120 in integers would be 0 instead of 0.25. A maximum of 0,
// as for a character without armor, gives 0 and avoids the division.
float Ratio(int part, int whole) { return whole == 0 ? 0.f : static_cast<float>(part) / static_cast<float>(whole); }

}  // namespace

void CharacterActor::SetHealth() {
  const CharacterData* row = GetCharacterData();
  if (!row) return;
  GetStat(StringConst::Health).SetBaseValue(row->Health);
  GetStat(StringConst::MaxHealth).SetBaseValue(row->Health);
}

// A negative amount takes health away. Unlike TakeDamage, this does not itself test for death or
// redraw the bar.
void CharacterActor::SetHealth(int amount) {
  GetStat(StringConst::Health).AddToBaseValue(amount);
  OnHealthValueChanged.Raise(amount);
}

void CharacterActor::Heal(int amount) {
  const int most = Final(StringConst::MaxHealth);
  // At full health nothing happens, and the heal events stay silent too.
  if (Final(StringConst::Health) >= most) return;
  GetStat(StringConst::Health).AddToBaseValue(amount, most, 0);
  RefreshStatsBar();
  // Listeners get the amount asked for, not the amount gained: a heal of 30 at 90 of 100 reports
  // 30.
  OnHeal.Raise(amount);
  OnHealthValueChanged.Raise(amount);
}

void CharacterActor::HealArmor(int amount) {
  const int most = Final(StringConst::MaxArmor);
  // With a maximum of 0 this returns at once, so armor cannot be given to a character that has
  // none.
  if (Final(StringConst::Armor) >= most) return;
  GetStat(StringConst::Armor).AddToBaseValue(amount, most, 0);
  RefreshStatsBar();
}

void CharacterActor::RestoreHealth(int ratio) {
  GameActor::RestoreHealth(ratio);
  RefreshStatsBar();
}

float CharacterActor::GetHealthRemainRatio() const { return Ratio(Final(StringConst::Health), Final(StringConst::MaxHealth)); }
float CharacterActor::GetArmorRemainRatio() const { return Ratio(Final(StringConst::Armor), Final(StringConst::MaxArmor)); }

void CharacterActor::TakeDamage(AttackMessage* attackMessage) {
  // The base class sees the message first, even a null one; the test for null comes after it.
  GameActor::TakeDamage(attackMessage);
  if (!attackMessage) return;
  const int left =
      GetStat(StringConst::Health).AddToBaseValue(ToInt(-static_cast<double>(attackMessage->damage))).GetFinalValue();
  // Tests the final value, with the stat's modifiers included, not the bare base value. Death is
  // reported before the bar is redrawn and the listeners are told.
  if (left <= 0) GameActorHeathReachesZero(attackMessage);
  RefreshStatsBar();
  OnHealthValueChanged.Raise(attackMessage->damage);
}

void CharacterActor::AddAttackNavmeshForce(const AttackMessage* attackMessage) {
  if (!attackMessage || !attackMessage->attacker || !attackMessage->attackData || !agent) return;
  const AttackData& attack = *attackMessage->attackData;
  const GameActor& attacker = *attackMessage->attacker;
  const CharacterData* row = GetCharacterData();
  if (attack.Knockback <= 0 || !row || !row->CanKnockback) return;

  // Bonus and resistance only decide whether there is a push; its power is the row's.
  const float power = static_cast<float>(attack.Knockback);
  // Knockback 20 with a bonus of 50 gives 2 * 1.5 = 3. A resistance of 40 leaves 1.8, so the push
  // happens with power 20; a resistance of 100 leaves 0 and there is none.
  const float strength = power / 10.f * (1.f + static_cast<float>(attacker.Final(StringConst::KnockBackBonus)) / 100.f);
  if (strength * (1.f - static_cast<float>(row->KnockBackResistance) / 100.f) <= 0) return;
  const Vec3 away = attack.KnockAway ? Normalized(Position() - attacker.Position()) * kKnockAwayReach
                                     : Normalized(Position() - attackMessage->attackPoint) * kKnockBackReach;
  externalForces.Add(ExternalForce{Position() + away, kKnockBackSeconds, Now(), power});
}

void CharacterActor::SpawnStatsBar() {
  if (statsBarPrefab && !clonedStatsBar) {
    clonedStatsBar = &GetScene().Instantiate(*statsBarPrefab);
    GameObject& bar = clonedStatsBar->Object();
    bar.name = "statsBar(" + Object().name + ")";
    if (auto* element = bar.GetComponent<ScreenSpaceUIElement>()) {
      element->SetOffset(statsBarOffset);
      element->SetTarget(&Object());
    }
    // Done only on creation, because the bar stays with the same character through every reuse.
    for (auto* part : bar.GetComponentsInChildren<IOwnerSettable>()) part->SetOwner(this);
  }
  if (!clonedStatsBar) return;
  // A character that is switched off gets no Disabled call now, so its new bar has to be hidden
  // here.
  if (!Object().IsActive()) ShowStatsBar(false);
  clonedStatsBar->Init(this);
  RefreshStatsBar();
}

void CharacterActor::RefreshStatsBar() {
  if (clonedStatsBar) clonedStatsBar->SetView();
}

void CharacterActor::ShowStatsBar(bool shown) {
  if (!clonedStatsBar) return;
  auto* element = clonedStatsBar->GetComponent<ScreenSpaceUIElement>();
  // Placed before it is switched on, so that it does not first appear where it was last shown.
  if (shown && element) element->SetPosition();
  clonedStatsBar->Object().SetActive(shown);
}

}  // namespace grimvale
