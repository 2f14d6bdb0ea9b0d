/*
 * Changes how the model looks by going over the character's renderers and skipping empty entries.
 * Tint and status emission are separate channels: SetColor writes one or the other depending on
 * its key, and SetViewToDefault resets both.
 */
#include "engine/animation/tween/Tweens.h"
#include "engine/render/models/ModelRenderer.h"
#include "game/combat/actors/CharacterActor.h"

namespace grimvale {
namespace {

constexpr float kFadeSeconds = 3.f;

void SetLayerBelow(GameObject& object, Layer layer) {
  object.SetLayer(layer);
  for (GameObject* child : object.Children()) SetLayerBelow(*child, layer);
}

}  // namespace

void CharacterActor::SetColor(std::string_view key, Color color) {
  if (key == StatusEffectColor || key == StatusEmissive) {
    // Remembered apart from the renderers, so ToggleStatusEmission can switch the glow off and
    // later on again in the same colour. It is black until first set.
    statusColor = color;
    return ToggleStatusEmission(true);
  }
  for (ModelRenderer* renderer : renderers) {
    // Replaces the whole block, so any other value in it falls back to its default.
    if (renderer) renderer->block = {.tint = color};
  }
}

void CharacterActor::ToggleStatusEmission(bool on) {
  for (ModelRenderer* renderer : renderers) {
    if (renderer) renderer->statusEmission = on ? std::optional(statusColor) : std::nullopt;
  }
}

void CharacterActor::SetViewToDefault() {
  SetColor(BaseColor, originalColor);
  ToggleStatusEmission(false);
}

void CharacterActor::FadeOutMaterials() {
  for (ModelRenderer* renderer : renderers) {
    if (renderer)
      TweenBetween(*renderer, renderer->alpha, 0.f, kFadeSeconds, [=](float alpha) { renderer->alpha = alpha; }).Play();
  }
}

void CharacterActor::SetVisibility(bool visible) {
  for (ModelRenderer* renderer : renderers) {
    if (renderer) renderer->SetEnabled(visible);
  }
  ShowStatsBar(visible);
}

void CharacterActor::SetModelLayer(Layer layer) {
  if (!root) return LogError("Root is not assigned!");
  SetLayerBelow(*root, layer);
}

}  // namespace grimvale
