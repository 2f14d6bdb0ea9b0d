#pragma once

#include "engine/animation/LayerPlayer.h"
#include "engine/animation/Rig.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays a controller's states on the named objects below it. It is game logic as much as looks: attacks poll its state and
/// clips call operations. Unknown states, layers and parameters are ignored. Disabling it returns it to its start.
class Animator : public Component {
 public:
  static void Describe(Schema<Animator>& schema);

  /// Switches at once; the state that is current already restarts only when a normalised start time is given. Without a layer,
  /// the first that has the state plays it.
  void Play(std::string_view state, int layer = kAnyLayer, std::optional<float> startTime = {});
  /// Blends into a state over a normalised `length`. The source stays current until the end, unless it is the same state,
  /// which restarts at once.
  void CrossFade(std::string_view state, float length, int layer = kAnyLayer, float startTime = 0);
  AnimatorStateInfo CurrentState(int layer = 0) const;
  bool IsInState(std::string_view state, int layer = 0) const { return CurrentState(layer).IsName(state); }
  bool IsInTransition(int layer = 0) const;

  void SetFloat(std::string_view parameter, float value);
  float GetFloat(std::string_view parameter) const;
  /// It stays set until a state follows it or it is reset.
  void SetTrigger(const std::string& trigger);
  void ResetTrigger(std::string_view trigger) { std::erase(triggers, trigger); }

  const AnimatorController* GetController() const { return controller; }
  void SetController(const AnimatorController* value);
  /// The object that clips know by this name, such as "HandL", or nothing.
  GameObject* FindBone(std::string_view name) const;

  /// Where this frame's root motion carries the object, in the world.
  Vec3 RootPosition() const;
  Quat RootRotation() const;

  static constexpr int kAnyLayer = -1;

  /// Runs on real time, so it plays while the game is paused.
  bool unscaled = false;
  /// Multiplies the speed of every state.
  float speed = 1;
  /// Lets the `move` and `turn` of clips carry the object.
  bool applyRootMotion = false;
  /// Raised each frame under `applyRootMotion`. While anyone listens, the animator leaves the moving to them.
  Event<> OnRootMotion;

 private:
  friend struct AnimationSystem;

  void Enabled() override;
  void Disabled() override;
  void Advance(float seconds);
  void Call(const AnimationEvent& event);
  /// Sets up the layers and parameters when they are first needed, which may be before this component is enabled.
  void Prepare() const;
  void Reset();
  void PlayFromStart(const std::string& state) { Play(state, kAnyLayer, 0.f); }
  /// The layer of that number if there is one, or all for kAnyLayer.
  std::span<LayerPlayer> Layers(int layer) const;
  float* FindParameter(std::string_view name) const;

  /// The name of a file in content/animations.
  const AnimatorController* controller = nullptr;
  mutable std::vector<LayerPlayer> layers;
  mutable std::vector<float> parameters;
  std::vector<std::string> triggers;
  Rig rig;
  AnimationOutput output;
  ListSlot slot;
};

}  // namespace engine
