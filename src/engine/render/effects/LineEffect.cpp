/*
 * Draws a line through two or more points as a ribbon, optionally arched, jagged, tapered or
 * faded, with a white core on top. Corners settles the points in world space, Draw divides the
 * stretches between them, and the batch gives the result its width.
 */
#include "engine/render/effects/LineEffect.h"

#include "engine/core/Random.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Schema.h"

namespace engine {

REGISTER_CLASS(LineEffect);

void LineEffect::Describe(Schema<LineEffect>& schema) {
  schema.Field("points", &LineEffect::points);
  schema.Field("from", &LineEffect::from);
  schema.Field("to", &LineEffect::to);
  schema.Field("sprite", &LineEffect::sprite);
  schema.Field("color", &LineEffect::color);
  schema.Field("width", &LineEffect::width);
  schema.Field("taper", &LineEffect::taper);
  schema.Field("fade", &LineEffect::fade);
  schema.Field("core", &LineEffect::core);
  schema.Field("arch", &LineEffect::arch);
  schema.Field("jitter", &LineEffect::jitter);
  schema.Field("ground", &LineEffect::ground);
  schema.Field("additive", &LineEffect::additive);
}

void LineEffect::SetWorldPoints(std::vector<Vec3> worldPoints) {
  points = std::move(worldPoints);
  pointsInWorld = true;
  end.reset();
}

std::vector<Vec3> LineEffect::Corners() const {
  const Vec3 start = from ? from->Position() : Object().Position();
  // A fixed end comes first, then `to`, which counts only while there are no points. Otherwise the
  // points are used, and `from` has no effect; unless they were given in world space, they move
  // with the object.
  if (end) return {start, *end};
  if (points.empty() && to) return {start, to->Position()};
  std::vector<Vec3> corners = points;
  if (pointsInWorld) return corners;
  for (Vec3& corner : corners) corner = Object().WorldMatrix() * Vec4(corner, 1);
  return corners;
}

void LineEffect::Draw(EffectBatch& batch, const Frustum& frustum, bool onGround) const {
  if (onGround != ground) return;
  const std::vector<Vec3> corners = Corners();
  if (corners.size() < 2) return;
  constexpr float kCracklesPerSecond = 20;
  // The seed changes 20 times a second, so the jagged shape holds for a twentieth of one and is
  // the same for every camera that draws within it. At 1.02 and 1.04 seconds the seed is 20, at
  // 1.06 it is 21.
  Random crackle(static_cast<uint64_t>(Now() * kCracklesPerSecond));
  // A plain line needs only its corners; bends and gradients need steps between them. Three
  // corners then make 20 pieces and 21 points.
  const size_t pieces = arch != 0.f || jitter != 0.f || !taper.empty() || !fade.empty() ? 10 : 1;
  const size_t last = (corners.size() - 1) * pieces;

  std::vector<RibbonPoint> ribbon;
  for (size_t i = 0; i <= last; i++) {
    const float whole = static_cast<float>(i) / static_cast<float>(last);
    // Starts again from 0 at each corner, so the arch and the jitter leave the corners in place.
    const float part = static_cast<float>(i % pieces) / static_cast<float>(pieces);
    // The factor 4 makes `arch` the height at the middle of a stretch: 4 * 0.5 * 0.5 = 1.
    Vec3 position = Along(corners, whole, Vec3(0)) + kUp * (4.f * arch * part * (1.f - part));
    if (jitter != 0.f && part > 0.f) position += crackle.InsideUnitSphere() * jitter;
    ribbon.push_back({position, width * Along(taper, whole, 1.f), color.WithAlpha(color.a * Along(fade, whole, 1.f))});
  }
  const Brush brush{.sprite = sprite, .additive = additive};
  batch.Ribbon(brush, ribbon, ground);
  if (core <= 0.f) return;
  // Reuses the points already jittered, so that the core stays within the line; it is added second
  // to lie over it.
  for (RibbonPoint& point : ribbon) point = {point.position, point.width * core, kWhite.WithAlpha(point.color.a)};
  batch.Ribbon(brush, ribbon, ground);
}

}  // namespace engine
