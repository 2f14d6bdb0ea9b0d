// How an enemy's numbers follow its level, the world tier and the hero's level.
#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/characters/elites/EliteModifierBase.h"
#include "game/characters/enemies/Enemy.h"
#include "game/combat/hud/StatsBarEnemy.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/tables/CharacterData.h"
#include "game/data/tables/EliteData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {
namespace {

constexpr float kEliteChance = 0.02f, kEliteHealthFactor = 5, kEliteScale = 1.2f;
/// From this level on, a hero learns less from each kill.
constexpr int kFirstPenalisedLevel = 30;
constexpr float kSmallestLevelFactor = 0.0001f;

int Tier() { return LevelManager::instance ? LevelManager::instance->currentTier : 0; }

// Tier 1 multiplies by `second` and tier 2 by `third`; at any other tier the value passes
// unchanged.
int ScaledByTier(int value, float second, float third) {
  const int tier = Tier();
  if (tier != 1 && tier != 2) return value;
  return RoundToInt(static_cast<float>(value) * (tier == 1 ? second : third));
}

/// Rises by a tenth for each level that the enemy is ahead, and falls off steeply once the hero is.
float LevelFactor(int heroLead) {
  const float lead = static_cast<float>(heroLead);
  // An enemy 5 levels ahead gives 1.5, and from 20 levels on the factor stays at 3.
  if (heroLead <= 0) return std::min(1.f + 0.1f * -lead, 3.f);
  if (heroLead > 4) return kSmallestLevelFactor;
  // A lead of 1 gives about 0.69, 2 gives 0.23 and 4 gives 0.003.
  return std::max(std::exp(-0.3684f * lead * lead), kSmallestLevelFactor);
}

// Null for a missing bar as well as for one of another kind, so callers test the result.
StatsBarEnemy* EnemyBar(StatsBarBase* bar) { return dynamic_cast<StatsBarEnemy*>(bar); }

}  // namespace

void Enemy::SetEnemyAttack() {
  const CharacterData* row = GetCharacterData();
  if (!row) return;
  // Each level adds half the row's attack: 10 at level 4 becomes 30, then 60 at tier 1 or 150 at
  // tier 2.
  const int attack = row->Attack + RoundToInt(static_cast<float>(row->Attack) * static_cast<float>(level) * 0.5f);
  GetStat(StringConst::Attack).SetBaseValue(ScaledByTier(attack, 2, 5));
}

void Enemy::SetHealth() {
  const CharacterData* row = GetCharacterData();
  if (!row) return;
  // A row's 100 at level 10 becomes 1200, then 2400 at tier 1 or 6000 at tier 2.
  SetHealthBases(ScaledByTier(RoundToInt((1.1f * static_cast<float>(level) + 1.f) * static_cast<float>(row->Health)), 2, 5));
}

void Enemy::SetHealthBases(int health) {
  GetStat(StringConst::Health).SetBaseValue(health);
  GetStat(StringConst::MaxHealth).SetBaseValue(health);
}

void Enemy::SetLook(float scale, const char* barColor) {
  if (root) root->SetLocalScale(Vec3(scale));
  if (clonedStatsBar) clonedStatsBar->SetHpBarColor(*Color::Parse(barColor));
}

void Enemy::RollElite() {
  const CharacterData* row = GetCharacterData();
  if (!row || !row->CanTurnElite) return;
  // Clears the elite look and flag that a reused body may bring along, before the new draw.
  IsElite = false;
  SetLook(1, HPColor_Default);
  if (StatsBarEnemy* bar = EnemyBar(clonedStatsBar)) bar->ClearEliteModifiers();
  // Tier 0 makes no draw; above it about one in fifty turns elite.
  if (Tier() != 0 && Rng().Value() <= kEliteChance) SetAsElite();
}

void Enemy::SetAsElite() {
  const auto rows = AllRows<EliteData>();
  SetAsElite(rows.empty() ? nullptr : rows[Rng().Index(rows.size())]);
}

void Enemy::SetAsElite(const EliteData* modifier) {
  IsElite = true;
  // Starts from the current maximum, not from the row, so level and tier already count: 1200
  // becomes 6000. Calling it on an enemy that is already elite multiplies again.
  SetHealthBases(ToInt(static_cast<double>(Final(StringConst::MaxHealth)) * kEliteHealthFactor));
  SetLook(kEliteScale, HPColor_Elite);
  SetBarVisible(true);
  RefreshStatsBar();
  // An empty elite table ends here too, leaving an elite with the health, size and color but no
  // modifier.
  if (!modifier) return;
  if (StatsBarEnemy* bar = EnemyBar(clonedStatsBar)) bar->SetEliteModifier(modifier->ID);
  // Only one modifier is held at a time, so the old one goes before its reference is overwritten.
  DismissEliteModifier();
  GameObject& threat = GetScene().Instantiate(PREFIX_EliteModifier + modifier->Key, {.parent = actionContainer});
  eliteModifier = threat.GetComponent<EliteModifierBase>();
  if (eliteModifier) eliteModifier->SetOwner(this);
}

void Enemy::DismissEliteModifier() {
  if (eliteModifier) eliteModifier->Dismiss();
  eliteModifier = nullptr;
}

float Enemy::GetHighLevelPenaltyFactor(int heroLevel) {
  if (heroLevel < kFirstPenalisedLevel) return 1;
  // Level 30 gives 0.95 and level 39 gives 0.5; from level 48 on it stays at 0.05.
  return std::max(1.f - static_cast<float>(heroLevel - kFirstPenalisedLevel + 1) * 0.05f, 0.05f);
}

int Enemy::CalculateExperienceAward(int baseExperience, int heroLevel, int enemyLevel) {
  // Without this, the minimum of 1 below would pay for enemies that are worth nothing.
  if (baseExperience <= 0) return 0;
  const int lead = heroLevel - enemyLevel;
  // With a base of 100, a level 35 hero killing a level 34 enemy gets 0.69 * 100 * 0.7, rounded to
  // 48.
  const float exact = LevelFactor(lead) * static_cast<float>(baseExperience) * GetHighLevelPenaltyFactor(heroLevel);
  const int award = std::max(RoundToInt(exact), 1);
  // The tier bonus is kept for enemies at or above the hero's level: 100 at equal levels below 30
  // becomes 500 at tier 1 and 1000 at tier 2.
  return lead > 0 ? award : ScaledByTier(award, 5, 10);
}

void Enemy::AwardExperience() const {
  const auto player = PlayerSaveData::GetPlayerSaveData();
  const auto hero = player ? HeroSaveData::GetHeroSaveData(player->SelectedHero) : nullptr;
  const CharacterData* row = GetCharacterData();
  // With no selected hero's save or no row, the kill pays nothing.
  if (!hero || !row) return;
  if (const int award = CalculateExperienceAward(row->BioMass, hero->currentLevel, level); award > 0)
    hero->ChangeExperience(award);
}

}  // namespace grimvale
