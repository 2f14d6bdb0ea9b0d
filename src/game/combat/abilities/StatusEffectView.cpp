/*
 * Reflects a character's running abilities in its looks, through tints, attached effects,
 * animation speed and materials. SetView runs when the character's OnDoAbility fires and hooks
 * ClearView to that ability's end, and ClearView then undoes the look by matching the same key.
 * The spawned effects and the duelist's rival are kept between the two calls so that they can be
 * released. The Duelist key goes beyond looks, as it gives the rival an ability.
 */
#include "engine/render/models/Material.h"
#include "engine/scene/Schema.h"
#include "game/combat/abilities/Ability.h"
#include "game/combat/actors/CharacterActor.h"
#include "game/combat/actors/CharacterView.h"
#include "game/combat/pool/AttachedEffect.h"

namespace grimvale {

/// Sits in a character and shows chill, frost, poison, invincibility and stone skin on it. The end of one tint clears any other.
class StatusEffectView : public Component {
 public:
  static constexpr const char *FreezeFX = "FreezeFX", *InvincibleFX = "InvincibleFX";

  static void Describe(Schema<StatusEffectView>& schema) {
    schema.Field("body", &StatusEffectView::body);
    schema.Field("chillColor", &StatusEffectView::chillColor);
    schema.Field("freezedColor", &StatusEffectView::freezedColor);
    schema.Field("poisonColor", &StatusEffectView::poisonColor);
    schema.Field("stoneSkinMaterial", &StatusEffectView::stoneSkinMaterial);
  }

 private:
  // Not in Start, which would miss what a character is given in the frame that makes him, as a revived hero is.
  void Created() override {
    // Without a character among its parents the component subscribes to nothing and stays idle,
    // which is why SetView can use characterActor unchecked.
    characterActor = Object().GetComponentInParent<CharacterActor>();
    if (characterActor) characterActor->OnDoAbility.Subscribe(this, &StatusEffectView::SetView);
  }

  void SetView(Ability* ability) {
    // This is hooked for every ability, including those with no look; ClearView simply matches no
    // key for them.
    ability->OnAbilityEnded.SubscribeOnce(this, &StatusEffectView::ClearView);
    CharacterView* view = characterActor->GetCharacterView();
    const Symbol key = ability->GetKey();
    if (key == StringConst::Chill) {
      characterActor->SetColor(CharacterActor::StatusEffectColor, chillColor);
    } else if (key == StringConst::Freeze && !clonedFreezeFX) {
      // The stored effect doubles as the mark that a freeze is showing. While it is set, another
      // Freeze skips this whole branch, so the effect is not spawned twice.
      clonedFreezeFX = SpawnFX(FreezeFX);
      characterActor->SetColor(CharacterActor::StatusEffectColor, freezedColor);
      characterActor->StopAgent();
      if (view) view->SetAbsoluteAnimationSpeed(0);
    } else if (key == StringConst::Poison) {
      characterActor->SetColor(CharacterActor::MatCapColor, poisonColor);
    } else if (key == StringConst::Invincible && !clonedInvincibleFX) {
      clonedInvincibleFX = SpawnFX(InvincibleFX);
    } else if (key == StringConst::Duelist && !ability->CountCheckGameActors.empty() && ability->CountCheckGameActors[0]) {
      // The first counted actor is the rival, so the ability must have filled CountCheckGameActors
      // before OnDoAbility fires. The rival is both giver and receiver of the boost, and is
      // remembered here because ClearView has to take the boost from the same actor.
      cachedDuelistGameActor = ability->CountCheckGameActors[0];
      cachedDuelistGameActor->AddAbility(StringConst::DuelistBoost, cachedDuelistGameActor, cachedDuelistGameActor);
    } else if (key == StringConst::StoneSkinBoost && view) {
      view->SetRendersToNewMaterial(stoneSkinMaterial);
    }
  }

  void ClearView(Ability* ability) {
    ability->OnAbilityEnded.Unsubscribe(this, &StatusEffectView::ClearView);
    // An ability can end after the character is gone, and then there is nothing left to restore.
    if (!characterActor) return;
    CharacterView* view = characterActor->GetCharacterView();
    const Symbol key = ability->GetKey();
    if (key == StringConst::Chill || key == StringConst::Poison) {
      characterActor->SetViewToDefault();
    } else if (key == StringConst::Freeze) {
      // SetView shows a new freeze only if clonedFreezeFX is empty, so the reference must not
      // survive the release.
      AttachedEffect::Release(clonedFreezeFX);
      if (view) view->SetAbsoluteAnimationSpeed(1);
      characterActor->SetViewToDefault();
    } else if (key == StringConst::Invincible) {
      AttachedEffect::Release(clonedInvincibleFX);
    } else if (key == StringConst::Duelist) {
      // The reference is cleared before the boost is removed, so the rival is handled once even if
      // the removal leads back here. With no rival left, nothing happens.
      if (GameActor* rival = std::exchange(cachedDuelistGameActor, nullptr)) rival->RemoveAbility(StringConst::DuelistBoost);
    } else if (key == StringConst::StoneSkinBoost && view) {
      view->ReturnMaterialsToDefault();
    }
  }

  GameObject* SpawnFX(std::string_view name) { return AttachedEffect::Show(name, body ? body.Get() : &Object()); }

  /// Where effects hang, at the character's feet; its own object unless given.
  Ref<GameObject> body;
  /// Glows that are added to the model.
  Color chillColor{0.f, 0.18f, 0.65f, 1.f}, freezedColor{0.1f, 0.38f, 0.8f, 1.f};
  /// Multiplies the model's colours.
  Color poisonColor{0.5f, 1.f, 0.3f, 1.f};
  const Material* stoneSkinMaterial = nullptr;

  Ref<CharacterActor> characterActor;
  Ref<GameObject> clonedFreezeFX, clonedInvincibleFX;
  Ref<GameActor> cachedDuelistGameActor;
};
REGISTER_CLASS(StatusEffectView);

}  // namespace grimvale
