/*
 * Plays for the hero while a run is on. Each frame, Update takes a goal from ChooseGoal, turns it
 * into the next corner of a navmesh path and drags the hero that way. Events feed the run from the
 * side: collected items add to the totals, and the boss's death sets the flags that IsFinished
 * reads. Once the loot is gone, the result view opens, and that view calls StopBotting.
 * RefreshView has to follow each change of isBotting, since it alone brings the interface into
 * line.
 */
#include "game/world/guides/BottingManager.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Schema.h"
#include "engine/ui/controls/Button.h"
#include "game/characters/enemies/Boss.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/characters/skills/SkillControllerBase.h"
#include "game/characters/skills/SkillController_StylizedAnimationBase.h"
#include "game/combat/actions/StylizedAnimationEvent.h"
#include "game/combat/actors/GameActorContainer.h"
#include "game/data/saves/LevelSaveData.h"
#include "game/data/tables/AreaData.h"
#include "game/interface/UIController.h"
#include "game/progression/drops/DropItem.h"
#include "game/progression/drops/DropItemManager.h"
#include "game/progression/items/ItemSystem.h"
#include "game/services/TemplateNames.h"
#include "game/world/levels/LevelManager.h"
#include "game/world/levels/LevelReferences.h"
#include "game/world/levels/Markers.h"
#include "game/world/props/AreaSwitcher.h"

namespace grimvale {
namespace {

constexpr std::string_view kResultView = named::BottingResultView;
constexpr float kSearchRange = 8, kFightingRange = 5;

/// Casting again would restart the animation before it has fired. A skill that an animation drives names it, and it may lie
/// beside the skill rather than below it.
bool IsAnimating(const SkillControllerBase& skill) {
  const auto* driven = dynamic_cast<const SkillController_StylizedAnimationBase*>(&skill);
  const StylizedAnimationEvent* animation =
      driven ? driven->stylizedAnimatedEvent.Get() : skill.Object().GetComponentInChildren<StylizedAnimationEvent>();
  // A skill without an animation counts as not animating, so it can be cast.
  return animation && animation->IsPlaying();
}

}  // namespace

REGISTER_CLASS(BottingManager);

void BottingManager::Describe(Schema<BottingManager>& schema) {
  schema.Field("textLabel", &BottingManager::textLabel);
  schema.Field("blockView", &BottingManager::blockView);
  schema.Field("bottingPanelView", &BottingManager::bottingPanelView);
  schema.Field("stopButtonButton", &BottingManager::stopButtonButton);
  schema.Operation("StartBotting", &BottingManager::StartBotting);
  schema.Operation("SetToBossKilled", &BottingManager::SetToBossKilled);
  schema.Instance(Instance);
}

void BottingManager::Enabled() {
  Listen(LevelManager::OnDungeonCreated, &BottingManager::RefreshView);
  Listen(ItemSystem::OnItemCollected, &BottingManager::RecordItemCollected);
  // Copies bossKilled as it stands at this moment, so a death reported before SetToBossKilled has
  // run does not count as the loot drop.
  Listen(Boss::OnBossDeath, [this](Boss*) { bossLootDropped = bossKilled; });
}

void BottingManager::Start() {
  Instance = this;
  RefreshView();
  stopButtonButton->onClick.Subscribe(this, &BottingManager::StopBotting);
}

void BottingManager::RefreshView() {
  const AreaData* area = LevelManager::CurrentArea();
  // The start is offered in a home area, with no run on, once the current act has been cleared.
  // The area is tested first, so the level manager is not touched before there is one.
  bottingPanelView->SetActive(
      area && area->IsHome && !isBotting &&
      LevelSaveData::CurrentActHadBeenCleared(LevelManager::instance->currentTier, LevelManager::instance->currentAct));
  textLabel->SetActive(isBotting);
  blockView->SetActive(isBotting);
  // Update returns at once when no run is on, so a drag it began would go on if it were not
  // stopped here.
  if (!isBotting && HeroPlayer::instance && HeroPlayer::instance->GetAgent()->IsOnNavMesh()) HeroPlayer::instance->StopMovement();
}

// Totals and flags belong to one run and start afresh. lastLootTime needs no reset, because
// IsFinished renews it for as long as bossLootDropped is false.
void BottingManager::StartBotting() {
  bossKilled = bossLootDropped = false;
  goldEarned = equipmentFound = uniqueFound = shardEarned = runeEarned = 0;
  isBotting = true;
  bottingStartTime = Now();
  RefreshView();
}

// The totals stay as they are until the next start, so the result can still be read.
void BottingManager::StopBotting() {
  isBotting = false;
  RefreshView();
}

void BottingManager::RecordItemCollected(ItemType type, int amount) {
  if (!isBotting) return;
  if (type == ItemType::Gold) goldEarned += amount;
  if (type == ItemType::Shards) shardEarned += amount;
  if (type == ItemType::TetrisEquipment) equipmentFound += amount;
  if (type == ItemType::UniqueEquipment) uniqueFound += amount;
  if (type == ItemType::Rune) runeEarned += amount;
}

// The boss's loot comes a while after his death, and piece by piece.
bool BottingManager::IsFinished() {
  // The clock is pushed forward while loot is still to come or lies on the ground. If the last
  // piece is picked up at second 20, the run is finished at about second 21, and a piece that
  // drops in between starts the wait again.
  if (!bossLootDropped || !DropItemManager::AllDropItems.empty()) lastLootTime = Now();
  return bossKilled && Now() - lastLootTime >= 1.f;
}

void BottingManager::Update() {
  HeroPlayer* hero = HeroPlayer::instance;
  if (!isBotting || !hero || !hero->GetAgent()->IsOnNavMesh()) return;
  if (IsFinished()) UIController::PopupUI(kResultView, 8);

  Vec3 aim = ChooseGoal(*hero);
  NavMeshPath path;
  // Corner 0 is where the hero stands, so corner 1 is the next point to walk to. Without a path he
  // heads straight for the goal.
  if (aim != hero->Position() && hero->GetAgent()->CalculatePath(aim, path) && path.corners.size() > 1) aim = path.corners[1];
  const Vec3 direction = Normalized(aim - hero->Position());
  direction == Vec3(0.f) ? hero->StopMovement() : hero->Dragging(direction);
}

// Loot comes first, then an enemy, then the exit, then the boss's spawn point. The hero's own
// position as the answer means that he should stand still.
Vec3 BottingManager::ChooseGoal(HeroPlayer& hero) {
  if (const DropItem* drop = DropItemManager::GetClosestDropItem()) {
    LogInfo("WALKING TOWARDS ITEMS");
    return drop->Position();
  }
  // One that was left behind in the last area is back in the pool, alive.
  if (!searchedClosestTarget || searchedClosestTarget->IsDead || !searchedClosestTarget->Object().IsActive()) {
    CharacterActor* found = GameActorContainer::GetClosestCharacterActorWithinNavmeshPath(hero.Position(), kSearchRange, hero);
    // A dummy is dropped again, so the hero walks on instead of fighting it, and the search is
    // repeated on the next frame.
    searchedClosestTarget = found && !found->IsDummy() ? found : nullptr;
  }
  if (!searchedClosestTarget) {
    const LevelReferences& places = *LevelReferences::instance;
    return places.exitPoint              ? places.exitPoint->Position()
           : places.CachedBossSpawnPoint ? places.CachedBossSpawnPoint->Position()
                                         : hero.Position();
  }
  // An enemy is picked up within 8 units of path and approached until it is 5 away: at 7 the hero
  // walks, at 5 he stands. Once chosen, it is kept even if it moves beyond 8.
  if (Distance(hero.Position(), searchedClosestTarget->Position()) > kFightingRange) return searchedClosestTarget->Position();
  const SkillControllerBase* ultimate = hero.ultimateSkillController;
  if (hero.Target && ultimate && ultimate->CanCastSKill() && !IsAnimating(*ultimate)) hero.CastSkill();
  return hero.Position();
}

}  // namespace grimvale
