#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

class Assets;

/// What an animator does while it is in one state, and how it leaves it.
struct AnimatorState {
  static constexpr size_t kMostMotions = 9;

  /// A clip, and the point of the blend at which it plays alone.
  struct Motion {
    size_t clip;
    Vec2 at{0};
  };
  /// A way out: to another state of the layer, on a trigger.
  struct Transition {
    std::string trigger;
    size_t state;
  };

  std::string name;
  /// None leaves the pose to the layers below.
  std::vector<Motion> motions;
  /// The one or two parameters that blend the motions.
  std::vector<size_t> blend;
  /// The parameter that multiplies its speed.
  std::optional<size_t> speed;
  /// The state that follows once the normalised time has reached `exit`.
  std::optional<size_t> next;
  float exit = 1;
  /// The normalised length of the cross-fade into whatever follows.
  float fade = 0.1f;
  std::vector<Transition> transitions;
};

/// States of which one is current at a time. A later layer overrides the channels that its clips key.
struct AnimatorLayer {
  std::optional<size_t> FindState(std::string_view name) const;

  std::vector<AnimatorState> states;
  size_t start = 0;
  /// For each of the controller's bones, whether the layer may move it.
  std::vector<char> mask;
};

/// The clips, parameters and states of one file in content/animations, shared by every animator that uses it.
struct AnimatorController {
  /// Gives the file of another controller, or nothing.
  using FileFinder = std::function<const Json*(const std::string& name)>;

  static constexpr const char* kAssetFolder = "animations";
  static std::unique_ptr<AnimatorController> Load(Assets& assets, std::string_view name);
  /// Throws a DataError that names file and place.
  static AnimatorController Read(const Json& json, const FileFinder& findFile);

  std::optional<size_t> FindParameter(std::string_view name) const;
  const AnimationClip* FindClip(std::string_view name) const;
  /// Whether any layer has it.
  bool HasState(std::string_view name) const;

  std::vector<std::string> parameters;
  std::vector<float> defaults;
  /// The names of the objects that its clips move; "self" is the animator's own.
  std::vector<std::string> bones;
  std::vector<AnimationClip> clips;
  std::vector<AnimatorLayer> layers;
};

}  // namespace engine
