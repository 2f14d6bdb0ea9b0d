#pragma once

#include <functional>
#include <memory>
#include <typeindex>

#include "engine/assets/ContentFiles.h"
#include "engine/scene/fields/ClassInfo.h"

namespace engine {

template <class T>
const ClassInfo& ClassOf();

/// A kind of asset names its content folder in `static constexpr const char* kAssetFolder`. It either has
/// `static std::unique_ptr<T> Load(Assets&, std::string_view name)`, which gives null for an unknown name and throws a DataError
/// for a broken one, or it is a described class, read from the JSON file of that name (which may say "extends").
template <class T>
concept AssetType = requires { T::kAssetFolder; };

/// Loads content at first use and keeps it for its own whole life. A missing asset gives nothing, silently; a broken one logs an
/// error that names file and place, once, and is then as good as missing.
class Assets {
 public:
  /// Indexes those folders; later ones take precedence.
  explicit Assets(const std::vector<std::string>& roots = {});
  ~Assets();
  Assets(const Assets&) = delete;

  template <AssetType T>
  const T* Find(std::string_view name) {
    return static_cast<const T*>(Cached(typeid(T), name, [](Assets& assets, std::string_view wanted) -> std::shared_ptr<void> {
      if constexpr (requires { T::Load(assets, wanted); }) {
        return T::Load(assets, wanted);
      } else {
        auto settings = std::make_shared<T>();
        return assets.ReadSettings(T::kAssetFolder, wanted, ClassOf<T>(), settings.get()) ? settings : nullptr;
      }
    }));
  }

  /// An asset that the caller cannot do without. Throws a DataError that names it when it is missing, or the error that it
  /// failed with when it is broken.
  template <AssetType T>
  const T& Get(std::string_view name) {
    if (const T* asset = Find<T>(name)) return *asset;
    throw DataError(FailureOf(typeid(T), name, T::kAssetFolder));
  }

  /// The root object of a template: readable, and the original for Scene::Instantiate.
  GameObject* FindTemplate(std::string_view name);
  /// The templates that labels.json lists under a label, by name or by folder.
  std::vector<GameObject*> TemplatesWithLabel(std::string_view label);

  /// The store's one helper of that class (an atlas, a table of texts), made at first use from an `Assets&`. A helper whose
  /// content is broken throws its DataError again at every call, so that no caller holds a helper that is not there.
  template <class T>
  T& Shared() {
    void* helper = Cached(typeid(T*), "",
                          [](Assets& assets, std::string_view) -> std::shared_ptr<void> { return std::make_shared<T>(assets); });
    if (!helper) throw DataError(FailureOf(typeid(T*), "", nullptr));
    return *static_cast<T*>(helper);
  }

  /// Takes over an asset that has no name.
  template <class T>
  T& Keep(std::unique_ptr<T> asset) {
    return *static_cast<T*>(owned.emplace_back(std::move(asset)).get());
  }

  /// Declares the layers that layers.json names. Throws a DataError when it is missing or broken.
  void DeclareLayers() const;

  /// A JSON file laid over the one that its "extends" names, with MergeJson. Nothing when there is no such file.
  std::optional<Json> ReadExtended(std::string_view folder, std::string_view name);

  ContentFiles files;

 private:
  using Loader = std::shared_ptr<void> (*)(Assets&, std::string_view);

  void* Cached(const std::type_info& kind, std::string_view name, Loader load);
  bool ReadSettings(std::string_view folder, std::string_view name, const ClassInfo& info, void* settings);
  /// The error that the asset failed to load with, or else why there is none.
  std::string FailureOf(const std::type_info& kind, std::string_view name, const char* folder) const;

  std::unordered_map<std::type_index, StringMap<void*>> cache;
  std::unordered_map<std::type_index, StringMap<std::string>> failures;
  std::vector<std::shared_ptr<void>> owned;
};

/// Lays one value over another: objects merge member by member, null removes a member, anything else replaces.
void MergeJson(Json& base, const Json& changes);

}  // namespace engine
