/*
 * Redraws a ring of markers and a filling disc when their inputs change. Update compares radius
 * and fill with the values it last handled, so SetFill and writes to radius only store a number
 * and show at the next Update.
 */
#include "game/combat/telegraphs/DynamicAttackIndicataor_Sphere.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace grimvale {

REGISTER_CLASS(DynamicAttackIndicataor_Sphere);

void DynamicAttackIndicataor_Sphere::Describe(Schema<DynamicAttackIndicataor_Sphere>& schema) {
  schema.Field("edgeInciatorPrefab", &DynamicAttackIndicataor_Sphere::edgeInciatorPrefab);
  schema.Field("radius", &DynamicAttackIndicataor_Sphere::radius);
  schema.Field("gap", &DynamicAttackIndicataor_Sphere::gap);
  schema.Field("baseCircle", &DynamicAttackIndicataor_Sphere::baseCircle);
  schema.Field("fillCircle", &DynamicAttackIndicataor_Sphere::fillCircle);
  schema.Field("fill", &DynamicAttackIndicataor_Sphere::fill);
  schema.Field("fillCircleOffset", &DynamicAttackIndicataor_Sphere::fillCircleOffset);
  schema.Operation("SetFill", &DynamicAttackIndicataor_Sphere::SetFill);
}

void DynamicAttackIndicataor_Sphere::Update() {
  // The last values start at -1, so the first Update draws both parts for a radius and fill of 0
  // or more.
  if (std::exchange(lastRadius, radius) != radius) RebuildRing();
  // Doubled because scale is a diameter: radius 3, offset 0.1 and fill 0.5 give 2.9 * 2 * 0.5 =
  // 2.9.
  if (std::exchange(lastFill, fill) != fill) fillCircle->SetLocalScale(Vec3((radius - fillCircleOffset) * 2.f * fill));
}

void DynamicAttackIndicataor_Sphere::RebuildRing() {
  for (GameObject* marker : std::exchange(clonedEdgeIndicators, {})) {
    if (marker) marker->Destroy();
  }
  const float gaps = radius * 2.f * kPi / gap;
  // A gap of 0 makes the quotient infinite or not a number, and then no marker is placed. Radius 3
  // with gap 1 gives 18.85, so 18 markers stand 20 degrees apart.
  const int count = std::isfinite(gaps) ? FloorToInt(gaps) : 0;
  for (int i = 0; i < count; i++) {
    const float angle = static_cast<float>(i) * 2.f * kPi / static_cast<float>(count);
    const Vec3 outward{std::cos(angle), 0.f, std::sin(angle)};
    GameObject& marker =
        GetScene().Instantiate(*edgeInciatorPrefab, {&Object(), Position() + outward * radius, LookRotation(-outward)});
    const Vec3 angles = EulerAngles(marker.LocalRotation());
    marker.SetLocalRotation(Euler({90.f, angles.y, angles.z}));
    marker.SetActive(true);
    clonedEdgeIndicators.emplace_back(&marker);
  }
  baseCircle->SetLocalScale(Vec3(radius * 2.f));
}

}  // namespace grimvale
