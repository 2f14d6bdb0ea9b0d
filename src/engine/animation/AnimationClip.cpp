/*
 * Turns a clip's JSON into tracks and events, and samples a track at a point in time. Read sets
 * the fields it knows and hands the others to ReadTrack, which splits the name into bone and
 * channel. Keys and events written as text both pass through ReadTimedWords, which scales
 * percentages to times from 0 to 1 and insists on the order that Sample relies on. The caller's
 * bone list grows as tracks name new bones, so clips read with the same list agree on the channel
 * numbers of a pose.
 */
#include "engine/animation/AnimationClip.h"

#include <fmt/format.h>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

/// The channels of a bone that a name in content stands for.
const StringMap<std::vector<size_t>> kChannels = {
    {"x", {0}},      {"y", {1}},      {"z", {2}},      {"pitch", {3}},    {"yaw", {4}},         {"roll", {5}},
    {"scaleX", {6}}, {"height", {7}}, {"scaleZ", {8}}, {"width", {6, 8}}, {"scale", {6, 7, 8}},
};

struct TimedWord {
  float time;
  std::vector<std::string> parts;
};

/// Reads "percent:part[:part] ...".
std::vector<TimedWord> ReadTimedWords(const Json& json) {
  std::vector<TimedWord> words;
  for (const std::string& word : Split(json.AsString(), ' ')) {
    if (word.empty()) continue;
    std::vector<std::string> parts = Split(word, ':');
    const std::optional<float> percent = ParseFloat(parts[0]);
    // The range is tested in the negative so that NaN is refused too.
    if (parts.size() < 2 || !percent || !(*percent >= 0.f && *percent <= 100.f)) {
      json.Fail(fmt::format("\"{}\" must start with a percentage and a colon", word));
    }
    // Equal times pass and make a jump: "50:1 50:3" gives 1 before the middle and 3 from there on.
    if (!words.empty() && *percent / 100.f < words.back().time) json.Fail(fmt::format("\"{}\" is out of order", word));
    parts.erase(parts.begin());
    words.push_back({*percent / 100.f, std::move(parts)});
  }
  return words;
}

std::vector<AnimationTrack::Key> ReadKeys(const Json& json) {
  constexpr Ease kUsualEase = Ease::InOutQuad;
  if (json.IsNumber()) return {{0.f, json.AsFloat(), kUsualEase}};
  std::vector<AnimationTrack::Key> keys;
  if (json.IsArray()) {
    // Three values have two gaps and land on 0, 0.5 and 1. The lower bound puts a single value at
    // 0 instead of dividing by zero.
    const float gaps = std::max(1.f, static_cast<float>(json.Items().size()) - 1.f);
    for (const Json& value : json.Items()) keys.push_back({static_cast<float>(keys.size()) / gaps, value.AsFloat(), kUsualEase});
  } else {
    for (const auto& [time, parts] : ReadTimedWords(json)) {
      const std::optional<float> value = ParseFloat(parts[0]);
      const std::optional<Ease> ease = parts.size() > 1 ? ParseEnum<Ease>(parts[1]) : kUsualEase;
      if (!value || !std::isfinite(*value)) json.Fail(fmt::format("\"{}\" is no number", parts[0]));
      if (!ease) json.Fail(fmt::format("unknown easing \"{}\"", parts[1]));
      keys.push_back({time, *value, *ease});
    }
  }
  if (keys.empty()) json.Fail("a track needs a key");
  return keys;
}

void ReadTrack(const std::string& name, const Json& json, std::vector<std::string>& bones, AnimationClip& clip) {
  // Splits at the last dot, so a bone's own name may contain dots.
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) json.Fail(fmt::format("unknown clip field \"{}\"; a track is named Bone.channel", name));
  const auto channels = kChannels.find(name.substr(dot + 1));
  if (channels == kChannels.end()) json.Fail(fmt::format("unknown channel in \"{}\"", name));

  const size_t bone = static_cast<size_t>(std::ranges::find(bones, name.substr(0, dot)) - bones.begin());
  if (bone == bones.size()) bones.push_back(name.substr(0, dot));
  for (const size_t channel : channels->second) {
    // Bone 2 with "yaw" gives channel 2 * 9 + 4 = 22.
    AnimationTrack track{bone * kChannelsPerBone + channel, ReadKeys(json)};
    // Scale is written as a factor but posed as a difference from rest, so 1.5 is stored as 0.5.
    if (channel >= kScaleChannel) {
      for (auto& key : track.keys) key.value -= 1.f;
    }
    // Keeps one track per channel, since a pose adds up what each track contributes. A later
    // "height" thus replaces just that part of an earlier "scale".
    std::erase_if(clip.tracks, [&](const AnimationTrack& earlier) { return earlier.channel == track.channel; });
    clip.tracks.push_back(std::move(track));
  }
}

std::vector<AnimationEvent> ReadEvents(const Json& json) {
  std::vector<AnimationEvent> events;
  for (const auto& [time, parts] : ReadTimedWords(json)) {
    const std::vector<std::string> path = Split(parts[0], '.');
    if (path.size() > 2 || path.back().empty()) json.Fail(fmt::format("\"{}\" is no Operation or Child.Operation", parts[0]));
    events.push_back({time, path.size() == 2 ? path[0] : "", path.back(), json.Place()});
  }
  return events;
}

}  // namespace

float AnimationTrack::Sample(float time) const {
  if (time < keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); i++) {
    const Key &from = keys[i - 1], &to = keys[i];
    // Here from.time <= time < to.time, so the divisor is above zero even where keys share a time.
    if (time < to.time) return LerpUnclamped(from.value, to.value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
  }
  return keys.back().value;
}

AnimationClip AnimationClip::Read(std::string name, const Json& json, std::vector<std::string>& bones) {
  AnimationClip clip{std::move(name)};
  for (const auto& [field, value] : json.Members()) {
    if (field == "length") {
      clip.length = value.AsFloat();
      // Playback divides by the length, so zero must not get through.
      if (!(clip.length >= 0.01f)) value.Fail("a clip lasts at least 0.01 seconds");
    } else if (field == "loop") {
      clip.loop = value.AsBool();
    } else if (field == "move") {
      if (value.Items().size() != 3) value.Fail("expected [x, y, z]");
      clip.move = {value.Items()[0].AsFloat(), value.Items()[1].AsFloat(), value.Items()[2].AsFloat()};
    } else if (field == "turn") {
      clip.turn = value.AsFloat();
    } else if (field == "events") {
      clip.events = ReadEvents(value);
    } else {
      ReadTrack(field, value, bones, clip);
    }
  }
  return clip;
}

}  // namespace engine
