#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/PoseDriver.h"

namespace engine {

class GameObject;
struct AnimatorController;

/// The objects that an animator moves, and how they stood before it did. The bones' objects are its to drive: while nothing reads
/// them, a pose waits to be written until something does, so a crowd that no one looks at costs no writes. Once read, they take
/// each pose at once, so that whatever was worked out from them goes stale as it should.
class Rig final : public PoseDriver {
 public:
  Rig() = default;
  Rig(const Rig&) = delete;
  Rig& operator=(const Rig&) = delete;
  ~Rig();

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
    /// What the latest pose asks for.
    Vec3 move{0}, turn{0}, growth{0};
    /// What was last written. A part that does not change is left alone, so code may drive it.
    Vec3 shownMove{0}, shownTurn{0}, shownGrowth{0};
  };

  void Settle() const override;
  void PositionWritten(Vec3 localPosition) override {}
  void BeforeWrite() override { Write(); }
  void Reparented(GameObject* oldParent) override { Write(); }

  void Bind(GameObject& root, const AnimatorController& controller);
  /// Brings the objects to the latest pose.
  void Write();
  static void Show(Bone& bone);

  std::vector<Bone> bones;
  bool bound = false;
  /// Whether every bone's object answers to this rig alone, so that its writes may wait.
  bool deferring = false;
  /// A pose that has not reached the objects.
  bool pending = false;
  /// Whether a bone was read since the objects last took a pose.
  mutable bool watched = false;
};

}  // namespace engine
