/*
 * Turns status effects on a boss into posture, refuses abilities that impair control, alerts the
 * boss when the hero comes near, and stages its death. ApplyStatusEffect fills the posture; at
 * kFullPosture the boss is broken, and Update drains it until it is empty and can fill again.
 * KillGameActor starts the dying animation, and DelayedDeath follows kDyingSeconds later with the
 * portal, the OnBossDeath event, the explosion, the loot and the return to the pool.
 */
#include "game/characters/enemies/Boss.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/combat/abilities/AbilityManager.h"
#include "game/combat/abilities/AbilityRule.h"
#include "game/combat/attacks/HitEffects.h"
#include "game/combat/hud/StatsBarBase.h"
#include "game/combat/pool/PoolingSystem.h"
#include "game/data/tables/AbilityData.h"
#include "game/data/tables/AreaData.h"
#include "game/interface/UIController.h"
#include "game/progression/drops/DropItemManager.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {
namespace {

constexpr int kBarLayer = 4, kPosturePerEffect = 10;
constexpr float kPostureDrainPerSecond = 10, kAlertRadius = 10;
constexpr float kDyingSeconds = 2, kExplosionSeconds = 1.2f, kLootSeconds = 1.5f;

}  // namespace

REGISTER_CLASS(Boss);

void Boss::Describe(Schema<Boss>& schema) {
  schema.Extends<Enemy>();
  schema.Field("deathExplosionPrefab", &Boss::deathExplosionPrefab);
  schema.Field("PostureBreakVisuals", &Boss::PostureBreakVisuals);
  schema.Field("ActEndEvents", &Boss::ActEndEvents);
}

void Boss::Initialize(int lv) {
  Enemy::Initialize(lv);
  // A body from the pool may begin another life here, so a break or a part-drained point from the
  // last one must not carry over.
  IsPostureBroken = false;
  postureRecovery = 0;
  // Unregistered first, so that however often this runs, the bar is refreshed once for a change
  // and not once for each life.
  GetStat(StringConst::Posture).UnRegister(this, &Boss::RefreshStatsBar).Register(this, &Boss::RefreshStatsBar).SetBaseValue(0);
  SetBarVisible(true);
}

void Boss::SpawnStatsBar() {
  // The bar is cloned only while there is none, so a later call keeps the one that it has.
  if (statsBarPrefab && !clonedStatsBar) {
    const RectTransform* layer = UIController::GetRectTransformWithLayer(kBarLayer);
    clonedStatsBar = &GetScene().Instantiate(*statsBarPrefab, {.parent = layer ? &layer->Object() : nullptr});
    GameObject& bar = clonedStatsBar->Object();
    bar.name = "statsBar(" + Object().name + ")";
    for (auto* part : bar.GetComponentsInChildren<IOwnerSettable>()) part->SetOwner(this);
  }
  Enemy::SpawnStatsBar();
}

// The key only reaches the log. Whatever the effect, it adds the same kPosturePerEffect, and it is
// not passed on to Enemy.
void Boss::ApplyStatusEffect(std::string_view key, GameActor*, GameActor*) {
  // While the posture is broken, further effects add nothing, so they cannot hold up the drain.
  if (IsDead || IsPostureBroken) return;
  LogInfo("BOSS RECEIVE{}", key);
  if (GetStat(StringConst::Posture).AddToBaseValue(kPosturePerEffect).GetFinalValue() < kFullPosture) return;
  IsPostureBroken = true;
  OnPostureBreakEvents.Raise();
  animator->Play("StunStart");
  PostureBreakVisuals.Raise();
}

void Boss::AddAbility(std::string_view key, GameActor* giver, GameActor* receiver, const AffixSave* affixSave) {
  LogInfo("ADD ABILITY TO BOSS: {}", key);
  const AbilityRules* rows = AbilityManager::Instance->GetGroupAbilityList(key);
  // The first row of the group speaks for all of it. A key without a group is not refused here and
  // goes on to Enemy.
  if (rows && rows->front()->row.IsControlImpairing) return LogInfo("BOSS IMMUNE TO CONTROL IMPAIRING EFFECT: {}", key);
  Enemy::AddAbility(key, giver, receiver, affixSave);
}

void Boss::Update() {
  Enemy::Update();
  if (!combatUnit || IsDead) return;
  if (IsPostureBroken) DrainPosture();
  const HeroPlayer* hero = HeroPlayer::instance;
  if (!isAlerted && hero && Distance(hero->Position(), Position()) < kAlertRadius) SetToAlert(true);
}

void Boss::DrainPosture() {
  // Posture falls in whole points, so the fraction is carried from frame to frame. At 60 frames a
  // second each adds about 0.17, which rounds down to 0. After about six frames one point comes
  // off and the rest is kept. Without the carry, such short frames would never drain anything.
  postureRecovery += DeltaTime() * kPostureDrainPerSecond;
  const int drained = FloorToInt(postureRecovery);
  postureRecovery -= static_cast<float>(drained);
  if (GetStat(StringConst::Posture).AddToBaseValue(-drained, kFullPosture, 0).GetFinalValue() > 0) return;
  // The animator's stun state lasts as long as the drain, and ends by itself.
  IsPostureBroken = false;
}

void Boss::KillGameActor(AttackMessage* attackMessage) {
  // Blows that land on a boss already dead stop here, so the portal, the loot and the return to
  // the pool are not scheduled again.
  if (IsDead) return;
  CallLater(kDyingSeconds, [this] { DelayedDeath(); });
  Enemy::KillGameActor(attackMessage);
  // Last, because the end of an ability restores the colour and the end of a chase the default state.
  animator->Play(ANIMSTATENAME_DEATH);
  SetColor(BaseColor, kBlack);
}

void Boss::DelayedDeath() {
  OpenPortal();
  OnBossDeath.Raise(this);
  ShowEffect(deathExplosionPrefab, Position(), kExplosionSeconds);
  StartRoutine(DropItemManager::DelayedDropItems(Rng().Range(3, 5), Position()));
  // The body goes back 3.5 seconds after the killing blow: kDyingSeconds before this call and
  // kLootSeconds after it.
  PoolingSystem::instance->ReturnObjectToPool(Object(), kLootSeconds, true);
}

// The cases that return skip the event at the end, so ActEndEvents is raised for an ActBoss or an
// EndBoss, but not for None or a MidActBoss. Without a current area, nothing opens.
void Boss::OpenPortal() const {
  const AreaData* area = LevelManager::CurrentArea();
  if (!area) return;
  const BossRoomType type = area->GetBossRoomType();
  LogInfo("BOSS SPAWN PORTAL");
  LogInfo("BOSS ROOM TYPE: {}", EnumName(type));
  switch (type) {
    case BossRoomType::None: return LevelManager::instance->SpawnReturnPortal(Position());
    case BossRoomType::MidActBoss: return LogInfo("MID ACT BOSS KILLED");
    case BossRoomType::ActBoss: LevelManager::instance->SpawnNextActPortal(); break;
    case BossRoomType::EndBoss: LevelManager::instance->SpawnEndPortal(Position()); break;
  }
  ActEndEvents.Raise();
}

}  // namespace grimvale
