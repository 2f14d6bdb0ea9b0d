/*
 * Carries an enemy from Initialize to its death, mainly by switching its behavior trees and agent
 * on and off. Initialize readies a body that may have lived before, and ends with the roll for an
 * elite. A hit shows the bar, raises the alert and may stagger; a death stops trees and agent
 * before listeners hear of it and experience is paid. Fear suspends the same trees until it is
 * removed.
 */
#include "game/characters/enemies/Enemy.h"

#include "engine/animation/Animator.h"
#include "engine/behavior/BehaviorTree.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/combat/attacks/AttackMessage.h"
#include "game/combat/hud/StatsBarBase.h"
#include "game/data/tables/CharacterData.h"

namespace grimvale {
namespace {

constexpr std::string_view kFear = "Fear";
constexpr float kAlertMarkSeconds = 0.8f;

}  // namespace

REGISTER_CLASS(Enemy);

void Enemy::Describe(Schema<Enemy>& schema) {
  schema.Extends<CharacterActor>();
  schema.Field("alertIndicatorPrefab", &Enemy::alertIndicatorPrefab);
  schema.Field("targetRing", &Enemy::targetRing);
  schema.Operation("SetDropItems", &Enemy::SetDropItems);
  schema.Operation("SetTargetRing", &Enemy::SetTargetRing);
}

void Enemy::Initialize(int lv) {
  // A reused body may still carry the modifier of its last life.
  DismissEliteModifier();
  CharacterActor::Initialize(lv);
  isAlerted = false;
  CanDropItems = true;
  SetEnemyAttack();
  SetCampID(kCampID);
  // The trees are collected once for each body. A later Initialize reuses the list, which would
  // otherwise fill with duplicates.
  if (!std::exchange(behaviorTreeSetUp, true)) {
    for (BehaviorTree* tree : Object().GetComponentsInChildren<BehaviorTree>(Inactive::Include)) {
      tree->SetVariable(KEY_SHAREDCHARACTERKEY, Ref<CharacterActor>(this));
      behaviorTrees.emplace_back(tree);
    }
  }
  // A death or a Fear in the last life may have left them off.
  SetTreesEnabled(true);
  for (IOwnerSettable* part : Object().GetComponentsInChildren<IOwnerSettable>(Inactive::Include)) part->SetOwner(this);
  if (agent) agent->SetEnabled(true);
  SetBarVisible(false);
  SetViewToDefault();
  // Has to follow the hiding of the bar above, because an elite shows its bar from the start.
  RollElite();
}

void Enemy::TakeDamage(AttackMessage* attackMessage) {
  if (IsDead) return;
  SetBarVisible(true);
  CharacterActor::TakeDamage(attackMessage);
  SetToAlert(true);
  if (attackMessage && attackMessage->attackData) RollStagger();
}

void Enemy::RollStagger() {
  const CharacterData* row = GetCharacterData();
  if (!row) return;
  const float resistance = static_cast<float>(row->StaggerResistance) / 100.f;
  // Both draws must beat the resistance, so 50 leaves a chance of 0.5 * 0.5 = 25%, and 100 leaves
  // none.
  if (Rng().Value() <= resistance || Rng().Value() <= resistance) return;
  // The hit may just have killed it. Outside the default state, the running animation is not
  // interrupted.
  if (IsDead || !animator || !animator->IsInState(ANIMSTATENAME_DEFAULT)) return;
  animator->Play(ANIMSTATE_TAKEDAMAGE);
  animator->SetFloat(anim_x, 0);
  animator->SetFloat(anim_y, 0);
  if (agent) StopAgent();
}

void Enemy::KillGameActor(AttackMessage* attackMessage) {
  // Keeps a body that is already dead from being announced and paid for twice.
  if (IsDead) return;
  CharacterActor::KillGameActor(attackMessage);
  // Before the announcement: a listener that spawns the next wave may take this very body from the pool.
  SetTreesEnabled(false);
  SetBarVisible(false);
  if (agent) agent->SetEnabled(false);
  OnEnemyKilled.Raise(this);
  AwardExperience();
}

void Enemy::SetToAlert(bool invokeOthers) {
  if (!isAlerted && !IsDead && alertIndicatorPrefab && clonedStatsBar) {
    GetScene().Instantiate(*alertIndicatorPrefab, &clonedStatsBar->Object()).DestroyAfter(kAlertMarkSeconds);
  }
  CharacterActor::SetToAlert(invokeOthers);
}

void Enemy::AddAbility(std::string_view key, GameActor* giver, GameActor* receiver, const AffixSave*) {
  CharacterActor::AddAbility(key, giver, receiver);
  if (key != kFear) return;
  SetTreesEnabled(false);
  if (!agent) return;
  // Stopping the trees does not clear the path they gave the agent, so it would walk on.
  agent->ResetPath();
  agent->SetVelocity(Vec3(0.f));
}

void Enemy::RemoveAbility(std::string_view key) {
  CharacterActor::RemoveAbility(key);
  if (key == kFear) SetTreesEnabled(true);
}

void Enemy::OnParried(GameActor* parrier) {
  parrier->Parry();
  LogInfo("EAT POSTURE DAMGAE");
}

void Enemy::SetTargetRing(bool shown) {
  if (targetRing) targetRing->SetActive(shown);
}

void Enemy::Update() {
  // The row is looked up, and the stat table made, by the first Initialize.
  if (!combatUnit) return;
  CharacterActor::Update();
  // Fills only an empty target, so one chosen elsewhere stays.
  if (!Target) Target = HeroPlayer::instance.Get();
}

void Enemy::SetTreesEnabled(bool on) {
  for (BehaviorTree* tree : behaviorTrees) {
    if (tree) tree->SetEnabled(on);
  }
}

void Enemy::SetBarVisible(bool visible) {
  if (clonedStatsBar) clonedStatsBar->SetVisibility(visible);
}

}  // namespace grimvale
