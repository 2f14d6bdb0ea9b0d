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

void Rig::Apply(GameObject& root, const AnimatorController& controller, std::span<const float> pose) {
  if (std::ranges::any_of(bones, [](const Bone& bone) { return !bone.object; })) Release();
  if (!std::exchange(bound, true)) {
    for (size_t i = 0; i < controller.bones.size(); i++) {
      GameObject* object = Find(root, controller.bones[i]);
      if (object)
        bones.push_back({object, i * kChannelsPerBone, object->LocalPosition(), object->LocalRotation(), object->LocalScale()});
    }
  }
  for (Bone& bone : bones) {
    const auto three = [channels = &pose[bone.firstChannel]](size_t i) {
      return Vec3(channels[i], channels[i + 1], channels[i + 2]);
    };
    Show(bone, three(kPositionChannel), three(kRotationChannel), three(kScaleChannel));
  }
}

void Rig::Release() {
  for (Bone& bone : bones) {
    if (bone.object) Show(bone, Vec3(0), Vec3(0), Vec3(0));
  }
  bones.clear();
  bound = false;
}

void Rig::Show(Bone& bone, Vec3 move, Vec3 turn, Vec3 growth) {
  // Most channels of most bones hold still from one frame to the next, and those leave the bone's object untouched.
  if (std::exchange(bone.shownMove, move) != move) bone.object->SetLocalPosition(bone.position + move);
  if (std::exchange(bone.shownTurn, turn) != turn) bone.object->SetLocalRotation(Euler(turn) * bone.rotation);
  if (std::exchange(bone.shownGrowth, growth) != growth) bone.object->SetLocalScale(bone.scale * (1.f + growth));
}

}  // namespace engine
