/*
 * Plans a navmesh path from the hero to pointB and lays prints along its corners. Each Update asks
 * NearestOnPath where the hero is on that path: the distance decides whether to plan again, and
 * the progress decides which prints still show. An empty path counts as infinitely far, so
 * clearing the corners is how the other methods ask for a new plan. The prints are children of
 * this object, and the list of them must be cleared together with the children.
 */
#include "game/world/guides/GPSSYSTEM_FOOTPRINT.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/data/tables/AreaData.h"
#include "game/world/levels/LevelManager.h"
#include "game/world/levels/LevelReferences.h"
#include "game/world/props/AreaSwitcher.h"

namespace grimvale {

REGISTER_CLASS(GPSSYSTEM_FOOTPRINT);

void GPSSYSTEM_FOOTPRINT::Describe(Schema<GPSSYSTEM_FOOTPRINT>& schema) {
  schema.Field("footprintPrefab", &GPSSYSTEM_FOOTPRINT::footprintPrefab);
  schema.Field("spacing", &GPSSYSTEM_FOOTPRINT::spacing);
  schema.Field("xOffset", &GPSSYSTEM_FOOTPRINT::xOffset);
  schema.Field("maxPathDeviation", &GPSSYSTEM_FOOTPRINT::maxPathDeviation);
  schema.Field("pathUpdateDelay", &GPSSYSTEM_FOOTPRINT::pathUpdateDelay);
  schema.Operation("SetPoints", &GPSSYSTEM_FOOTPRINT::SetPoints);
  schema.Operation("SetPoint", &GPSSYSTEM_FOOTPRINT::SetPoint);
  schema.Operation("ClearGPS", &GPSSYSTEM_FOOTPRINT::ClearGPS);
  schema.Instance(instance);
}

void GPSSYSTEM_FOOTPRINT::Enabled() { Listen(LevelManager::OnDungeonCleared, &GPSSYSTEM_FOOTPRINT::ClearGPS); }

// The target must not be empty, since its name is logged. Prints of the former way stay until the
// next plan replaces them.
void GPSSYSTEM_FOOTPRINT::SetPoints(Ref<GameObject> target) {
  LogInfo("{}", target->name);
  pointB = target;
  originalPathCorners.clear();
}

void GPSSYSTEM_FOOTPRINT::SetPoint() {
  const ExitPoint* exit = LevelReferences::instance->exitPoint;
  if (exit && LevelManager::CurrentArea()->Key == "Forest1") SetPoints(&exit->Object());
}

void GPSSYSTEM_FOOTPRINT::ClearGPS() {
  pointB = nullptr;
  originalPathCorners.clear();
  footprints.clear();
  Object().DestroyChildren();
}

void GPSSYSTEM_FOOTPRINT::Update() {
  if (!HeroPlayer::instance || !pointB) return;
  const Vec3 hero = HeroPlayer::instance->Position();
  // The delay also holds for a new target, so a plan may wait up to pathUpdateDelay after the last
  // one.
  if (NearestOnPath(hero).distance > maxPathDeviation && Now() - lastPathUpdateTime > pathUpdateDelay) {
    GenerateNewPath();
    lastPathUpdateTime = Now();
  }
  const float progress = NearestOnPath(hero).progress;
  // Print i is taken to lie spacing * i along the path, and those more than one spacing behind the
  // hero are hidden. With a spacing of 0.5 and a progress of 3, prints 0 to 4 vanish and 5 is the
  // first to show. If he walks back, they return.
  for (size_t i = 0; i < footprints.size(); i++) footprints[i]->SetActive(spacing * static_cast<float>(i) >= progress - spacing);
}

void GPSSYSTEM_FOOTPRINT::GenerateNewPath() {
  footprints.clear();
  Object().DestroyChildren();
  NavMeshPath path;
  GetScene().Get<Navigation>().CalculatePath(HeroPlayer::instance->Position(), pointB->Position(), path);
  originalPathCorners = path.corners;
  for (size_t i = 1; i < path.corners.size(); i++) {
    const Vec3 start = path.corners[i - 1], end = path.corners[i];
    const float length = Distance(start, end);
    const Quat lyingFlat = LookRotation(end - start) * AngleAxis(90, kRight);
    // A length of 1.2 at a spacing of 0.5 gives prints at 0, 0.5 and 1. The end corner is left to
    // the next segment. A length of 0 lays none, so nothing is divided by 0. The spacing must be
    // above 0, or the loop would not end.
    for (float along = 0; along < length; along += spacing) AddFootprint(Lerp(start, end, along / length), lyingFlat);
  }
}

void GPSSYSTEM_FOOTPRINT::AddFootprint(Vec3 point, Quat rotation) {
  // Raised a little so that the print does not lie in the ground's own surface. Where no ground is
  // found within 1 unit, the point stays as it is.
  if (const auto ground = GetScene().Get<Navigation>().SamplePosition(point, 1)) point = ground->position + kUp * 0.05f;
  GameObject& print = GetScene().Instantiate(*footprintPrefab, {&Object(), point, rotation});
  // Every second print is mirrored, which also throws the child's xOffset to the other side: 0.25
  // scaled by 0.2 puts the prints 0.05 left and right of the path. The size is read before this
  // print is added, so the first one is mirrored.
  print.SetLocalScale({footprints.size() % 2 ? 0.2f : -0.2f, 0.2f, 0.2f});
  print.Child(0).SetLocalPosition({xOffset, 0, 0});
  footprints.emplace_back(&print);
}

// Returns an infinite distance when there are fewer than two corners.
GPSSYSTEM_FOOTPRINT::Nearest GPSSYSTEM_FOOTPRINT::NearestOnPath(Vec3 point) const {
  Nearest nearest;
  float before = 0;
  for (size_t i = 1; i < originalPathCorners.size(); i++) {
    const Vec3 start = originalPathCorners[i - 1], segment = originalPathCorners[i] - start;
    // Drops the point onto the segment and holds it between the ends. For a segment from 0 to 4 on
    // x and a point at x 2, z 1, along is 2 and the distance 1; after an earlier segment of length
    // 3, the progress is 5.
    const float along = std::clamp(glm::dot(point - start, Normalized(segment)), 0.f, Length(segment));
    const float distance = Distance(point, start + Normalized(segment) * along);
    if (distance < nearest.distance) nearest = {distance, before + along};
    before += Length(segment);
  }
  return nearest;
}

}  // namespace grimvale
