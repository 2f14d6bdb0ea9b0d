/*
 * Collects a scene's enabled lamps and pools and turns them into the Lighting of one picture.
 * Components join their scene's Lights when enabled and leave through their slot when disabled.
 * Gather reads positions and settings afresh on each call, so moving a lamp needs no notice.
 */
#include "engine/render/lighting/Lights.h"

#include "engine/render/lighting/Lighting.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace engine {

REGISTER_CLASS(Lamp);
REGISTER_CLASS(LightPool);

void Lamp::Describe(Schema<Lamp>& schema) {
  schema.Field("color", &Lamp::color);
  schema.Field("reach", &Lamp::reach);
  schema.Field("flicker", &Lamp::flicker);
}

void Lamp::Enabled() { GetScene().Get<Lights>().lamps.Add(*this, slot); }

void Lamp::Disabled() { GetScene().Get<Lights>().lamps.Remove(slot); }

void LightPool::Describe(Schema<LightPool>& schema) {
  schema.Field("innerRadius", &LightPool::innerRadius);
  schema.Field("outerRadius", &LightPool::outerRadius);
}

void LightPool::Enabled() { GetScene().Get<Lights>().pools.Add(*this, slot); }

void LightPool::Disabled() { GetScene().Get<Lights>().pools.Remove(slot); }

void Lights::Gather(Lighting& lighting, Vec3 focus) {
  // Each pool overwrites the one before, so the last in the list counts. With none, the radii stay
  // as the caller had them.
  pools.ForEach([&](const LightPool& pool) {
    lighting.poolCenter = pool.Position();
    const float scale = pool.Object().WorldScale().x;
    lighting.innerRadius = pool.innerRadius * scale;
    // Keeps the outer radius beyond the inner: 3 and 2 become 3 and 3.01.
    lighting.outerRadius = std::max(pool.outerRadius * scale, lighting.innerRadius + 0.01f);
  });

  using Candidate = std::pair<float, const Lamp*>;
  std::vector<Candidate> nearest;
  lamps.ForEach([&](const Lamp& lamp) { nearest.emplace_back(Distance(lamp.Position(), focus), &lamp); });
  std::ranges::sort(nearest, {}, &Candidate::first);
  const size_t count = std::min(nearest.size(), lighting.lamps.size());
  // The distance of the fifth nearest lamp, or infinity when all have a place and none need dim.
  const float firstLeftOut = count < nearest.size() ? nearest[count].first : kInfinity;
  for (size_t i = 0; i < count; i++) {
    const auto [distance, lamp] = nearest[i];
    // A lamp dims as it is about to lose its place, so that none goes out with a jump.
    constexpr float kFadeDistance = 2;
    // Adding x puts lamps at different places out of step.
    const float phase = lamp->Now() + lamp->Position().x;
    const float waver = 1 + lamp->flicker * std::sin(phase * 11) * std::sin(phase * 4.7f);
    // With the fifth lamp at 10, one at 9 shines at (10 - 9) / 2 = half strength, and one at 8 or
    // nearer at full.
    const float strength = Clamp01((firstLeftOut - distance) / kFadeDistance) * waver;
    lighting.lamps[i] = {lamp->Position(), lamp->color * strength, std::max(lamp->reach, 0.01f)};
  }
}

}  // namespace engine
