/*
 * Records where a moving object has been and draws the marks as a fading band. `LateUpdate` ages
 * the marks, drops the expired ones and adds the current place at the front; `Draw` joins
 * neighbours, either as a ribbon of varying width or as the surface swept between origin and tip.
 * The marks are in world space, so the band stays behind when the object moves on.
 */
#include "engine/render/effects/TrailEffect.h"

#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Schema.h"

namespace engine {

REGISTER_CLASS(TrailEffect);

void TrailEffect::Describe(Schema<TrailEffect>& schema) {
  schema.Field("emitting", &TrailEffect::emitting);
  schema.Field("seconds", &TrailEffect::seconds);
  schema.Field("width", &TrailEffect::width);
  schema.Field("tip", &TrailEffect::tip);
  schema.Field("sprite", &TrailEffect::sprite);
  schema.Field("color", &TrailEffect::color);
  schema.Field("additive", &TrailEffect::additive);
  schema.Operation("Clear", &TrailEffect::Clear);
  schema.Operation("SetEmitting", &TrailEffect::SetEmitting);
}

void TrailEffect::Enabled() {
  Effect::Enabled();
  // Without this, a reused object would draw a band from its old place to its new one.
  Clear();
}

void TrailEffect::LateUpdate() {
  const float delta = DeltaTime();
  // While time stands still no marks are added, which would only pile up on one spot.
  if (delta <= 0.f) return;
  for (Mark& mark : marks) mark.age += delta;
  while (!marks.empty() && marks.back().age >= seconds) marks.pop_back();
  const Mat4& toWorld = Object().WorldMatrix();
  // Added after the ageing, so the head has age 0. This keeps ages rising from front to back, and
  // the loop above can stop at the first young mark.
  if (emitting) marks.push_front({toWorld[3], toWorld * Vec4(tip, 1)});
}

void TrailEffect::Draw(EffectBatch& batch, const Frustum& frustum, bool ground) const {
  if (ground || marks.size() < 2) return;
  const Brush brush{.sprite = sprite, .additive = additive};
  // The share of life left: a mark of 0.05 seconds in a trail of 0.2 has 0.75 of its width and
  // alpha.
  const auto left = [this](const Mark& mark) { return 1.f - mark.age / seconds; };
  if (tip == Vec3(0)) {
    std::vector<RibbonPoint> ribbon;
    for (const Mark& mark : marks) ribbon.push_back({mark.base, width * left(mark), color.WithAlpha(color.a * left(mark))});
    return batch.Ribbon(brush, ribbon, false);
  }
  // The sweep is clear along the path of the origin and strongest along that of the tip, with only
  // the outer edge fading by age.
  const auto inner = [&](const Mark& mark) { return DrawVertex{mark.base, {0, 0.5f}, color.WithAlpha(0)}; };
  const auto outer = [&](const Mark& mark) { return DrawVertex{mark.tip, {0.5f, 0.5f}, color.WithAlpha(color.a * left(mark))}; };
  for (size_t i = 1; i < marks.size(); i++)
    batch.Band(brush, inner(marks[i - 1]), outer(marks[i - 1]), inner(marks[i]), outer(marks[i]));
}

}  // namespace engine
