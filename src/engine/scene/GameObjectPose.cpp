/*
 * Stores local poses and works out world poses only when they are read. A write makes the object
 * and its fresh descendants stale through MarkMoved; a read through WorldMatrix refreshes it after
 * its ancestors and lists it with its parent as fresh. World setters convert to local values and
 * end in the local ones.
 */
#include "engine/scene/Component.h"

namespace engine {

void GameObject::SetLocalPosition(Vec3 position) {
  if (poseDriver) poseDriver->BeforeWrite();
  localPosition = position;
  MarkMoved();
  if (poseDriver) poseDriver->PositionWritten(position);
}

void GameObject::SetLocalRotation(Quat rotation) {
  if (poseDriver) poseDriver->BeforeWrite();
  localRotation = rotation;
  MarkMoved();
}

void GameObject::SetLocalScale(Vec3 scale) {
  if (poseDriver) poseDriver->BeforeWrite();
  localScale = scale;
  MarkMoved();
}

void GameObject::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
  if (poseDriver) poseDriver->BeforeWrite();
  localRotation = rotation;
  localScale = scale;
  // The position goes last, through its setter, so that one MarkMoved and one PositionWritten
  // cover all three values.
  SetLocalPosition(position);
}

void GameObject::SetPosition(Vec3 position) { SetLocalPosition(Parent() ? parent->InverseTransformPoint(position) : position); }

void GameObject::SetRotation(Quat rotation) {
  // The conjugate of a unit rotation is its inverse: under a parent turned 90 degrees, a world
  // turn of 120 about the same axis becomes a local 30. Normalizing keeps rounding errors from
  // building up.
  SetLocalRotation(glm::normalize(Parent() ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

void GameObject::SetPositionAndRotation(Vec3 position, Quat rotation) {
  // Neither write moves the parent, so both can be worked out from its pose before either is made.
  const GameObject* above = Parent();
  const Quat local = glm::normalize(above ? glm::conjugate(above->Rotation()) * rotation : rotation);
  const Vec3 at = above ? above->InverseTransformPoint(position) : position;
  if (poseDriver) poseDriver->BeforeWrite();
  localRotation = local;
  SetLocalPosition(at);
}

void GameObject::LookAt(Vec3 point) {
  const Vec3 direction = Normalized(point - Position());
  if (direction != Vec3(0.f)) SetRotation(LookRotation(direction));
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
  // The 3x3 part leaves out translation, so the position is subtracted first: for an object at x =
  // 10 scaled by 2, world x = 14 becomes 2.
  const glm::mat3 basis(WorldMatrix());
  // Something scaled to nothing has no inside.
  return std::abs(glm::determinant(basis)) < 1e-30f ? Vec3(0.f) : glm::inverse(basis) * (world - Position());
}

// Everything below a stale object is stale too, so marking can stop at one, and only the fresh children need it.
void GameObject::MarkMoved() {
  // Repeated writes with no read of the world pose between them therefore call Moved just once.
  if (std::exchange(poseStale, true)) return;
  while (!freshChildren.empty()) {
    GameObject& child = *freshChildren.back();
    freshChildren.pop_back();
    child.listedFresh = false;
    child.MarkMoved();
  }
  // Everything below is already stale by now, so a Moved hook that reads a child's pose gets the
  // new one.
  for (Component* component : MoveHearers()) {
    if (component->live) component->Moved();
    // The base hook drops itself, for its whole class.
    if (!component->Uses(Component::MovedHook)) moveHearersKnown = false;
  }
}

const std::vector<Component*>& GameObject::MoveHearers() {
  if (!std::exchange(moveHearersKnown, true)) {
    moveHearers.clear();
    for (const auto& component : components) {
      if (component->Uses(Component::MovedHook)) moveHearers.push_back(component.get());
    }
  }
  return moveHearers;
}

void GameObject::UpdateWorldPose() const {
  worldMatrix = Compose(localPosition, localRotation, localScale);
  worldRotation = localRotation;
  worldScale = localScale;
  if (Parent()) {
    // WorldMatrix brings the parent up to date, which the next two lines rely on when they read
    // its fields directly.
    worldMatrix = parent->WorldMatrix() * worldMatrix;
    worldRotation = parent->worldRotation * localRotation;
    worldScale *= parent->worldScale;
    if (!std::exchange(listedFresh, true)) parent->freshChildren.push_back(const_cast<GameObject*>(this));
  }
  poseStale = false;
}

}  // namespace engine
