#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/services/Engine.h"

namespace engine {
class NavMeshSurface;
}

namespace grimvale {

class DungeonUI;
class LevelGenerator;
struct AreaData;

/// Knows where the player is, and builds each area and the hero in it.
class LevelManager : public Component {
 public:
  static constexpr int lastActID = 3, endGameActID = 99, maxTier = PlayerSaveData::LastTier, levelPerTier = 40;
  /// The stamina that leaving home takes.
  static constexpr int staminaCost = 5;
  /// Begins the key of every home, and tags the interface objects that show only there.
  static constexpr const char* HOME = "Home";

  static void Describe(Schema<LevelManager>& schema);

  /// Resumes the saved area, or else goes home.
  void Initialize();
  /// Stops time, tears the level down and builds that area over the next frames. A build under way is abandoned.
  void BuildArea(const AreaData& area, bool clearAreaProgress);
  /// Heals the hero and builds the home of the current act.
  void ReturnToHome();

  /// Replaces the hero with a new one made from the save, who stands at the origin.
  static void BuildHero();
  void ChangeHero(int heroID);

  void SetAct(int act);
  void SetTier(int tier);
  /// The next build stores it.
  void AddAct();
  void AddTier();
  /// Takes the stamina for leaving home, or tells the player that he lacks it. False anywhere else.
  bool StaminaCheck();

  /// The area being played or built; nothing before the level flow has begun.
  static const AreaData* CurrentArea() { return instance ? instance->CurrentAreaData : nullptr; }
  /// The level of the current area's enemies in the current tier.
  static int GetCalculatedAreaLevel();
  static std::string GetDungeonName(const AreaData& area);
  GameObject* GetLevelContainer() const { return levelContainer; }

  /// Counts one more spawned group.
  void AddAreaCompletion();
  bool AreaCompletionFull() const;
  void ClearAreaProgression();

  /// There is one such view at most. Asked twice, it offers a revive only if both requests did.
  void ShowGameOverView(bool canRevive);
  void ShowRatingView();
  /// Lays the footprints toward that object.
  void SetGPS(GameObject& destination);

  void SpawnReturnPortal(Vec3 position);
  void SpawnNextActPortal();
  void SpawnEndPortal(Vec3 position);

  /// Empty until Initialize.
  static inline Ref<LevelManager> instance;
  /// The steps of a build, in order: the old level still stands; it is gone; the new one can be walked; time runs again.
  static inline Event<> OnDungeonCreateStarted, OnDungeonCleared, OnDungeonNavmeshCreated, OnDungeonCreated;
  static inline Event<> OnHeroBuilt, OnHeroChanged;

  /// False from the start of a build until just after OnDungeonCreated.
  bool MapIsReady = false;
  const AreaData* CurrentAreaData = nullptr;
  const AreaData* PreviousAreaData = nullptr;
  int currentTier = 0, currentAct = 0;
  /// The live generated spawn points of the current area.
  int totalAreaCompletion = 0;
  /// The tier that the travel map shows.
  int CachedTier = 0;
  Ref<DungeonUI> clonedDungeonUI;

 private:
  void Enabled() override;

  bool Resume();
  void TearDownLevel();
  void DungeonBuilt();
  Routine FinalizeDungeon();
  void SpawnHandCraftedBoss();
  void PlaceHero();
  void HandOver();
  void RefreshCompletionText();

  /// The parent of everything that is built for the current area.
  Ref<GameObject> levelContainer;
  /// Bakes what stands in the container.
  Ref<NavMeshSurface> navMeshSurface;
  /// The hand-crafted generator, then the one for generated dungeons.
  std::vector<Ref<LevelGenerator>> levelGenerators;

  /// While this is set, nothing that restarts time has any effect.
  bool holdsTime = false;
  Ref<GameObject> gameOverView;
};

}  // namespace grimvale
