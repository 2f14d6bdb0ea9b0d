/*
 * Loads named assets at first use and answers later requests from a cache. Find, Get and Shared go
 * through Cached, which keeps ownership in `owned`, a plain pointer per type and name in `cache`,
 * and the text of a load error in `failures`, from which FailureOf draws what Get and Shared
 * throw. Settings read from JSON come through ReadSettings and ReadExtended. Templates are left to
 * a TemplateLibrary, itself a helper in the same cache.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/TemplateLibrary.h"
#include "engine/core/Log.h"
#include "engine/scene/Layer.h"

namespace engine {

Assets::Assets(const std::vector<std::string>& roots) {
  for (const std::string& root : roots) files.AddRoot(root);
  if (files.At("layers.json")) Guarded("layers", [&] { DeclareLayers(); });
}

void Assets::DeclareLayers() const {
  const ContentFile* file = files.At("layers.json");
  if (!file) throw DataError("the content has no layers.json");
  const Json layers = file->ReadJson();
  for (const Json& name : layers.At("layers").Items()) Layer::Named(name.AsString());
}

// What an asset loaded during its own load was added before it, so taking from the back destroys
// the user first. A vector's own destructor promises no such order.
Assets::~Assets() {
  // An asset may point to those that were loaded for it.
  while (!owned.empty()) owned.pop_back();
}

// A null result stays cached, so a missing or broken asset is neither searched for nor logged
// again. `loaded` and `entry` are held while `load` may come back here and insert more, so both
// maps must keep their elements in place as they grow.
void* Assets::Cached(const std::type_info& kind, std::string_view name, Loader load) {
  StringMap<void*>& loaded = cache[kind];
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  // The empty entry ends a chain of assets that leads back to this one.
  void*& entry = loaded[std::string(name)];
  try {
    if (std::shared_ptr<void> asset = load(*this, name)) entry = owned.emplace_back(std::move(asset)).get();
  } catch (const DataError& error) {
    LogError("{}", error.what());
    failures[kind].insert_or_assign(std::string(name), error.what());
  } catch (...) {
    // Not a fault of the content: the next call tries again.
    loaded.erase(loaded.find(name));
    throw;
  }
  return entry;
}

std::string Assets::FailureOf(const std::type_info& kind, std::string_view name, const char* folder) const {
  if (const auto ofKind = failures.find(kind); ofKind != failures.end()) {
    if (const auto failure = ofKind->second.find(name); failure != ofKind->second.end()) return failure->second;
  }
  // A helper is missing only while it is being made, by something that it made in turn.
  return folder ? fmt::format("there is no \"{}\" among the {}", name, folder) : "a helper of the assets needs itself";
}

GameObject* Assets::FindTemplate(std::string_view name) { return Shared<TemplateLibrary>().Find(name); }

std::vector<GameObject*> Assets::TemplatesWithLabel(std::string_view label) {
  std::vector<GameObject*> templates;
  const ContentFile* file = files.At("labels.json");
  const Json labels = file ? file->ReadJson() : Json();
  if (!labels.Find(label)) return templates;
  for (const Json& entry : labels.At(label).Items()) {
    const size_t before = templates.size();
    templates.push_back(FindTemplate(entry.AsString()));
    for (const ContentFile* inside : files.Under("templates/" + entry.AsString()))
      templates.push_back(FindTemplate(inside->name));
    // An entry may be a template, a folder or both, so a null from either lookup is normal. Each
    // round ends without nulls, which makes `before` a true count: an entry that adds none is
    // reported.
    std::erase(templates, nullptr);
    if (templates.size() == before) LogError("{}: \"{}\" is no template or folder of templates", entry.Place(), entry.AsString());
  }
  return templates;
}

std::optional<Json> Assets::ReadExtended(std::string_view folder, std::string_view name) {
  constexpr size_t kLongestChain = 16;
  std::vector<Json> chain;
  for (const ContentFile* file = files.Find(folder, name, ".json"); file;) {
    const Json* base = chain.emplace_back(file->ReadJson()).Find("extends");
    if (!base) break;
    file = files.Find(folder, base->AsString(), ".json");
    if (!file) base->Fail(fmt::format("there is no \"{}\" to extend", base->AsString()));
    // `base` points into the last element of `chain`, so it must not be used after the next
    // emplace_back. A seventeenth file that still extends another is taken for a cycle.
    if (chain.size() > kLongestChain) base->Fail("it extends itself");
  }
  if (chain.empty()) return std::nullopt;
  Json merged = std::move(chain.back());
  // The chain runs from the wanted file to its furthest base. For C extends B extends A, `merged`
  // starts as A, then takes B and last C, so the nearest file wins.
  for (size_t i = chain.size() - 1; i-- > 0;) MergeJson(merged, chain[i]);
  if (merged.IsObject()) merged.Erase("extends");
  return merged;
}

bool Assets::ReadSettings(std::string_view folder, std::string_view name, const ClassInfo& info, void* settings) {
  const std::optional<Json> json = ReadExtended(folder, name);
  if (!json) return false;
  Reader reader{.assets = this};
  // Problems that the reader collects are logged and the settings still count as loaded; a
  // DataError goes on to Cached.
  info.Read(settings, *json, reader);
  reader.LogProblems();
  return true;
}

void MergeJson(Json& base, const Json& changes) {
  if (!base.IsObject() || !changes.IsObject()) {
    base = changes;
    return;
  }
  // {a: 1, b: {c: 2}} changed by {a: null, b: {d: 3}} gives {b: {c: 2, d: 3}}.
  for (const auto& [key, value] : changes.Members()) {
    if (value.IsNull()) {
      base.Erase(key);
    } else if (Json* existing = base.Find(key)) {
      MergeJson(*existing, value);
    } else {
      base.Set(key, value);
    }
  }
}

}  // namespace engine
