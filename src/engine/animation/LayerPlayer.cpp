/*
 * Plays one layer through a `current` playhead and, during a fade, an `other` one. Advance follows
 * transitions, moves the playheads, collects root motion and events, and ends a finished fade;
 * Pose then mixes the result over what the layers below left. For a Requested or Exit fade `other`
 * is the state being entered, but for a Restart it is the old run of the same state, fading out.
 * ShareOfOther hides that difference and weighs both motion and pose.
 */
#include "engine/animation/LayerPlayer.h"

namespace engine {
namespace {

/// The game switches blend parameters abruptly; the weights take this long to follow.
constexpr float kBlendSeconds = 0.1f;

/// A motion's unnormalised weight: 1 at its own point, falling to 0 toward each of the others.
float Influence(const AnimatorState& state, const AnimatorState::Motion& motion, Vec2 point) {
  float influence = 1;
  for (const AnimatorState::Motion& rival : state.motions) {
    const Vec2 toRival = rival.at - motion.at;
    const float reach = glm::dot(toRival, toRival);
    // With motions at 0 and 1, the point 0.25 gives them 0.75 and 0.25. A reach of zero is the
    // motion itself or one at the same point, and is skipped to avoid dividing by it.
    if (reach > 0.f) influence = std::min(influence, 1.f - glm::dot(point - motion.at, toRival) / reach);
  }
  return Clamp01(influence);
}

void CollectEvents(const AnimationClip& clip, float from, float to, bool fromIncluded, AnimationOutput& output) {
  if (clip.events.empty()) return;
  constexpr int kMostPasses = 8;
  const int firstPass = clip.loop ? FloorToInt(from) : 0;
  // Going from 1.75 to 2.25 starts in pass 1 and takes in one more, so an event at 0.1 is tried at
  // 1.1 and 2.1 and heard at 2.1. The cap limits the work when a step spans very many passes.
  const int morePasses = clip.loop ? std::min(FloorToInt(to - std::floor(from)), kMostPasses) : 0;
  for (int i = 0; i <= morePasses; i++) {
    for (const AnimationEvent& event : clip.events) {
      const float time = static_cast<float>(firstPass) + static_cast<float>(i) + event.time;
      // The start is left out and the end included, so an event on the border of two frames is
      // heard once. A fresh playhead includes its start, or an event there would be missed.
      if ((time > from || (fromIncluded && time == from)) && time <= to) output.events.push_back(&event);
    }
  }
}

}  // namespace

LayerPlayer::LayerPlayer(const AnimatorController& controller, const AnimatorLayer& layer)
    : controller(&controller), layer(&layer), current(Begin(layer.start, 0)) {}

LayerPlayer::Playhead LayerPlayer::Begin(size_t index, float time) const {
  const AnimatorState& state = layer->states[index];
  // A state without clips counts as one second long, which keeps the division in Advance valid. A
  // blend starts with its first clip's length until Blend works out the mixed one.
  return {&state, time, state.motions.empty() ? 1.f : controller->clips[state.motions[0].clip].length};
}

bool LayerPlayer::Play(std::string_view name, std::optional<float> startTime) {
  const std::optional<size_t> state = layer->FindState(name);
  if (!state) return false;
  if (startTime || name != current.state->name) {
    current = Begin(*state, startTime.value_or(0.f));
    // Otherwise the end of the state just left would send the new one on to its `next`.
    endSeen = false;
    other.reset();
  } else if (fade == Fade::Requested) {
    // Asking for the current state calls off a requested fade away from it, but lets a fade from a
    // transition go on.
    other.reset();
  }
  return true;
}

bool LayerPlayer::CrossFade(std::string_view name, float length, float startTime) {
  const std::optional<size_t> state = layer->FindState(name);
  if (state) BeginFade(*state, length, startTime, Fade::Requested);
  return state.has_value();
}

void LayerPlayer::BeginFade(size_t state, float length, float startTime, Fade kind) {
  other = Begin(state, startTime);
  fade = kind;
  // Measured on the shorter state, so that leaving a slow idle cannot swallow a quick attack.
  fadeSeconds = length * std::min(current.length, other->length);
  fadeElapsed = 0;
  // A state that fades into itself becomes current at its new start at once, and its old run is
  // what fades out.
  if (other->state != current.state) return;
  std::swap(current, *other);
  fade = Fade::Restart;
  endSeen = false;
}

void LayerPlayer::FollowTransitions(std::vector<std::string>& triggers) {
  // During a fade into another state triggers stay in the list and wait. A restart does not block
  // them, as its target is already current.
  if (other && fade != Fade::Restart) return;
  const AnimatorState& state = *current.state;
  for (const AnimatorState::Transition& transition : state.transitions) {
    if (std::erase(triggers, transition.trigger) > 0) return BeginFade(transition.state, state.fade, 0, Fade::Exit);
  }
  if (endSeen && state.next) BeginFade(*state.next, state.fade, 0, Fade::Exit);
}

void LayerPlayer::Advance(float seconds, Parameters parameters, std::vector<std::string>& triggers, AnimationOutput& output) {
  FollowTransitions(triggers);
  const float share = ShareOfOther();
  const float speed = Advance(current, seconds, parameters, 1.f - share, true, output);
  if (other) {
    const float otherSpeed = Advance(*other, seconds, parameters, share, fade != Fade::Restart, output);
    // The fade keeps pace with the faster state but is not slower than real time: at speed 2, 0.01
    // seconds count as 0.02.
    fadeElapsed += seconds * std::max({1.f, speed, otherSpeed});
    if (fadeElapsed >= fadeSeconds) {
      if (fade != Fade::Restart) current = *other;
      other.reset();
    }
  }
  // Taken after a fade may have changed `current`; FollowTransitions acts on it in the next frame.
  endSeen = current.time >= current.state->exit;
}

void LayerPlayer::Blend(Playhead& head, float seconds, Parameters parameters) const {
  const AnimatorState& state = *head.state;
  const Vec2 point{parameters[state.blend[0]], state.blend.size() > 1 ? parameters[state.blend[1]] : 0.f};
  decltype(head.weights) wanted;
  float total = 0;
  for (size_t i = 0; i < state.motions.size(); i++) total += wanted[i] = Influence(state, state.motions[i], point);
  if (!(total > 0.f)) return;

  float farthest = 0;
  for (size_t i = 0; i < state.motions.size(); i++)
    farthest = std::max(farthest, std::abs((wanted[i] /= total) - head.weights[i]));
  const float step = seconds / kBlendSeconds;
  head.length = 0;
  for (size_t i = 0; i < state.motions.size(); i++) {
    // All weights go the same fraction of their way, so they arrive together and their sum is
    // kept. From {1, 0} to {0, 1}, 0.02 seconds make a step of 0.2 and give {0.8, 0.2}. If nothing
    // has to move, the first branch avoids dividing by zero.
    head.weights[i] = head.fresh || step >= farthest ? wanted[i] : Lerp(head.weights[i], wanted[i], step / farthest);
    // Clips of 1 and 0.5 seconds weighted 0.8 and 0.2 give 0.9 seconds, so both run in step on one
    // normalised time.
    head.length += head.weights[i] * controller->clips[state.motions[i].clip].length;
  }
}

float LayerPlayer::Advance(Playhead& head, float seconds, Parameters parameters, float share, bool heard,
                           AnimationOutput& output) const {
  const AnimatorState& state = *head.state;
  if (!state.blend.empty()) Blend(head, seconds, parameters);
  const float speed = state.speed ? std::max(0.f, parameters[*state.speed]) : 1.f;
  const float before = head.time;
  head.time += seconds * speed / head.length;

  // Only the heaviest motion's events are heard, so blended clips with similar events do not
  // double them.
  const size_t heaviest = static_cast<size_t>(std::ranges::max_element(head.weights) - head.weights.begin());
  for (size_t i = 0; i < state.motions.size(); i++) {
    if (head.weights[i] == 0.f) continue;
    const AnimationClip& clip = controller->clips[state.motions[i].clip];
    // From 0.9 to 1.2 a looping clip moves by 0.3 passes, one that does not loop by 0.1, as it
    // stops at its end.
    const float passes = share * head.weights[i] * (clip.loop ? head.time - before : Clamp01(head.time) - Clamp01(before));
    output.move += clip.move * passes;
    output.turn += clip.turn * passes;
    if (heard && i == heaviest) CollectEvents(clip, before, head.time, head.fresh, output);
  }
  // Cleared last, because Blend and CollectEvents both ask for it.
  head.fresh = false;
  return speed;
}

float LayerPlayer::ShareOfOther() const {
  if (!other) return 0;
  const float progress = fadeSeconds > 0.f ? Clamp01(fadeElapsed / fadeSeconds) : 1.f;
  return fade == Fade::Restart ? 1.f - progress : progress;
}

void LayerPlayer::Pose(std::vector<float>& pose) const {
  if (!other) return Pose(current, pose);
  static std::vector<float> otherPose;
  // Copied before `current` is posed, so that both states start from the layers below.
  otherPose = pose;
  Pose(current, pose);
  Pose(*other, otherPose);
  const float share = ShareOfOther();
  for (size_t i = 0; i < pose.size(); i++) {
    // Channels 3 to 5 of each nine are angles. 350 and 10 degrees lie 20 apart, but subtraction
    // would give 340.
    const bool isAngle = i % kChannelsPerBone / 3 == kRotationChannel / 3;
    pose[i] += share * (isAngle ? DeltaAngle(pose[i], otherPose[i]) : otherPose[i] - pose[i]);
  }
}

void LayerPlayer::Pose(const Playhead& head, std::vector<float>& pose) const {
  if (head.state->motions.empty()) return;
  static std::vector<float> below;
  below = pose;
  for (size_t i = 0; i < head.state->motions.size(); i++) {
    if (head.weights[i] == 0.f) continue;
    const AnimationClip& clip = controller->clips[head.state->motions[i].clip];
    const float phase = clip.Phase(head.time);
    for (const AnimationTrack& track : clip.tracks) {
      if (!layer->mask[track.channel / kChannelsPerBone]) continue;
      // Measured from the pose below, not from the sum so far, so the order of motions has no
      // effect. Over 10, samples of 20 and 30 weighted 0.8 and 0.2 give 10 + 8 + 4 = 22, their
      // weighted mean.
      pose[track.channel] += head.weights[i] * (track.Sample(phase) - below[track.channel]);
    }
  }
}

}  // namespace engine
