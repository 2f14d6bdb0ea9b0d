/*
 * Hurts actors who stand or walk on spiked tiles. Each SpikedFloor turns the trigger events of
 * hurt boxes into OnEnter and OnExit calls, which count an actor's overlaps in one static map, and
 * the manager's Update hurts those who walk on. The map is shared by the tiles and emptied when a
 * dungeon's navmesh has been created.
 */
#include <map>

#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"
#include "game/combat/actors/CharacterActor.h"
#include "game/combat/actors/HurtBox.h"
#include "game/combat/attacks/AttackMessage.h"
#include "game/data/tables/AttackData.h"
#include "game/data/tables/CharacterData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/text/StringConst.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {

/// Hurts whoever is on spikes: on stepping onto them, and again for each stretch walked there, however many tiles he touches.
class SpikedFloorManager : public Component {
 public:
  static void Describe(Schema<SpikedFloorManager>& schema) {
    schema.Field("damageDistanceThreshold", &SpikedFloorManager::damageDistanceThreshold);
  }

  static void OnEnter(GameActor& actor) {
    // try_emplace leaves an existing stay alone, so only an actor who touches no other tile is
    // hurt here. Stepping onto a neighbouring tile raises the count to 2, and leaving the old one
    // drops it to 1, with no second hit.
    if (actorsOnSpikes.try_emplace(&actor, actor.Position()).first->second.overlapCount++ == 0)
      GameActorTakesDamage(actor, actor.Position());
  }

  static void OnExit(GameActor& actor) {
    const auto found = actorsOnSpikes.find(&actor);
    // An actor who was not let in, such as a flyer, is not found and nothing happens. Erasing at
    // zero makes the next step onto spikes hurt at once again.
    if (found != actorsOnSpikes.end() && --found->second.overlapCount < 1) actorsOnSpikes.erase(found);
  }

  /// A twentieth of his maximum health, past dodge and armour.
  static void GameActorTakesDamage(GameActor& actor, Vec3 attackPosition) {
    // Rounded up: a twentieth of 130 health is 6.5 and costs 7.
    AttackMessage hit{.damage = CeilToInt(static_cast<float>(actor.Final(StringConst::MaxHealth)) * 0.05f),
                      .defender = &actor,
                      .defenderPosition = actor.Position(),
                      .attackerPosition = attackPosition,
                      .attackPoint = attackPosition,
                      .attackData = FindRow<AttackData>("SpikeFloorDamage")};
    actor.TakeDamage(&hit);
  }

 private:
  struct Stay {
    Vec3 lastHitAt;
    int overlapCount = 0;
  };

  void Enabled() override {
    Listen(LevelManager::OnDungeonNavmeshCreated, [] { actorsOnSpikes.clear(); });
  }

  void Update() override {
    // No exit comes for these.
    std::erase_if(actorsOnSpikes,
                  [](const auto& entry) { return !entry.first || entry.first->IsDead || !entry.first->Object().IsActive(); });
    // Null and dead entries are gone by now, so the keys can be dereferenced. The distance runs
    // straight from the last hit, not along the path: with the default threshold, pacing about
    // within 5 units of that spot costs nothing more.
    for (auto& [actor, stay] : actorsOnSpikes) {
      if (Distance(actor->Position(), stay.lastHitAt) >= damageDistanceThreshold)
        GameActorTakesDamage(*actor, stay.lastHitAt = actor->Position());
    }
  }

  static inline std::map<Ref<GameActor>, Stay> actorsOnSpikes;
  float damageDistanceThreshold = 5;
};

/// One tile of spikes. Flyers and the dead pass over it.
class SpikedFloor : public Component {
 public:
  void TriggerEntered(Collider& other) override {
    GameActor* actor = ActorOf(other);
    // An actor that is no character counts as neither dead nor flying, and is hurt.
    const CharacterActor* character = actor ? actor->AsCharacter() : nullptr;
    if (actor && !(character && (character->IsDead || character->GetCharacterData()->IsFlying)))
      SpikedFloorManager::OnEnter(*actor);
  }

  void TriggerExited(Collider& other) override {
    if (GameActor* actor = ActorOf(other)) SpikedFloorManager::OnExit(*actor);
  }

 private:
  static GameActor* ActorOf(const Collider& collider) {
    const HurtBox* box = collider.GetComponent<HurtBox>();
    return box ? box->gameActor.Get() : nullptr;
  }
};

REGISTER_CLASS(SpikedFloorManager);
REGISTER_CLASS(SpikedFloor);

}  // namespace grimvale
