#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Animator;
class ModelRenderer;
struct Material;
}  // namespace engine

namespace grimvale {

/// Sits beside a character's animator: feeds it the speed factors, swaps materials, and names the anchors of status effects.
class CharacterView : public Component {
 public:
  static void Describe(Schema<CharacterView>& schema);

  void SetAnimSpeedModifier(float f) { AnimSpeedMultiplier = f; }
  void SetAbsoluteAnimationSpeed(float f) { AbsoluteAnimationSpeed = f; }
  void SetMovementAnimSpeedMultiplier(float f) { MovementAnimSpeedMultiplier = f; }
  void SetRendersToNewMaterial(const Material* m);
  void ReturnMaterialsToDefault();

  Ref<Animator> animator;
  /// Those whose material is swapped.
  std::vector<Ref<ModelRenderer>> renderers;
  /// Where status effects hang.
  Ref<GameObject> statusEffectHead, statusEffectBody, statusEffectFeet;
  /// Scales attacks, everything, and walking.
  float AnimSpeedMultiplier = 1, AbsoluteAnimationSpeed = 1, MovementAnimSpeedMultiplier = 1;

 protected:
  void Enabled() override { AnimSpeedMultiplier = AbsoluteAnimationSpeed = 1; }
  void Start() override;
  void Update() override;

 private:
  std::vector<std::pair<Ref<ModelRenderer>, const Material*>> originalMaterials;
};

}  // namespace grimvale
