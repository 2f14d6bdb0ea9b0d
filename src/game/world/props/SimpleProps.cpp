/*
 * Holds two props that act when the hero walks in and ignore his leaving: one opens a view, the
 * other heals. Their settings come in through Describe, and both hook into MapPropBase by
 * overriding its player events.
 */
#include "engine/animation/Animator.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Schema.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/interface/UIController.h"
#include "game/services/device/PlayOneShotSound.h"
#include "game/world/props/MapPropBase.h"

namespace grimvale {

/// Opens a view when the hero walks in.
class MapProp_PopUpUI : public MapPropBase {
 public:
  static void Describe(Schema<MapProp_PopUpUI>& schema) {
    schema.Extends<MapPropBase>();
    schema.Field("UIName", &MapProp_PopUpUI::UIName);
    schema.Field("UILayer", &MapProp_PopUpUI::UILayer);
  }

 private:
  void OnPlayerEnter() override {
    if (MayOpenView(ClearDistance())) UIController::PopupUI(UIName, UILayer);
  }
  void OnPlayerExit() override {}

  void Validate(const Json& fields, Reader& reader) override {
    // A view name without a template is reported along with the prop's fields, not left for the
    // hero's first visit to find.
    if (!reader.assets->files.Find("templates", UIName)) fields.Fail("there is no view \"" + UIName + "\"");
  }

  /// The view's template and its layer.
  std::string UIName;
  int UILayer = 0;
};

/// Heals a wounded hero fully, once.
class MapProp_HealthFountain : public MapPropBase {
 public:
  static void Describe(Schema<MapProp_HealthFountain>& schema) {
    schema.Extends<MapPropBase>();
    schema.Field("fountainAnimator", &MapProp_HealthFountain::fountainAnimator);
    schema.Field("fountainSound", &MapProp_HealthFountain::fountainSound);
    schema.Field("pfx", &MapProp_HealthFountain::pfx);
  }

 private:
  void OnPlayerEnter() override {
    // The order matters: a hero at full health returns before the exchange, so the fountain stays
    // unused for a later visit. The exchange sets triggered and yields its old value, which lets
    // the first wounded visit through and stops the next.
    if (HeroPlayer::instance->GetHealthRemainRatio() >= 1.f || std::exchange(triggered, true)) return;
    HeroPlayer::instance->RestoreHealth(100);
    fountainAnimator->Play("Drain");
    fountainSound->Play();
    pfx->Play();
  }
  void OnPlayerExit() override {}

  Ref<Animator> fountainAnimator;
  Ref<PlayOneShotSound> fountainSound;
  Ref<ParticleSystem> pfx;
  bool triggered = false;
};

REGISTER_CLASS(MapProp_PopUpUI);
REGISTER_CLASS(MapProp_HealthFountain);

}  // namespace grimvale
