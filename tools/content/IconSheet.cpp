/*
 * Rasterizes the matching sprites of the library into one bitmap, eight to a row.
 */
#include "content/ContentCheck.h"
#include "engine/assets/Assets.h"
#include "engine/render/sprites/SpriteLibrary.h"
#include "engine/scene/Scene.h"

namespace grimvale {

/// The sprites whose names start with one of the given texts, such as "RuneIcons/".
CONTACT_SHEET(icons) {
  constexpr int kColumns = 8, kCell = 136, kMargin = 4;
  SpriteLibrary& library = scene.GetAssets().Shared<SpriteLibrary>();
  std::vector<std::string> shown = library.Names();
  std::erase_if(shown, [&](const std::string& name) {
    return !names.empty() && std::ranges::none_of(names, [&](const std::string& start) { return name.starts_with(start); });
  });
  const int count = static_cast<int>(shown.size());
  // Rounds up to whole rows: 9 sprites make 2, a sheet of 1088 x 272. With none, one blank row
  // keeps the height above zero.
  Bitmap sheet({kColumns * kCell, std::max(1, (count + kColumns - 1) / kColumns) * kCell}, Texel::From(Color::Hex(0x261E46)));
  for (int i = 0; i < count; i++) {
    const Sprite& sprite = *library.Find(shown[i]);
    // Fits the longer side into the 128 pixels between the margins, so a sprite of 64 x 32 gets a
    // density of 2.
    const float density = (kCell - 2 * kMargin) / std::max(sprite.Size().x, sprite.Size().y);
    sheet.Blend(sprite.Rasterize(density), Int2(i % kColumns, i / kColumns) * kCell + kMargin);
  }
  return sheet;
}

}  // namespace grimvale
