#include "engine/animation/Rig.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace engine {

GameObject* Rig::Find(GameObject& root, std::string_view name) {
  if (name == "self") return &root;
  static std::vector<GameObject*> open;
  open.assign(1, &root);
  for (size_t i = 0; i < open.size(); i++) {
    for (int index = 0; index < open[i]->ChildCount(); index++) {
      GameObject* child = &open[i]->Child(index);
      if (child->IsDestroyed()) continue;
      if (child->name == name) return child;
      if (!child->GetComponent<Animator>()) open.push_back(child);
    }
  }
  return nullptr;
}

Rig::~Rig() {
  for (Bone& bone : bones) {
    if (bone.object && bone.object->GetPoseDriver() == this) bone.object->SetPoseDriver(nullptr);
  }
}

void Rig::Apply(GameObject& root, const AnimatorController& controller, std::span<const float> pose) {
  if (std::ranges::any_of(bones, [](const Bone& bone) { return !bone.object; })) Release();
  if (!std::exchange(bound, true)) Bind(root, controller);
  for (Bone& bone : bones) {
    const auto three = [channels = &pose[bone.firstChannel]](size_t i) {
      return Vec3(channels[i], channels[i + 1], channels[i + 2]);
    };
    bone.move = three(kPositionChannel);
    bone.turn = three(kRotationChannel);
    bone.growth = three(kScaleChannel);
  }
  pending = true;
  if (!deferring || watched) Write();
}

void Rig::Bind(GameObject& root, const AnimatorController& controller) {
  for (size_t i = 0; i < controller.bones.size(); i++) {
    GameObject* object = Find(root, controller.bones[i]);
    if (object)
      bones.push_back({object, i * kChannelsPerBone, object->LocalPosition(), object->LocalRotation(), object->LocalScale()});
  }
  // An object that something else drives, such as an interface rectangle, is written at once, and so is the rest with it.
  deferring = std::ranges::none_of(bones, [](const Bone& bone) { return bone.object->GetPoseDriver(); });
  if (deferring) {
    for (Bone& bone : bones) bone.object->SetPoseDriver(this);
  }
}

void Rig::Settle() const {
  // A read sees the latest pose, and from then on each pose is written at once. Writing the pose it already stands for does not
  // change the rig, so this may run on a const one.
  const_cast<Rig*>(this)->Write();
  watched = true;
}

void Rig::Write() {
  if (!std::exchange(pending, false)) return;
  watched = false;
  for (Bone& bone : bones) {
    if (bone.object) Show(bone);
  }
}

void Rig::Release() {
  // What code drove after a pose stays as it would have, had the pose been written at once.
  Write();
  for (Bone& bone : bones) {
    if (!bone.object) continue;
    if (bone.object->GetPoseDriver() == this) bone.object->SetPoseDriver(nullptr);
    bone.move = bone.turn = bone.growth = Vec3(0);
    Show(bone);
  }
  bones.clear();
  bound = deferring = watched = false;
}

void Rig::Show(Bone& bone) {
  // Most channels of most bones hold still from one frame to the next, and those leave the bone's object untouched.
  if (std::exchange(bone.shownMove, bone.move) != bone.move) bone.object->SetLocalPosition(bone.position + bone.move);
  if (std::exchange(bone.shownTurn, bone.turn) != bone.turn) bone.object->SetLocalRotation(Euler(bone.turn) * bone.rotation);
  if (std::exchange(bone.shownGrowth, bone.growth) != bone.growth) bone.object->SetLocalScale(bone.scale * (1.f + bone.growth));
}

}  // namespace engine
