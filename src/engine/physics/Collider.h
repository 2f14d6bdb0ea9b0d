#pragma once

#include "engine/physics/CollisionWorld.h"
#include "engine/scene/Component.h"

namespace engine {

class Physics;

/// A volume on its object's layer, moved and scaled by its transform. An object may carry any number of them.
class Collider : public Component {
 public:
  static void Describe(Schema<Collider>& schema);

  /// The volume in the world as it is now, enabled or not.
  virtual Shape WorldShape() const = 0;
  WorldBounds GetBounds() const { return WorldShape().Bounds(); }

  Vec3 Center() const { return center; }
  void SetCenter(Vec3 value) { Change(center, value); }
  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool on) { Change(isTrigger, on); }

 protected:
  template <class T>
  void Change(T& field, T value) {
    field = value;
    MarkStale();
  }
  Vec3 WorldCenter() const { return Object().TransformPoint(center); }

 private:
  friend class Physics;

  void Enabled() override;
  void Disabled() override;
  void Moved() override { MarkStale(); }
  void HierarchyChanged() override { MarkStale(); }
  void MarkStale();

  /// In the object's own space.
  Vec3 center{0.f};
  /// A trigger reports what enters and leaves it, and is in the way of neither casts nor the navigation mesh.
  bool isTrigger = false;

  /// Set while it is enabled.
  Physics* physics = nullptr;
  Body body{this};
  ListSlot staleSlot;
};

class BoxCollider : public Collider {
 public:
  static void Describe(Schema<BoxCollider>& schema);

  Shape WorldShape() const override;
  Vec3 Size() const { return size; }
  void SetSize(Vec3 value) { Change(size, value); }
  void SetBox(Vec3 newCenter, Vec3 newSize);

 private:
  /// The whole length of each side.
  Vec3 size{1.f};
};

class SphereCollider : public Collider {
 public:
  static void Describe(Schema<SphereCollider>& schema);

  Shape WorldShape() const override;
  float Radius() const { return radius; }
  void SetRadius(float value) { Change(radius, value); }

 private:
  /// Grows with the largest of the object's scales.
  float radius = 0.5f;
};

/// Stands along its object's y axis.
class CapsuleCollider : public Collider {
 public:
  static void Describe(Schema<CapsuleCollider>& schema);

  Shape WorldShape() const override;

 private:
  /// Grows with the larger of the object's x and z scales.
  float radius = 0.5f;
  /// From tip to tip.
  float height = 2.f;
};

}  // namespace engine
