#pragma once

#include <vector>

#include "game/services/Engine.h"

namespace grimvale {

class CharacterActor;
class GameActor;
struct CharacterData;

/// The registry of live actors, through which targets are found. Of equally near ones, the first registered wins.
struct GameActorContainer {
  static void Register(GameActor* gameActor);
  static void UnRegister(GameActor* gameActor);

  /// The nearest touchable character that the searcher attacks. It may be dead.
  static CharacterActor* GetClosestCharacterActor(Vec3 pos, float range, const CharacterActor& characterActor);
  /// The same among the living, by the length of the searcher's walk.
  static CharacterActor* GetClosestCharacterActorWithinNavmeshPath(Vec3 pos, float range, const CharacterActor& characterActor);
  static GameActor* GetClosestGameActor(Vec3 pos, float range, const std::vector<GameActor*>& gameActorList);
  /// Every other actor that near, of any kind, dead or alive.
  static std::vector<GameActor*> GetAllGameActorWithInRange(const GameActor& actor, float range);
  static std::vector<CharacterActor*> GetAllAttackableCharactersWithinRange(const CharacterActor& characterActor, float range);
  /// Those whom the row attacks, whatever the tags' case; all of them for a row that names nobody.
  static std::vector<GameActor*> GetTaggedTargets(const CharacterData& attacker, std::vector<GameActor*> targets);
  static std::vector<GameActor*> GetAllActivePets();

  /// Takes the character with that row ID from the pool to a random point of a ring. Nothing when it has no template.
  static CharacterActor* SpawnEnemy(int id, int level, Vec3 spawnPoint, float minDonut, float maxDonut, GameObject* parent);
  /// Training dummies stay.
  static void ForceDestroyAllEnemies();

  /// In the order of their registration. An actor leaves when it is disabled, so none of them is gone.
  static inline std::vector<GameActor*> AllGameActors;
};

}  // namespace grimvale
