#pragma once

#include <string_view>

#include "game/combat/actors/CharacterView.h"

namespace grimvale {

/// The view of a character whose clothes are models of their own that move with his bones.
class CharacterView_SkinnedEquipment : public CharacterView {
 public:
  // The animator's states and layers for held items.
  static constexpr const char *ANIMSTATE_HoldShield = "HoldShield", *ANIMSTATE_HoldWand = "HoldWand";
  static constexpr const char *ANIMSTATE_HoldSword = "HoldSword", *ANIMSTATE_TwoHandedWeapon = "TwoHandedWeapon";
  static constexpr const char *ANIMSTATE_Block = "Block", *ANIMSTATE_Parry = "Parry";
  static constexpr int ANIMLAYER_0 = 0, ANIMLAYER_LEFTHAND = 1, ANIMLAYER_UPPERBODY = 2, ANIMLAYER_FULLBODY = 3,
                       ANIMLAYER_RIGHTHAND = 4, ANIMLAYER_FULLBODY_ = 5;

  static void Describe(Schema<CharacterView_SkinnedEquipment>& schema);

  /// Puts the item under the parent, and lets the reference's bones of the same names move its model.
  static void SetBone(GameObject& item, GameObject& parent, const ModelRenderer& reference);
  /// The parent itself, or the first of that name below it.
  static GameObject* FindChildByName(std::string_view name, GameObject& parent);

  /// Where each garment hangs, and what he wears there without one.
  Ref<GameObject> Body, Hands, Legs, Feet;
  Ref<ModelRenderer> defaultBodySkinnedMesh, defaultHandsSkinnedMesh, defaultLegSkinnedMesh, defaultFeetSkinnedMesh;
  /// The limbs that a garment may cover.
  Ref<GameObject> upperLeg, lowerLeg, upperArm, lowerArm;
};

}  // namespace grimvale
