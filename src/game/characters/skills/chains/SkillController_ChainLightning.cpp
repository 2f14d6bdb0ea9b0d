/*
 * Strikes nearby enemies one after another, with a pause between strikes. StartSkill gathers the
 * living enemies into `possibleTargets`, and the Chain routine picks the nearest one left, has
 * Strike hit it and waits. Strike takes the target off the list, so that it is not chosen again,
 * and moves `lastHitTargetPosition`, from which the next search and the next arc start.
 */
#include "game/characters/skills/chains/SkillController_ChainLightning.h"

#include <limits>

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/combat/actors/GameActor.h"
#include "game/combat/actors/GameActorContainer.h"
#include "game/combat/attacks/Attack.h"
#include "game/combat/attacks/ChainLightningVFX.h"

namespace grimvale {
namespace {

constexpr int kBaseCount = 3;
constexpr float kJumpRange = 8, kArcSeconds = 0.4f;
// Serves both as a range without a limit and as the starting value that a first finite distance
// beats.
constexpr float kAnywhere = std::numeric_limits<float>::infinity();

}  // namespace

REGISTER_CLASS(SkillController_ChainLightning);

void SkillController_ChainLightning::Describe(Schema<SkillController_ChainLightning>& schema) {
  schema.Extends<SkillControllerBase>();
  schema.Field("chainLightningVFXPrefab", &SkillController_ChainLightning::chainLightningVFXPrefab);
  schema.Field("upOffset", &SkillController_ChainLightning::upOffset);
  schema.Field("attack", &SkillController_ChainLightning::attack);
  schema.Field("delay", &SkillController_ChainLightning::delay);
}

int SkillController_ChainLightning::GetChainLightningCount(const GameActor& actor) {
  // The first strike counts too: a bonus of 2 gives 5 strikes in all, not 5 jumps after the first.
  return actor.FinalWithOwner(StringConst::ChainLightningCount) + kBaseCount;
}

GameActor* SkillController_ChainLightning::GetRandomActorFromPoint(const std::vector<Ref<GameActor>>& actors, Vec3 point,
                                                                   float maxDistance) {
  GameActor* nearest = nullptr;
  float least = kAnywhere;
  for (GameActor* actor : actors) {
    // Repeated in each search, because an enemy can vanish, be switched off or become untouchable
    // while the chain waits.
    if (!actor || !actor->Object().IsActive() || actor->IsUntouchable) continue;
    const float distance = Distance(point, actor->Position());
    // The limit itself is still in range. With a limit of 8 and distances of 9, 5 and 5, the first
    // is too far, the second is taken and the third does not replace it.
    if (distance > maxDistance || distance >= least) continue;
    nearest = actor;
    least = distance;
  }
  return nearest;
}

void SkillController_ChainLightning::StartSkill() {
  if (!owner) return;
  // Raised before Chain reads the strike count, so whatever listeners change on the owner already
  // counts for this cast.
  owner->OnBeforeAttackMessageCreated.Raise(owner, owner->owner);
  possibleTargets.clear();
  for (GameActor* actor : GameActorContainer::AllGameActors) {
    if (actor->IsEnemy() && !actor->IsDead) possibleTargets.emplace_back(actor);
  }
  StartRoutine(Chain());
}

Routine SkillController_ChainLightning::Chain() {
  lastHitTargetPosition = Position();
  // The owner and the count are read again after each wait, since either may have changed
  // meanwhile.
  for (int jump = 0; owner && jump < GetChainLightningCount(*owner); jump++) {
    // The first search starts above the controller and has no range limit; later ones reach
    // `kJumpRange` from the last enemy hit.
    GameActor* target = jump == 0 ? GetRandomActorFromPoint(possibleTargets, Position() + kUp * upOffset, kAnywhere)
                                  : GetRandomActorFromPoint(possibleTargets, lastHitTargetPosition, kJumpRange);
    if (!target) {
      // Running out of targets ends the chain early: a count of 5 with only two enemies about
      // gives two strikes.
      StopAllRoutines();
      break;
    }
    Strike(*target);
    co_await Seconds{delay};
  }
}

void SkillController_ChainLightning::Strike(GameActor& target) {
  const ChainLightningVFX& arc = GetScene().Instantiate(*chainLightningVFXPrefab);
  // Drawn from the previous hit, so this must come before `lastHitTargetPosition` moves on.
  arc.SetPosition(lastHitTargetPosition, target.Position() + kUp * upOffset);
  arc.Object().DestroyAfter(kArcSeconds);
  // The position is saved and the target struck off before the attack lands, so neither step
  // depends on what the hit does to the target.
  lastHitTargetPosition = target.Position();
  std::erase_if(possibleTargets, [&](const Ref<GameActor>& actor) { return actor.Get() == &target; });
  attack->AttackHit(*owner, target, owner->Position());
}

}  // namespace grimvale
