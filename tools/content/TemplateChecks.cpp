/*
 * Creates a copy of every template that is not abstract, and makes sure that no label leads to two
 * templates of one name.
 */
#include "content/ContentCheck.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"

namespace grimvale {

CONTENT_CHECK(Templates) {
  Assets& assets = scene.GetAssets();
  // Under an inactive holder the copies are created but not enabled, so none starts to play.
  GameObject& holder = scene.CreateObject("Holder");
  holder.SetActive(false);
  for (const ContentFile* file : assets.files.Under("templates")) {
    // Each template is guarded by itself, so one that throws does not keep the rest from being
    // tried.
    Guarded(file->path, [&] {
      if (file->ReadJson().Find("abstract")) return;
      if (const GameObject* original = assets.FindTemplate(file->name)) scene.Instantiate(*original, &holder);
    });
  }
}

CONTENT_CHECK(Labels) {
  const ContentFile* file = scene.GetAssets().files.At("labels.json");
  if (!file) return;
  const Json labels = file->ReadJson();
  for (const auto& [label, entries] : labels.Members()) {
    std::map<std::string, const GameObject*> byName;
    for (const GameObject* entry : scene.GetAssets().TemplatesWithLabel(label)) {
      // If the name is taken, emplace returns the earlier entry. The same template met twice is
      // therefore accepted, and only a different one is an error.
      if (byName.emplace(entry->name, entry).first->second != entry) {
        LogError("{}: two templates under \"{}\" are named \"{}\"", entries.Place(), label, entry->name);
      }
    }
  }
}

}  // namespace grimvale
