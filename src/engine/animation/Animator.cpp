/*
 * Runs a controller's layers for one object and turns their result into a pose, root motion and
 * operation calls. AnimationSystem calls Advance on each listed animator in the scene's Animators
 * phase. Layers and parameters are built by Prepare on first use, so states and parameters can be
 * set before the component is enabled; disabling it or changing the controller discards them.
 * Within Advance the layers share one pose, one trigger list and one output.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace engine {

REGISTER_CLASS(Animator);

/// Advances a scene's enabled animators.
struct AnimationSystem : Tracked {
  explicit AnimationSystem(Scene& scene) {
    // Holds the scene's time by reference, so each run reads the deltas of that moment.
    scene.On(Phase::Animators).Subscribe(this, [this, &time = scene.time] {
      animators.ForEach([&](Animator& animator) { animator.Advance(animator.unscaled ? time.unscaledDelta : time.delta); });
    });
  }

  ActiveList<Animator> animators;
};

void Animator::Describe(Schema<Animator>& schema) {
  schema.Field("controller", &Animator::controller);
  schema.Field("unscaled", &Animator::unscaled);
  schema.Field("speed", &Animator::speed);
  schema.Field("applyRootMotion", &Animator::applyRootMotion);
  // Bound to PlayFromStart, so that naming the current state restarts it; Play without a start
  // time would let it run on.
  schema.Operation("Play", &Animator::PlayFromStart);
  schema.Operation("SetTrigger", &Animator::SetTrigger);
}

void Animator::Prepare() const {
  // Filled layers are the sign that this has been done.
  if (!layers.empty() || !controller) return;
  // A LayerPlayer keeps pointers to the controller and its layer, so both must stay in place while
  // it exists.
  for (const AnimatorLayer& layer : controller->layers) layers.emplace_back(*controller, layer);
  parameters = controller->defaults;
}

void Animator::Reset() {
  // Empty layers make the next Prepare build new players and put the parameters back to their
  // defaults.
  layers.clear();
  triggers.clear();
  rig.Release();
}

void Animator::SetController(const AnimatorController* value) {
  // The players point into the old controller, so they go before it is replaced.
  Reset();
  controller = value;
}

void Animator::Enabled() { GetScene().Get<AnimationSystem>().animators.Add(*this, slot); }

void Animator::Disabled() {
  GetScene().Get<AnimationSystem>().animators.Remove(slot);
  Reset();
}

std::span<LayerPlayer> Animator::Layers(int layer) const {
  Prepare();
  if (layer == kAnyLayer) return layers;
  // A number out of range gives an empty span, on which the callers' loops do nothing.
  return layer >= 0 && layer < std::ssize(layers) ? std::span(layers).subspan(static_cast<size_t>(layer), 1)
                                                  : std::span<LayerPlayer>();
}

void Animator::Play(std::string_view state, int layer, std::optional<float> startTime) {
  for (LayerPlayer& player : Layers(layer)) {
    if (player.Play(state, startTime)) return;
  }
}

void Animator::CrossFade(std::string_view state, float length, int layer, float startTime) {
  for (LayerPlayer& player : Layers(layer)) {
    if (player.CrossFade(state, length, startTime)) return;
  }
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
  const auto players = Layers(layer);
  return players.empty() ? AnimatorStateInfo{} : players[0].Current();
}

bool Animator::IsInTransition(int layer) const { return std::ranges::any_of(Layers(layer), &LayerPlayer::IsInTransition); }

float* Animator::FindParameter(std::string_view name) const {
  Prepare();
  const std::optional<size_t> index = controller ? controller->FindParameter(name) : std::nullopt;
  return index ? &parameters[*index] : nullptr;
}

void Animator::SetFloat(std::string_view parameter, float value) {
  // An infinity or NaN would spread into blend weights and playback times.
  if (float* stored = FindParameter(parameter); stored && std::isfinite(value)) *stored = value;
}

float Animator::GetFloat(std::string_view parameter) const {
  const float* stored = FindParameter(parameter);
  return stored ? *stored : 0.f;
}

void Animator::SetTrigger(const std::string& trigger) {
  // Removing it first keeps each trigger in the list at most once, however often it is set.
  ResetTrigger(trigger);
  triggers.emplace_back(trigger);
}

GameObject* Animator::FindBone(std::string_view name) const { return Rig::Find(Object(), name); }

Vec3 Animator::RootPosition() const { return Object().Position() + Object().Rotation() * output.move; }
Quat Animator::RootRotation() const { return Object().Rotation() * Yaw(output.turn); }

void Animator::Call(const AnimationEvent& event) {
  GameObject* hearer = event.child.empty() ? &Object() : FindBone(event.child);
  if (hearer && !CallOperation(*hearer, event.operation)) {
    LogError("{}: nothing on \"{}\" has the operation \"{}\"", event.place, hearer->PathName(), event.operation);
  }
}

void Animator::Advance(float seconds) {
  if (!controller) return;
  static std::vector<float> pose;
  // All zeros is the rest pose, since channels are differences from rest. The buffer is shared by
  // all animators and refilled for each.
  pose.assign(controller->bones.size() * kChannelsPerBone, 0.f);
  output.events.clear();
  output.move = Vec3(0);
  output.turn = 0;
  for (LayerPlayer& player : Layers(kAnyLayer)) {
    // A negative speed counts as a standstill. Layers run in order, and a trigger that one follows
    // is gone for those after it.
    player.Advance(seconds * std::max(speed, 0.f), parameters, triggers, output);
    player.Pose(pose);
  }
  rig.Apply(Object(), *controller, pose);

  if (applyRootMotion && OnRootMotion.ListenerCount() > 0) {
    OnRootMotion.Raise();
  } else if (applyRootMotion) {
    // The position goes first, because RootPosition turns the move by the object's present
    // rotation; after the turn it would point elsewhere.
    Object().SetPosition(RootPosition());
    Object().SetRotation(RootRotation());
  }
  for (const AnimationEvent* event : output.events) {
    // Checked before each call, since an earlier operation may have disabled this animator; the
    // remaining events are then dropped.
    if (slot.IsListed()) Guarded(event->place, [&] { Call(*event); });
  }
}

}  // namespace engine
