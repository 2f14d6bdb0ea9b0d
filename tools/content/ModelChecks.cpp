/*
 * Loads every model and material so that broken ones are reported, and draws models or sprites
 * side by side in a grid. The sheet takes its names from the command line or, without any, from
 * the model folder.
 */
#include "content/ContentCheck.h"
#include "engine/assets/Assets.h"
#include "engine/render/models/Material.h"
#include "engine/render/models/Portrait.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace grimvale {

CONTENT_CHECK(Models) {
  Assets& assets = scene.GetAssets();
  for (const ContentFile* file : assets.files.Under(Model::kAssetFolder)) {
    const Model* model = assets.Find<Model>(file->name);
    if (model && model->GetMesh(kPropDetail).indices.empty()) LogError("{}: the model has nothing to show", file->path);
  }
  // The material itself is not used: looking it up is the whole check.
  for (const ContentFile* file : assets.files.Under(Material::kAssetFolder)) assets.Find<Material>(file->name);
}

/// Each name is a model, or else a sprite such as a portrait. Without names, all models in the order of their paths.
CONTACT_SHEET(models) {
  Assets& assets = scene.GetAssets();
  std::vector<std::string> shown = names;
  if (shown.empty()) {
    for (const ContentFile* file : assets.files.Under(Model::kAssetFolder)) shown.push_back(file->name);
  }
  // Ten pictures give the root of 15, rounded up to 4 columns, and so 3 rows of 450 pixel cells
  // with a margin of 22. The lower bound of 1 keeps an empty list from dividing by zero below.
  const int count = static_cast<int>(shown.size()), columns = std::max(1, CeilToInt(std::sqrt(count * 1.5)));
  const int cell = std::min(480, 1800 / columns), margin = cell / 20;
  Bitmap sheet(Int2(columns, (count + columns - 1) / columns) * cell, Texel::From(Color::Hex(0x3A3858)));
  for (int i = 0; i < count; i++) {
    const Model* model = assets.Find<Model>(shown[i]);
    const Sprite* sprite = model ? nullptr : assets.Find<Sprite>(shown[i]);
    if (!model && !sprite) throw DataError(fmt::format("there is no model \"{}\"", shown[i]));
    const int room = cell - 2 * margin;
    // A sprite is scaled by its longer side, so it fits the cell without being distorted.
    const Bitmap picture = model ? Portrait{.model = model}.Paint(Int2(room))
                                 : sprite->Rasterize(room / std::max(sprite->Size().x, sprite->Size().y));
    sheet.Blend(picture, Int2(i % columns, i / columns) * cell + margin);
    fmt::print("{}{}", shown[i], (i + 1) % columns && i + 1 < count ? ", " : "\n");
  }
  return sheet;
}

}  // namespace grimvale
