#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// Lays footprints along the hero's way to a target, and lays them anew when he strays.
class GPSSYSTEM_FOOTPRINT : public Component {
 public:
  static void Describe(Schema<GPSSYSTEM_FOOTPRINT>& schema);

  static inline Ref<GPSSYSTEM_FOOTPRINT> instance;

  void SetPoints(Ref<GameObject> target);
  /// In "Forest1", leads to the exit.
  void SetPoint();
  void ClearGPS();

 private:
  struct Nearest {
    float distance = kInfinity;
    /// How far along the path that point lies.
    float progress = 0;
  };

  void Created() override { instance = this; }
  void Enabled() override;
  void Update() override;
  void GenerateNewPath();
  void AddFootprint(Vec3 point, Quat rotation);
  Nearest NearestOnPath(Vec3 point) const;

  /// Its first child is the print, which is moved `xOffset` to the side.
  Ref<GameObject> footprintPrefab;
  float spacing = 0.5f, xOffset = 0.25f;
  /// How far the hero may stray, and the seconds between two plans.
  float maxPathDeviation = 6, pathUpdateDelay = 1;

  Ref<GameObject> pointB;
  std::vector<Ref<GameObject>> footprints;
  std::vector<Vec3> originalPathCorners;
  float lastPathUpdateTime = 0;
};

}  // namespace grimvale
