/*
 * Finds a template by name, flattens its JSON and has a TemplateBuilder turn it into objects.
 * Flattened and Overlay call each other to work in each "extends", at the top or in a child, and
 * OverlayChild leads changes down to the child they name. Results are cached per file, so
 * different names for one file give the same object, and the flattened JSON outlives the builder
 * that points into it.
 */
#include "engine/assets/TemplateLibrary.h"

#include "engine/assets/Assets.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

constexpr int kCopyAllowance = 500'000;

int CountValues(const Json& json) {
  int count = 1;
  if (json.IsObject()) {
    for (const auto& member : json.Members()) count += CountValues(member.value);
  }
  // An array counts as one value, whatever it holds. {a: 1, b: {c: 2}} counts 4: two objects and
  // two numbers.
  return count;
}

/// Renames an inherited component in place, so that a subclass takes over its fields and its position.
void Replace(Json& object, const Json& inherited, const std::string& key) {
  for (auto& member : object.Members()) {
    if (member.name != inherited.AsString()) continue;
    member.name = key;
    return;
  }
  inherited.Fail(fmt::format("there is no component \"{}\" to replace", inherited.AsString()));
}

}  // namespace

GameObject* TemplateLibrary::Find(std::string_view name) {
  if (const auto known = byName.find(name); known != byName.end()) return known->second;
  const ContentFile* file = assets.files.Find("templates", name, ".json");
  if (!file) return nullptr;
  // The entry starts as null and stays so if the structure is broken, so a failed build is not
  // tried again. A std::map keeps `entry` valid while nested calls add other templates.
  const auto [entry, isNew] = built.try_emplace(file);
  if (isNew) {
    TemplateBuilder builder(assets);
    try {
      copyAllowance = kCopyAllowance;
      // It is known before its fields are read, so that templates can refer to each other.
      entry->second = builder.BuildTree(file->Stem(), Flattened(*file));
      builder.ReadFields();
    } catch (const DataError& error) {
      LogError("{}", error.what());
    }
    for (const std::string& problem : builder.Problems()) {
      // A problem may lie in a file that this one extends; then the message also names the
      // template being built.
      problem.starts_with(file->path) ? LogError("{}", problem) : LogError("{}, as part of {}", problem, file->path);
    }
  }
  if (entry->second) byName.emplace(name, entry->second.get());
  return entry->second.get();
}

const Json& TemplateLibrary::Flattened(const ContentFile& file) {
  // The entry is empty until Overlay succeeds. A file that reaches itself through "extends" finds
  // it empty and throws below, and so does a later use of a broken one.
  const auto [entry, isNew] = flattened.try_emplace(&file);
  if (isNew) {
    Json object;
    Overlay(object, file.ReadJson());
    entry->second = std::move(object);
  }
  if (!entry->second) throw DataError(file.path + ": cannot be extended, because it is broken or contains itself");
  return *entry->second;
}

void TemplateLibrary::Overlay(Json& object, const Json& changes) {
  if (const Json* base = changes.Find("extends")) {
    const ContentFile* file = assets.files.Find("templates", base->AsString(), ".json");
    if (!file) base->Fail(fmt::format("there is no template \"{}\" to extend", base->AsString()));
    // This is a copy, so changes leave the base as it was. It also discards whatever an inherited
    // child held before.
    object = Flattened(*file);
    object.Erase("abstract");
    // Each copy is charged to the template being loaded: three children that extend a template of
    // 100 values use up 300.
    if ((copyAllowance -= CountValues(object)) < 0) base->Fail("the template is too large");
  }
  if (object.IsNull()) object = Json(Json::Object());
  for (const auto& [key, value] : changes.Members()) {
    if (key == "extends") continue;
    if (value.IsNull()) {
      // Removal is strict at this level, whereas MergeJson does not check that a member exists.
      if (!object.Find(key)) value.Fail(fmt::format("there is no \"{}\" to remove", key));
      object.Erase(key);
    } else if (key == "children") {
      for (const auto& [path, child] : value.Members()) OverlayChild(object, path, child);
    } else {
      if (const Json* inherited = value.Find("replaces")) Replace(object, *inherited, key);
      // After a Replace, this finds the inherited fields under the new key, and the changes merge
      // over them.
      Json* existing = object.Find(key);
      Json& merged = existing ? *existing : object.Set(key, {});
      MergeJson(merged, value);
      if (merged.IsObject()) merged.Erase("replaces");
    }
  }
}

void TemplateLibrary::OverlayChild(Json& object, std::string_view path, const Json& changes) {
  Json& children = object.Find("children") ? *object.Find("children") : object.Set("children", Json(Json::Object()));
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  Json* child = children.Find(name);
  // Only the last part of a path may name a new child. For "Body/Arm", "Body" must exist, while
  // "Arm" may be added but not removed if absent.
  if (!child && (slash != std::string_view::npos || changes.IsNull())) {
    changes.Fail(fmt::format("there is no child \"{}\" to change", name));
  }
  if (slash != std::string_view::npos) {
    OverlayChild(*child, path.substr(slash + 1), changes);
  } else if (changes.IsNull()) {
    children.Erase(name);
  } else {
    Overlay(child ? *child : children.Set(name, {}), changes);
  }
}

}  // namespace engine
