/*
 * Scatters gold round a point of the dungeon once its navmesh exists, since each pile is placed on
 * the mesh. SpawnTreasures rolls whether anything comes at all, then asks FreePoint for a spot for
 * each pile. The spawnedTreasures list serves twice: FreePoint keeps new piles away from those in
 * it, and Destroyed removes what is left of them.
 */
#include "engine/core/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/combat/pool/PoolingSystem.h"
#include "game/data/text/StringConst.h"
#include "game/interface/text/StringExtension.h"
#include "game/progression/drops/DropItemCurrency.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {

/// Sometimes strews a few piles of gold round itself when its level is ready.
class TreasurePoints : public Component {
 public:
  static void Describe(Schema<TreasurePoints>& schema) {
    schema.Field("minDonut", &TreasurePoints::minDonut);
    schema.Field("maxDonut", &TreasurePoints::maxDonut);
    schema.Field("itemRadius", &TreasurePoints::itemRadius);
    schema.Field("overlapAllowance", &TreasurePoints::overlapAllowance);
    schema.Field("noSpawnChance", &TreasurePoints::noSpawnChance);
    schema.Field("navmeshSearchRadius", &TreasurePoints::navmeshSearchRadius);
    schema.Field("treasurePrefabs", &TreasurePoints::treasurePrefabs);
    schema.Field("dungeonDepth", &TreasurePoints::dungeonDepth);
  }

 private:
  void Enabled() override { Listen(LevelManager::OnDungeonNavmeshCreated, &TreasurePoints::SpawnTreasures); }

  void Destroyed() override {
    // A pile that has gone in the meantime leaves a null Ref, which is skipped.
    for (DropItem* pile : spawnedTreasures) {
      if (pile) pile->Object().Destroy();
    }
  }

  void SpawnTreasures() {
    // With the default chance of 0.6, about four points in ten go on from here.
    if (Rng().Value() < noSpawnChance || treasurePrefabs.empty()) return;
    // The factor is 2 in tier 1, 3 in tier 2 and 1 in any other.
    const int tier = LevelManager::instance->currentTier, tierFactor = tier == 1 ? 2 : tier == 2 ? 3 : 1;
    // This counts attempts, not piles: an empty prefab slot or a point with no mesh near it uses
    // one up.
    for (int count = Rng().Range(3, 6); count > 0; count--) {
      const DropItemCurrency_Gold* prefab = treasurePrefabs[Rng().Index(treasurePrefabs.size())];
      const auto place = prefab ? GetScene().Get<Navigation>().SamplePosition(FreePoint(), navmeshSearchRadius) : std::nullopt;
      if (!place) continue;
      auto& pile =
          GetScene().Instantiate(*prefab, {&PoolingSystem::instance->Object(), place->position, Yaw(Rng().Range(0.f, 360.f))});
      const std::string label = StringConst::GoldIcon + StringExtension::Translate("GameItemName/GameItemName_Gold") + " ";
      // At depth 2 in tier 2, a roll of 30 gives 2 * 30 * 3 = 180 gold.
      pile.Initialize(label, dungeonDepth * Rng().Range(10, 50) * tierFactor);
      spawnedTreasures.emplace_back(&pile);
    }
  }

  /// A point of the ring clear of the other piles, if twelve tries find one.
  Vec3 FreePoint() const {
    // The defaults give 2 * 0.5 - 0.2 = 0.8. An allowance larger than two radii would turn this
    // negative, hence the floor of zero.
    const float spacing = std::max(0.f, 2.f * itemRadius - overlapAllowance);
    for (int tries = 0;; tries++) {
      const Vec2 way = Normalized(Rng().InsideUnitCircle());
      const Vec3 point = Position() + Vec3(way.x, 0.f, way.y) * Rng().Range(minDonut, maxDonut);
      const auto overlaps = [&](const DropItem* pile) { return pile && Distance(pile->Position(), point) < spacing; };
      // Tries 0 to 11 are tested against the other piles; the next point is returned untested, so
      // a crowded ring cannot keep the loop going.
      if (tries == 12 || std::ranges::none_of(spawnedTreasures, overlaps)) return point;
    }
  }

  float minDonut = 1, maxDonut = 3;
  /// Piles keep twice their radius apart, less the allowance.
  float itemRadius = 0.5f, overlapAllowance = 0.2f;
  float noSpawnChance = 0.6f, navmeshSearchRadius = 2.5f;
  std::vector<Ref<DropItemCurrency_Gold>> treasurePrefabs;
  /// Multiplies each pile's gold.
  int dungeonDepth = 1;
  std::vector<Ref<DropItem>> spawnedTreasures;
};

REGISTER_CLASS(TreasurePoints);

}  // namespace grimvale
