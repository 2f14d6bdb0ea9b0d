/*
 * Dresses a character in separate skinned models. A garment keeps its own mesh, but its bone list
 * is filled with the objects of the same names in the wearer's skeleton, so the wearer's animation
 * deforms it too.
 */
#include "game/characters/heroes/views/CharacterView_SkinnedEquipment.h"

#include "engine/render/models/ModelRenderer.h"
#include "engine/scene/Schema.h"

namespace grimvale {

REGISTER_CLASS(CharacterView_SkinnedEquipment);

void CharacterView_SkinnedEquipment::Describe(Schema<CharacterView_SkinnedEquipment>& schema) {
  schema.Extends<CharacterView>();
  schema.Field("Body", &CharacterView_SkinnedEquipment::Body);
  schema.Field("Hands", &CharacterView_SkinnedEquipment::Hands);
  schema.Field("Legs", &CharacterView_SkinnedEquipment::Legs);
  schema.Field("Feet", &CharacterView_SkinnedEquipment::Feet);
  schema.Field("defaultBodySkinnedMesh", &CharacterView_SkinnedEquipment::defaultBodySkinnedMesh);
  schema.Field("defaultHandsSkinnedMesh", &CharacterView_SkinnedEquipment::defaultHandsSkinnedMesh);
  schema.Field("defaultLegSkinnedMesh", &CharacterView_SkinnedEquipment::defaultLegSkinnedMesh);
  schema.Field("defaultFeetSkinnedMesh", &CharacterView_SkinnedEquipment::defaultFeetSkinnedMesh);
  schema.Field("upperLeg", &CharacterView_SkinnedEquipment::upperLeg);
  schema.Field("lowerLeg", &CharacterView_SkinnedEquipment::lowerLeg);
  schema.Field("upperArm", &CharacterView_SkinnedEquipment::upperArm);
  schema.Field("lowerArm", &CharacterView_SkinnedEquipment::lowerArm);
}

void CharacterView_SkinnedEquipment::SetBone(GameObject& item, GameObject& parent, const ModelRenderer& reference) {
  auto* renderer = item.GetComponent<ModelRenderer>();
  // Leaves before anything is changed, so the item keeps its old parent and bones.
  if (!renderer || !renderer->GetModel()) return LogError("\"{}\" has no model to bind", item.name);
  std::vector<Ref<GameObject>> bones;
  for (const Model::Bone& bone : renderer->GetModel()->Bones()) {
    // The list must follow the order of the model's own bones. A missing one still takes its slot:
    // if the second of three is not found, slot 1 stays empty and the third keeps index 2. The
    // reference needs a root bone, since the search starts there.
    bones.emplace_back(FindChildByName(bone.name, *reference.RootBone()));
    if (!bones.back()) LogWarning("Bone '{}' not found in target skeleton!", bone.name);
  }
  renderer->SetBones(std::move(bones));
  item.SetParent(&parent, Keep::LocalPose);
  item.SetLocalPosition(Vec3(0));
  item.SetLocalRotation(kNoRotation);
}

GameObject* CharacterView_SkinnedEquipment::FindChildByName(std::string_view name, GameObject& parent) {
  // The parent is tested first because the root bone may itself be the one sought.
  return parent.name == name ? &parent : parent.FindDescendant(name);
}

}  // namespace grimvale
