/*
 * Passes speed factors to the animator and swaps materials on a character's model. The setters
 * only store their factor; Update multiplies them and sends the result each frame. Materials can
 * be restored only after Start has recorded them.
 */
#include "game/combat/actors/CharacterView.h"

#include "engine/animation/Animator.h"
#include "engine/render/models/ModelRenderer.h"
#include "engine/scene/Schema.h"
#include "game/combat/actors/CharacterActor.h"

namespace grimvale {

REGISTER_CLASS(CharacterView);

void CharacterView::Describe(Schema<CharacterView>& schema) {
  schema.Field("renderers", &CharacterView::renderers);
  schema.Field("statusEffectHead", &CharacterView::statusEffectHead);
  schema.Field("statusEffectBody", &CharacterView::statusEffectBody);
  schema.Field("statusEffectFeet", &CharacterView::statusEffectFeet);
  schema.Operation("SetAbsoluteAnimationSpeed", &CharacterView::SetAbsoluteAnimationSpeed);
  schema.Operation("ReturnMaterialsToDefault", &CharacterView::ReturnMaterialsToDefault);
}

void CharacterView::SetRendersToNewMaterial(const Material* m) {
  if (!m) return LogWarning("Provided material is null!");
  for (const auto& renderer : renderers) renderer->material = m;
}

void CharacterView::ReturnMaterialsToDefault() {
  for (const auto& renderer : renderers) {
    // Looked up by renderer, not by position, so reordering the list does no harm. A renderer
    // added after Start has no entry and keeps its present material.
    const auto stored = std::ranges::find_if(originalMaterials, [&](const auto& entry) { return entry.first == renderer; });
    if (stored == originalMaterials.end()) {
      LogWarning("No cached materials found for renderer: {}", renderer->Object().name);
    } else {
      renderer->material = stored->second;
    }
  }
}

void CharacterView::Start() {
  animator = GetComponent<Animator>();
  originalMaterials.clear();
  // Records whatever is set at this moment, so a swap made before Start would count as the
  // original. Only pointers are kept, so the materials must outlive this view.
  for (const auto& renderer : renderers) originalMaterials.emplace_back(renderer, renderer->material);
}

void CharacterView::Update() {
  // The absolute speed scales both values, so a hit-stop's 0 freezes attacks and walking alike.
  // With factors of 0.75 and 1.2 and an absolute speed of 1, the animator gets 0.75 and 1.2.
  animator->SetFloat(CharacterActor::anim_ANIMSPEED, AnimSpeedMultiplier * AbsoluteAnimationSpeed);
  animator->SetFloat(CharacterActor::anim_MOVEMENTANIMSPEED, MovementAnimSpeedMultiplier * AbsoluteAnimationSpeed);
}

}  // namespace grimvale
