/*
 * Keeps the list of enabled actors and answers targeting questions by scanning it. AsPrey decides
 * from the character rows whom a searcher attacks, and Nearest picks the closest candidate by
 * straight distance or by walking distance. The searches return raw pointers that own nothing.
 * SpawnEnemy and ForceDestroyAllEnemies bring enemies in and clear them out; the spawned enemy
 * comes from the pool.
 */
#include "game/combat/actors/GameActorContainer.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/combat/actors/CharacterActor.h"
#include "game/combat/navigation/NavmeshUltility.h"
#include "game/combat/pool/AssetManager.h"
#include "game/combat/pool/PoolingSystem.h"
#include "game/data/tables/Cells.h"
#include "game/data/tables/CharacterData.h"
#include "game/data/tables/GameDataManager.h"

namespace grimvale {
namespace {

/// The actor as a character, if the searcher attacks its kind.
CharacterActor* AsPrey(GameActor& actor, const CharacterActor& searcher) {
  CharacterActor* character = actor.AsCharacter();
  if (!character || character == &searcher) return nullptr;
  const CharacterData *hunter = searcher.GetCharacterData(), *prey = character->GetCharacterData();
  if (!hunter || !prey) return nullptr;
  // The prey's whole TargetTag must equal one entry, case included: "A;B" matches "A" or "B", but
  // not "a" or "A;B". An empty AttackTargets matches nobody here, whereas GetTaggedTargets then
  // keeps everyone.
  for (const auto tag : std::views::split(hunter->AttackTargets, ';')) {
    if (std::ranges::equal(tag, prey->TargetTag)) return character;
  }
  return nullptr;
}

template <class Predicate>
std::vector<GameActor*> ActorsThat(Predicate predicate) {
  std::vector<GameActor*> found;
  // The predicate may also be a pointer to a member function, as GetAllActivePets passes, because
  // ranges algorithms call it through std::invoke.
  std::ranges::copy_if(GameActorContainer::AllGameActors, std::back_inserter(found), predicate);
  return found;
}

/// Keeps the nearest of those offered within their reach.
template <class T>
struct Nearest {
  void Offer(T* candidate, float distance, float reach) {
    // The reach is inclusive, and only a strictly smaller distance replaces the best. With a reach
    // of 10, offers of 7, 7, 12 and 4 keep the first 7, refuse the second and the 12, then take
    // the 4.
    if (distance > reach || distance >= least) return;
    best = candidate;
    least = distance;
  }

  T* best = nullptr;
  float least = kInfinity;
};

}  // namespace

void GameActorContainer::Register(GameActor* gameActor) {
  // A second registration is ignored, so an actor cannot turn up twice in a search and one
  // UnRegister is enough.
  if (std::ranges::find(AllGameActors, gameActor) == AllGameActors.end()) AllGameActors.push_back(gameActor);
}

void GameActorContainer::UnRegister(GameActor* gameActor) { std::erase(AllGameActors, gameActor); }

CharacterActor* GameActorContainer::GetClosestCharacterActor(Vec3 pos, float range, const CharacterActor& characterActor) {
  Nearest<CharacterActor> nearest;
  for (GameActor* actor : AllGameActors) {
    CharacterActor* prey = actor->IsUntouchable ? nullptr : AsPrey(*actor, characterActor);
    if (prey) nearest.Offer(prey, Distance(pos, prey->Position()), range);
  }
  return nearest.best;
}

CharacterActor* GameActorContainer::GetClosestCharacterActorWithinNavmeshPath(Vec3 pos, float range,
                                                                              const CharacterActor& characterActor) {
  NavMeshAgent* agent = characterActor.GetAgent();
  // Walks are measured from the searcher's agent, so without one on the navmesh there is no
  // answer.
  if (!agent || !agent->IsOnNavMesh()) return nullptr;
  Nearest<CharacterActor> nearest;
  NavMeshPath path;
  for (GameActor* actor : AllGameActors) {
    CharacterActor* prey = actor->IsUntouchable || actor->IsDead ? nullptr : AsPrey(*actor, characterActor);
    // The hit box widens the reach: with a range of 5 and a size of 1, a walk of 6 still counts.
    // Prey without a path is passed over.
    if (prey && agent->CalculatePath(prey->Position(), path))
      nearest.Offer(prey, NavmeshUltility::GetPathLength(&path), range + prey->GetHitBoxSize());
  }
  CharacterActor* best = nearest.best;
  // The walk starts at the agent, while `pos` may lie elsewhere, so the straight distance from
  // `pos` is tested too. Only the winner is tested: if it fails, the result is null and not the
  // next nearest.
  return best && Distance(pos, best->Position()) <= best->GetHitBoxSize() + range ? best : nullptr;
}

GameActor* GameActorContainer::GetClosestGameActor(Vec3 pos, float range, const std::vector<GameActor*>& gameActorList) {
  Nearest<GameActor> nearest;
  for (GameActor* actor : gameActorList) {
    // The caller's list may hold null entries, which are skipped.
    if (actor && !actor->IsUntouchable) nearest.Offer(actor, Distance(pos, actor->Position()), range);
  }
  return nearest.best;
}

std::vector<GameActor*> GameActorContainer::GetAllGameActorWithInRange(const GameActor& actor, float range) {
  return ActorsThat([&](GameActor* other) { return other != &actor && Distance(other->Position(), actor.Position()) <= range; });
}

std::vector<CharacterActor*> GameActorContainer::GetAllAttackableCharactersWithinRange(const CharacterActor& characterActor,
                                                                                       float range) {
  std::vector<CharacterActor*> found;
  // Neither IsDead nor IsUntouchable is looked at, so callers that care must filter the result.
  for (GameActor* actor : GetAllGameActorWithInRange(characterActor, range)) {
    if (CharacterActor* prey = AsPrey(*actor, characterActor)) found.push_back(prey);
  }
  return found;
}

std::vector<GameActor*> GameActorContainer::GetTaggedTargets(const CharacterData& attacker, std::vector<GameActor*> targets) {
  if (attacker.AttackTargets.empty()) {
    LogInfo("NULL");
    return targets;
  }
  std::erase_if(targets, [&](GameActor* actor) {
    const CharacterData* row = actor && actor->AsCharacter() ? actor->AsCharacter()->GetCharacterData() : nullptr;
    const auto isAttacked = [&](std::string_view tag) { return ListHas(attacker.AttackTargets, tag); };
    // Here the target's tag is a list as well, and one shared entry is enough to keep the actor.
    // Actors that are null, no character or without a row are dropped.
    return !row || std::ranges::none_of(ListEntries(row->TargetTag), isAttacked);
  });
  return targets;
}

std::vector<GameActor*> GameActorContainer::GetAllActivePets() { return ActorsThat(&GameActor::IsPet); }

CharacterActor* GameActorContainer::SpawnEnemy(int id, int level, Vec3 spawnPoint, float minDonut, float maxDonut,
                                               GameObject* parent) {
  const CharacterData* row = FindRow<CharacterData>(id);
  const GameObject* prefab = row ? AssetManager::LoadAsset(row->PrefabPath) : nullptr;
  // Checked before the pool is asked, so a failed spawn takes no object out of it.
  if (!prefab || !prefab->GetComponent<CharacterActor>()) return nullptr;
  CharacterActor* enemy = PoolingSystem::instance->GetObjectFromPool(*prefab, false).GetComponent<CharacterActor>();
  // Needs the enemy's own agent, which is why the object is taken from the pool before its place
  // is known.
  const Vec3 point = NavmeshUltility::GenerateRandomPointAroundDonut(spawnPoint, minDonut, maxDonut, enemy->GetAgent());
  enemy->Object().SetRotation(Yaw(Rng().Range(0.f, 360.f)));
  enemy->Object().SetParent(parent);
  enemy->Initialize(level);
  // The random point is moved to the closest navmesh point for this agent, so the enemy may end up
  // slightly off the ring.
  enemy->WarpTo(NavmeshUltility::GetClosestNavMeshPoint(point, enemy->GetAgent()));
  return enemy;
}

void GameActorContainer::ForceDestroyAllEnemies() {
  // Works on a copy of the list, because an enemy disabled by its destruction unregisters itself,
  // which would upset a loop over AllGameActors. AsCharacter is used untested, so whatever reports
  // IsEnemy must be a character.
  for (GameActor* enemy : ActorsThat([](GameActor* actor) { return actor->IsEnemy() && !actor->IsDummy(); }))
    enemy->AsCharacter()->ForceDestroy();
}

}  // namespace grimvale
