#include "content/ContentCheck.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"

namespace grimvale {

CONTENT_CHECK(Animations) {
  Assets& assets = scene.GetAssets();
  for (const ContentFile* file : assets.files.Under(AnimatorController::kAssetFolder))
    assets.Find<AnimatorController>(file->name);
}

// A shared tree's nodes refer into a template, so they are checked with each template that uses it.
CONTENT_CHECK(Behaviors) {
  for (const ContentFile* file : scene.GetAssets().files.Under("behaviors")) {
    const Json shared = file->ReadJson();
    shared.At("tree");
    for (const auto& [name, value] : shared.Members()) {
      if (name != "tree" && name != "parameters") LogError("{}: unknown field \"{}\"", value.Place(), name);
    }
  }
}

}  // namespace grimvale
