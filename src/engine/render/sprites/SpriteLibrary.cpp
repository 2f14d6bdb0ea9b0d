/*
 * Finds sprites by name and makes them on demand. The constructor gathers definitions from the
 * folder, SVG files first and JSON lists second. Find returns a sprite already made, or has Make
 * build one from a plate or rim name or from its definition. Pixels come later still, when a
 * sprite's source is called. An icon's source refers back to the library and its definition, so
 * both must stay in place as long as the sprite is used.
 */
#include "engine/render/sprites/SpriteLibrary.h"

#include <fmt/format.h>

#include <set>

#include "engine/render/models/Portrait.h"
#include "engine/render/sprites/Icon.h"
#include "engine/render/sprites/Plate.h"
#include "engine/render/sprites/Svg.h"

namespace engine {
namespace {

std::optional<CellShape> ShapeAfter(std::string_view prefix, std::string_view name) {
  return name.starts_with(prefix) ? CellShape::Parse(name.substr(prefix.size())) : std::nullopt;
}

}  // namespace

SpriteLibrary::SpriteLibrary(Path folder, Path glyphFile) : folder(std::move(folder)), glyphs(std::move(glyphFile)) {
  std::set<Path> lists;
  // With an error code, a missing folder gives an empty walk and not an exception.
  std::error_code noFolder;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(this->folder, noFolder)) {
    const Path& file = entry.path();
    // The name is the path inside the folder without its extension: "ui/button.svg" becomes
    // "ui/button".
    if (file.extension() == ".svg") definitions[file.lexically_relative(this->folder).replace_extension()] = Json();
    if (file.extension() == ".json") lists.insert(file);
  }
  // The set gives the lists a fixed order, which directory walks do not promise, so a name defined
  // twice is reported at the same place each time.
  for (const Path& file : lists) Declare(file);
}

void SpriteLibrary::Declare(const Path& file) {
  Json list = Json::Parse(ReadFile(file).value_or(""), file.lexically_relative(folder.parent_path()).string());
  for (auto& [name, definition] : list.Members()) {
    if (!definition.IsString() && !definition.IsObject()) definition.Fail("expected an icon, or the name of another sprite");
    if (definitions.contains(name))
      definition.Fail(fmt::format("the sprite \"{}\" is already defined at {}", name, PlaceOf(name)));
    definitions.emplace(name, std::move(definition));
  }
}

const Sprite* SpriteLibrary::Find(std::string_view name) {
  const auto made = sprites.find(name);
  return made != sprites.end() ? &made->second : Make(std::string(name));
}

const Sprite& SpriteLibrary::Add(Sprite sprite) {
  // A copy, because Name refers into the sprite that the next line moves from.
  const std::string name = sprite.Name();
  return sprites.try_emplace(name, std::move(sprite)).first->second;
}

std::vector<std::string> SpriteLibrary::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, definition] : definitions) names.push_back(name);
  std::ranges::sort(names);
  return names;
}

const Sprite* SpriteLibrary::Make(const std::string& name) {
  // Plate and rim names are tried before the definitions. A name whose rest is not a shape goes on
  // to them.
  if (const std::optional<CellShape> shape = ShapeAfter(CellShape::kPlatePrefix, name)) {
    return &Add({name, shape->NativeSize(), [shape](Int2 size) { return PaintPlate(*shape, size); }});
  }
  if (const std::optional<CellShape> shape = ShapeAfter(CellShape::kRimPrefix, name)) {
    return &Add({name, shape->NativeSize(), [shape](Int2 size) { return PaintRim(*shape, size); }});
  }

  const auto found = definitions.find(name);
  if (found == definitions.end()) return nullptr;
  const Json& definition = found->second;
  if (definition.IsNull()) return &Add(SvgSprite(name, ReadFile(folder / (name + ".svg")).value_or(""), PlaceOf(name)));
  // An alias is not stored as a sprite: it shares the original, whose own name it keeps.
  if (definition.IsString()) return FindOriginal(definition);
  // Without assets, such a definition goes on to Icon::Read, which accepts no "model".
  if (assets && definition.Find("model")) return &Add(Portrait::Read(definition, *assets).ToSprite(name));

  const Icon icon = Icon::Read(definition);
  // The glyph is looked up only when pixels are wanted, so a wrong glyph name does not show in
  // Find.
  return &Add({name, icon.NativeSize(), [this, icon, &definition](Int2 size) {
                 const std::optional<std::string> path = glyphs.Find(icon.glyph);
                 if (!path) definition.Fail(fmt::format("there is no glyph \"{}\"", icon.glyph));
                 return icon.Paint(*path, size);
               }});
}

const Sprite* SpriteLibrary::FindOriginal(const Json& alias) {
  const Json* link = &alias;
  // A chain without a repeat cannot have more links than there are definitions. With a and b
  // naming each other, three steps pass and the circle is reported.
  for (size_t steps = 0; steps <= definitions.size(); steps++) {
    const auto next = definitions.find(link->AsString());
    if (next != definitions.end() && next->second.IsString()) {
      // Links are followed here and not through Find, which would call back into this method and
      // never end on a circle.
      link = &next->second;
    } else if (const Sprite* original = Find(link->AsString())) {
      return original;
    } else {
      // Reported at the last link, the one that holds the wrong name.
      link->Fail(fmt::format("there is no sprite \"{}\"", link->AsString()));
    }
  }
  alias.Fail("these names lead round in a circle");
}

std::string SpriteLibrary::PlaceOf(const std::string& name) const {
  const Json& definition = definitions.at(name);
  // For example "sprites/ui/button.svg", since an SVG file has no JSON place to name.
  return definition.IsNull() ? (folder.filename() / (name + ".svg")).string() : definition.Place();
}

}  // namespace engine
