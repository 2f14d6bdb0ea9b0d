/*
 * Flashes a character by driving one colour value over time. DoFlash chains two tweens, black to
 * target and target to black, and each of their steps passes through Show, which writes the colour
 * into the emission or the tint of the actor's renderers. The tweens are bound to this component,
 * which lets Disabled cancel them before it puts out the glow.
 */
#include "game/characters/feedback/RenderersFlashTo.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/render/models/ModelRenderer.h"
#include "engine/scene/Schema.h"
#include "game/combat/actors/CharacterActor.h"

namespace grimvale {
namespace {

constexpr std::string_view kEmissive = "_Emissive";

}  // namespace

REGISTER_CLASS(RenderersFlashTo);

void RenderersFlashTo::Describe(Schema<RenderersFlashTo>& schema) {
  schema.Field("characterActor", &RenderersFlashTo::characterActor);
  schema.Field("targetColor", &RenderersFlashTo::targetColor);
  schema.Field("flashDuration", &RenderersFlashTo::flashDuration);
  schema.Field("EmissionColor", &RenderersFlashTo::EmissionColor);
  schema.Operation("DoFlash", &RenderersFlashTo::DoFlash);
}

void RenderersFlashTo::DoFlash() {
  const auto show = [this](Color color) { Show(color); };
  TweenBetween(*this, kBlack, targetColor, flashDuration, show)
      .Then(TweenBetween(*this, targetColor, kBlack, flashDuration, show))
      .Play();
}

// A pooled body must not come back still glowing.
void RenderersFlashTo::Disabled() {
  KillTweens(*this);
  // The tweens are killed first, or a later step could write over this black. Show dereferences
  // characterActor, hence the test.
  if (characterActor && EmissionColor == kEmissive) Show(kBlack);
}

void RenderersFlashTo::Show(Color color) const {
  for (ModelRenderer* renderer : characterActor->renderers) {
    if (renderer) (EmissionColor == kEmissive ? renderer->block.emission : renderer->block.tint) = color;
  }
}

}  // namespace grimvale
