/*
 * Turns collider settings and the object's transform into world shapes, and keeps the scene's
 * Physics told of them. Enabling puts a collider into the collision world at once. Later changes
 * only queue it, and its shape is worked out again when the next query or trigger step empties
 * that queue.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace engine {

REGISTER_CLASS(BoxCollider);
REGISTER_CLASS(SphereCollider);
REGISTER_CLASS(CapsuleCollider);

void Collider::Describe(Schema<Collider>& schema) {
  schema.Field("center", &Collider::center);
  schema.Field("isTrigger", &Collider::isTrigger);
}

void Collider::Enabled() {
  physics = &GetScene().Get<Physics>();
  physics->Put(*this);
}

void Collider::Disabled() {
  // The pointer is cleared as it is read, so a second call does nothing and changes made while
  // disabled queue nothing.
  if (physics) std::exchange(physics, nullptr)->Remove(*this);
}

void Collider::MarkStale() {
  if (physics) physics->stale.Add(*this, staleSlot);
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
  schema.Extends<Collider>();
  schema.Field("size", &BoxCollider::size);
}

Shape BoxCollider::WorldShape() const {
  return Shape::Box(WorldCenter(), size * Object().WorldScale() * 0.5f, Object().Rotation());
}

void BoxCollider::SetBox(Vec3 newCenter, Vec3 newSize) {
  SetCenter(newCenter);
  SetSize(newSize);
}

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
  schema.Extends<Collider>();
  schema.Field("radius", &SphereCollider::radius);
}

Shape SphereCollider::WorldShape() const {
  const Vec3 scale = glm::abs(Object().WorldScale());
  return Shape::Sphere(WorldCenter(), radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
  schema.Extends<Collider>();
  schema.Field("radius", &CapsuleCollider::radius);
  schema.Field("height", &CapsuleCollider::height);
}

Shape CapsuleCollider::WorldShape() const {
  const Vec3 scale = glm::abs(Object().WorldScale());
  const float worldRadius = std::abs(radius) * std::max(scale.x, scale.z);
  // Height includes both caps, so height 2 and radius 0.5 at scale 1 leave a half line of 0.5. A
  // height too small for its caps is clamped to 0, which gives a sphere.
  const float halfLine = std::max(height * scale.y * 0.5f - worldRadius, 0.f);
  return {WorldCenter(), Object().Rotation(), {0.f, halfLine, 0.f}, worldRadius};
}

}  // namespace engine
