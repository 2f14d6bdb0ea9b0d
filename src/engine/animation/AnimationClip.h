#pragma once

#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"

namespace engine {

class Json;

/// A pose holds this many numbers for each bone, all of them differences from the bone's rest: three each of position, Euler
/// angles and scale.
constexpr size_t kChannelsPerBone = 9, kPositionChannel = 0, kRotationChannel = 3, kScaleChannel = 6;

/// One number of a pose over a clip's length.
struct AnimationTrack {
  struct Key {
    /// From 0 to 1.
    float time;
    float value;
    /// How the value arrives here from the key before.
    Ease ease;
  };

  float Sample(float time) const;

  /// An index into a pose.
  size_t channel;
  std::vector<Key> keys;
};

/// An operation that a clip calls when playback passes a point.
struct AnimationEvent {
  /// From 0 to 1.
  float time;
  /// The descendant that hears it; empty for the animator's own object and its parents.
  std::string child;
  std::string operation;
  /// Where it was written.
  std::string place;
};

/// Keyed motion of named child objects, and the events along it.
struct AnimationClip {
  /// Bones that `bones` lacks are appended to it. Throws a DataError.
  static AnimationClip Read(std::string name, const Json& json, std::vector<std::string>& bones);

  /// Where a normalised time, which keeps growing, falls in the clip.
  float Phase(float normalizedTime) const { return loop ? normalizedTime - std::floor(normalizedTime) : Clamp01(normalizedTime); }

  std::string name;
  /// In seconds.
  float length = 1;
  bool loop = false;
  /// Root motion: how far one pass carries the figure in its own space, and by how many degrees it turns it.
  Vec3 move{0};
  float turn = 0;
  std::vector<AnimationTrack> tracks;
  /// In order of time.
  std::vector<AnimationEvent> events;
};

}  // namespace engine
