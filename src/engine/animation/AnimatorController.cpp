/*
 * Builds a controller from JSON, in the order in which its parts refer to each other: inheritance
 * is merged first, then parameters, clips and finally layers are read. States name clips,
 * parameters and other states, and these names become indices here, so that playback can use them
 * unchecked. An unknown name fails at the place where it is written. The states at the top level
 * form the first layer, and those under "layers" follow it.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/format.h>

#include <deque>

#include "engine/assets/Assets.h"

namespace engine {
namespace {

// Bounds the recursion through "extends" and "like", which a circle of names would keep going for
// good. Depth counts from 0, so the 18th link of a chain fails.
constexpr int kDeepestChain = 16;

// Gives the position of the first match, or nothing. Positions stay valid when the controller is
// moved, as Load does with it, which pointers into it need not.
template <class List, class NameOf = std::identity>
std::optional<size_t> IndexOf(const List& list, std::string_view name, NameOf nameOf = {}) {
  const auto found = std::ranges::find(list, name, nameOf);
  return found == list.end() ? std::nullopt : std::optional<size_t>(found - list.begin());
}

size_t Require(std::optional<size_t> index, const Json& where, std::string_view kind, std::string_view name) {
  // Fail must throw, because the next line needs a value.
  if (!index) where.Fail(fmt::format("unknown {} \"{}\"", kind, name));
  return *index;
}

const Json::Object& MembersOf(const Json& json, std::string_view name) {
  // Stands in for a missing member, so that callers can loop over it; static because a reference
  // to it is returned.
  static const Json::Object none;
  const Json* member = json.Find(name);
  return member ? member->Members() : none;
}

void RejectOtherFields(const Json& json, std::initializer_list<std::string_view> known) {
  for (const auto& [name, value] : json.Members()) {
    if (std::ranges::find(known, name) == known.end()) value.Fail(fmt::format("unknown field \"{}\"", name));
  }
}

/// Parameters, clips and states replace those of the same name whole; a layer is overlaid in the same way.
void Overlay(Json& base, const Json& own) {
  for (const auto& [field, value] : own.Members()) {
    Json* inherited = base.Find(field);
    // Fields such as "start", and those the base lacks, are taken over whole. Otherwise entries
    // merge by name: a base with Idle and Walk under a file with Walk and Run keeps its Idle and
    // gets the file's Walk and Run.
    if (!inherited || !inherited->IsObject()) {
      base.Set(field, value);
      continue;
    }
    for (const auto& [name, entry] : value.Members()) {
      // Only a layer that the base has too is merged a level deeper, so its states can be replaced
      // one by one.
      Json* layer = field == "layers" ? inherited->Find(name) : nullptr;
      layer ? Overlay(*layer, entry) : void(inherited->Set(name, entry));
    }
  }
}

Json WithInherited(const Json& json, const AnimatorController::FileFinder& findFile, int depth) {
  const Json* baseName = json.Find("extends");
  if (!baseName) return json;
  const Json* baseFile = findFile(baseName->AsString());
  if (!baseFile) baseName->Fail(fmt::format("unknown controller \"{}\"", baseName->AsString()));
  if (depth > kDeepestChain) baseName->Fail("the controller extends itself");
  // The base resolves its own "extends" first, so the nearest file is laid on last and wins.
  Json merged = WithInherited(*baseFile, findFile, depth + 1);
  Overlay(merged, json);
  return merged;
}

Json WithLikeness(const Json& clip, const Json& clips, int depth) {
  const Json* like = clip.Find("like");
  if (!like) return clip;
  // Looks among the merged clips, so an inherited clip follows a model that the extending file has
  // replaced.
  const Json* model = clips.Find(like->AsString());
  if (!model) like->Fail(fmt::format("unknown clip \"{}\"", like->AsString()));
  if (depth > kDeepestChain) like->Fail("the clip is like itself");
  Json merged = WithLikeness(*model, clips, depth + 1);
  // If Walk has length 1 and loops, a clip like Walk with length 2 still loops but lasts 2
  // seconds.
  for (const auto& [name, value] : clip.Members()) merged.Set(name, value);
  // AnimationClip::Read would take "like" for a track and fail.
  merged.Erase("like");
  return merged;
}

// Needs the controller's parameters and clips to be complete. Other states are looked up in the
// JSON siblings, because "next" and "on" may name one that is yet to be read; ReadLayer adds
// states in the same order, so the indices agree.
AnimatorState ReadState(const Json::Member& member, const Json::Object& siblings, const AnimatorController& controller) {
  const Json& json = member.value;
  RejectOtherFields(json, {"clip", "blend", "clips", "speed", "next", "exit", "fade", "on"});
  const auto clip = [&](const std::string& name, const Json& where) {
    return Require(IndexOf(controller.clips, name, &AnimationClip::name), where, "clip", name);
  };
  const auto parameter = [&](const Json& name) {
    return Require(controller.FindParameter(name.AsString()), name, "parameter", name.AsString());
  };
  const auto sibling = [&](const Json& name) {
    return Require(IndexOf(siblings, name.AsString(), &Json::Member::name), name, "state", name.AsString());
  };

  AnimatorState state{member.name};
  if (const Json* blend = json.Find("blend")) {
    for (const Json& name : blend->Items()) state.blend.push_back(parameter(name));
    if (state.blend.empty() || state.blend.size() > 2) blend->Fail("a blend has one or two parameters");
    for (const auto& [name, at] : json.At("clips").Members()) {
      if (at.Items().size() != state.blend.size()) at.Fail("expected one number for each blend parameter");
      // With one parameter the second coordinate is 0, as it is for the point that
      // LayerPlayer::Blend measures from.
      state.motions.push_back(
          {clip(name, at), {at.Items()[0].AsFloat(), state.blend.size() > 1 ? at.Items()[1].AsFloat() : 0.f}});
    }
    if (state.motions.size() > AnimatorState::kMostMotions) blend->Fail("too many clips in one blend");
  } else if (const Json* clips = json.Find("clips")) {
    clips->Fail("\"clips\" needs \"blend\"");
  } else if (const Json* name = json.Find("clip")) {
    state.motions.push_back({clip(name->AsString(), *name)});
  }
  if (const Json* speed = json.Find("speed")) state.speed = parameter(*speed);
  if (const Json* next = json.Find("next")) state.next = sibling(*next);
  if (const Json* exit = json.Find("exit")) state.exit = exit->AsFloat();
  if (const Json* fade = json.Find("fade")) state.fade = fade->AsFloat();
  // The order matters: when several triggers are set, the player follows the first transition that
  // matches.
  for (const auto& [trigger, to] : MembersOf(json, "on")) state.transitions.push_back({trigger, sibling(to)});
  return state;
}

AnimatorLayer ReadLayer(const Json& json, const AnimatorController& controller) {
  AnimatorLayer layer;
  const Json& states = json.At("states");
  for (const Json::Member& state : states.Members()) layer.states.push_back(ReadState(state, states.Members(), controller));
  if (layer.states.empty()) states.Fail("a layer needs a state");
  if (const Json* start = json.Find("start")) {
    layer.start = Require(layer.FindState(start->AsString()), *start, "state", start->AsString());
  }
  const Json* mask = json.Find("mask");
  // Without a mask the layer may move every bone; with one, just those it names. The bone list
  // must be complete by now, as the mask gets its size from it.
  layer.mask.assign(controller.bones.size(), !mask);
  if (!mask) return layer;
  for (const Json& bone : mask->Items()) {
    layer.mask[Require(IndexOf(controller.bones, bone.AsString()), bone, "bone", bone.AsString())] = true;
  }
  return layer;
}

}  // namespace

std::optional<size_t> AnimatorLayer::FindState(std::string_view name) const {
  return IndexOf(states, name, &AnimatorState::name);
}

std::unique_ptr<AnimatorController> AnimatorController::Load(Assets& assets, std::string_view name) {
  // A deque leaves its elements in place as it grows, so pointers to files opened earlier hold
  // while a chain of bases is followed.
  std::deque<Json> opened;
  const auto findFile = [&](std::string_view wanted) -> const Json* {
    const ContentFile* file = assets.files.Find(kAssetFolder, wanted, ".json");
    return file ? &opened.emplace_back(file->ReadJson()) : nullptr;
  };
  const Json* json = findFile(name);
  // A missing file gives null here, whereas a missing base makes Read throw.
  return json ? std::make_unique<AnimatorController>(Read(*json, findFile)) : nullptr;
}

AnimatorController AnimatorController::Read(const Json& own, const FileFinder& findFile) {
  const Json json = WithInherited(own, findFile, 0);
  // "extends" is still present after the merge, so it has to be among the known fields.
  RejectOtherFields(json, {"extends", "parameters", "clips", "states", "start", "layers"});
  AnimatorController controller;
  for (const auto& [name, value] : MembersOf(json, "parameters")) {
    controller.parameters.push_back(name);
    // Runs parallel to `parameters`: one index serves both.
    controller.defaults.push_back(value.AsFloat());
  }
  for (const auto& [name, clip] : MembersOf(json, "clips")) {
    // Every clip adds to the same bone list, which gives the layers one common pose.
    controller.clips.push_back(AnimationClip::Read(name, WithLikeness(clip, json.At("clips"), 0), controller.bones));
  }
  controller.layers.push_back(ReadLayer(json, controller));
  for (const auto& [name, layer] : MembersOf(json, "layers")) {
    RejectOtherFields(layer, {"states", "start", "mask"});
    controller.layers.push_back(ReadLayer(layer, controller));
  }
  return controller;
}

std::optional<size_t> AnimatorController::FindParameter(std::string_view name) const { return IndexOf(parameters, name); }

const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
  const std::optional<size_t> index = IndexOf(clips, name, &AnimationClip::name);
  return index ? &clips[*index] : nullptr;
}

bool AnimatorController::HasState(std::string_view name) const {
  return std::ranges::any_of(layers, [&](const AnimatorLayer& layer) { return layer.FindState(name).has_value(); });
}

}  // namespace engine
