#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
struct AnimatorController;

/// The objects that an animator moves, and how they stood before it did.
class Rig {
 public:
  /// The nearest descendant of that name that no other animator lies above; "self" is the root.
  static GameObject* Find(GameObject& root, std::string_view name);

  /// Shows a pose. Bones are looked up the first time, and again when one has gone; missing ones are skipped.
  void Apply(GameObject& root, const AnimatorController& controller, std::span<const float> pose);
  /// Puts the bones back at rest and forgets them.
  void Release();

 private:
  struct Bone {
    Ref<GameObject> object;
    size_t firstChannel;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    /// What was last written. A part that does not change is left alone, so code may drive it.
    Vec3 shownMove{0}, shownTurn{0}, shownGrowth{0};
  };

  static void Show(Bone& bone, Vec3 move, Vec3 turn, Vec3 growth);

  std::vector<Bone> bones;
  bool bound = false;
};

}  // namespace engine
