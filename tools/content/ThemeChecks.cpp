/*
 * Loads every theme and reports the models that its dressing and placements name but the content
 * lacks.
 */
#include "content/ContentCheck.h"
#include "engine/dungeon/Theme.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace grimvale {

CONTENT_CHECK(Themes) {
  Assets& assets = scene.GetAssets();
  for (const ContentFile* file : assets.files.Under(Theme::kAssetFolder)) {
    const Theme* theme = assets.Find<Theme>(file->name);
    if (!theme) continue;
    const auto needModel = [&](const std::string& model) {
      // This only asks whether the file exists; the model is not loaded here.
      if (!assets.files.Find("models", model)) LogError("{}: there is no model \"{}\"", file->path, model);
    };
    for (const DressingLayer& layer : theme->dressing) std::ranges::for_each(layer.models, needModel);
    for (const SocketPlacement& placement : theme->placements) {
      // A placement may leave its model empty, which is no error.
      if (!placement.model.empty()) needModel(placement.model);
    }
  }
}

}  // namespace grimvale
