/*
 * Checks one statement about the running game and fails the script line when it does not hold. The
 * command polls Examine, which picks a check by the first word and gets back a Finding: the
 * verdict, and what was seen for the failure message. Most checks only look, but those for sounds
 * and errors also remove what they match from the lists in Run, so the same entry cannot satisfy a
 * later line.
 */
#include <span>

#include "drive/Command.h"
#include "engine/audio/Audio.h"
#include "engine/ui/CanvasSystem.h"
#include "game/characters/heroes/HeroPlayer.h"

namespace grimvale {
namespace {

/// The nodes at a path, in which "*" stands for every child and a number also for a list's item.
void Gather(const Json& node, std::span<const std::string> path, std::vector<const Json*>& found) {
  if (path.empty()) return found.push_back(&node);
  if (node.IsObject()) {
    for (const auto& [name, child] : node.Members()) {
      if (path[0] == "*" || path[0] == name) Gather(child, path.subspan(1), found);
    }
  } else if (node.IsArray()) {
    for (size_t i = 0; i < node.Items().size(); i++) {
      if (path[0] == "*" || path[0] == std::to_string(i)) Gather(node.Items()[i], path.subspan(1), found);
    }
  }
}

bool Compare(const Json& value, const std::string& relation, const std::string& wanted) {
  // Equality compares text, a string without its quotes and anything else as it is dumped.
  const std::string text = value.IsString() ? value.AsString() : value.Dump();
  if (relation == "==") return text == wanted;
  if (relation == "!=") return text != wanted;
  const std::optional<double> limit = ParseDouble(wanted);
  if (!limit || (relation != "<" && relation != "<=" && relation != ">" && relation != ">="))
    throw DriveError("that is no comparison");
  // A string made of digits is no number here, so it fails every ordering relation.
  if (!value.IsNumber()) return false;
  // On a tie only "<=" and ">=" hold. Otherwise the side must agree with the sign: 3 <= 5 gives
  // true == true and holds, while 7 < 5 gives false == true and does not.
  return value.AsDouble() == *limit ? relation.ends_with('=') : (value.AsDouble() < *limit) == relation.starts_with('<');
}

/// Whether it holds, and what was seen.
using Finding = std::pair<bool, std::string>;

Finding ExpectSaved(Driver& driver, Words& words, bool counting) {
  // Kept in a local because the found pointers lead into this tree; only the text in seen leaves
  // the function.
  const Json saves = driver.Saves();
  std::vector<const Json*> found;
  Gather(saves, Split(words.Text(), '/'), found);
  const Json count(static_cast<int>(found.size()));
  // The number of matches takes the place of the matches, so that the relation below is tested
  // against it.
  if (counting) found = {&count};
  std::string seen;
  for (const Json* value : found) seen += value->Dump() + " ";
  if (words.IsEmpty()) return {!found.empty(), seen};
  const std::string relation = words.Text(), wanted = words.Rest();
  // One match that fits is enough. With "*", "!=" therefore holds as soon as one value differs; to
  // say that no value equals something, use "no" with "==".
  return {std::ranges::any_of(found, [&](const Json* value) { return Compare(*value, relation, wanted); }), seen};
}

Finding ExpectText(Driver& driver, const std::string& wanted) {
  Finding finding;
  for (const auto& shown : driver.GetScene().Get<CanvasSystem>().ListShown()) {
    if (shown.text.empty()) continue;
    // Each shown text is searched by itself, so a part that runs over two of them is not found.
    // The loop goes on after a hit to list everything for the message.
    finding.first |= Contains(PlainText(shown.text), wanted);
    finding.second += "\"" + PlainText(shown.text) + "\" ";
  }
  return finding;
}

Finding ExpectVolume(Driver& driver, Words& words) {
  const std::string bus = words.Text(), relation = words.Text();
  if (bus != "music" && bus != "sound") throw DriveError("there is no such volume");
  const float volume = driver.GetScene().Get<Audio>().BusVolume(bus == "music" ? Audio::kMusicBus : Audio::kEffectsBus);
  // Rounded to a whole percent before comparing, so a volume of 0.333 equals 33.
  const Json percent(RoundToInt(volume * 100));
  return {Compare(percent, relation, words.Rest()), percent.Dump()};
}

/// Takes each start of that sound off the record.
Finding ExpectSound(Run& run, const std::string& name) {
  std::string seen;
  // Lists up to twelve of the latest sounds, newest first: with 20 on record, i runs from 20 down
  // to 9. This has to come before the erase below, which would take the wanted name out of the
  // list.
  for (size_t i = run.sounds.size(); i > 0 && run.sounds.size() - i < 12; i--) seen += run.sounds[i - 1] + " ";
  return {std::erase(run.sounds, name) > 0, seen.empty() ? "no sound" : "lately " + seen};
}

int CountActive(const std::vector<GameObject*>& objects, const std::string& name) {
  int count = 0;
  for (const GameObject* object : objects) {
    // An inactive object hides its whole subtree, so active children below it are not counted.
    if (object->IsActive())
      count += (object->name == name || object->name == name + "(Clone)") + CountActive(object->Children(), name);
  }
  return count;
}

Finding ExpectHeroNear(Words& words) {
  // Braces evaluate their items from left to right, so X is read before Z.
  const Vec3 place{words.Number(), 0, words.Number()};
  const float radius = words.IsEmpty() ? 1.f : words.Number();
  const Vec3 hero = HeroPlayer::instance->Position();
  return {Length(Flat(hero - place)) <= radius, fmt::format("the hero at {:.1f} {:.1f}", hero.x, hero.z)};
}

// Takes the words by value: each look parses the statement from its start, and the caller's copy
// stays whole for the next one.
Finding Examine(Run& run, Words words) {
  if (words.Take("hero")) {
    if (!words.Take("near")) throw DriveError("expected: hero near X Z");
    return ExpectHeroNear(words);
  }
  if (words.Take("text")) return ExpectText(run.driver, words.Rest());
  if (words.Take("shown")) return {!run.driver.FindAll(words.Rest()).empty(), ""};
  if (words.Take("saved")) return ExpectSaved(run.driver, words, false);
  if (words.Take("count")) return ExpectSaved(run.driver, words, true);
  if (words.Take("volume")) return ExpectVolume(run.driver, words);
  if (words.Take("sound")) return ExpectSound(run, words.Rest());
  if (words.Take("object")) return {CountActive(run.driver.GetScene().RootObjects(), words.Rest()) > 0, ""};
  if (words.Take("paused")) return {run.driver.GetScene().time.scale == 0, ""};
  if (words.Take("quit")) return {run.driver.GetScene().IsQuitRequested(), ""};
  if (!words.Take("error")) throw DriveError("there is no such expectation");
  const std::string part = words.Rest();
  // Removing the matching errors is what lets the script continue, as RunScript fails on those
  // still listed unless the next line expects an error too.
  return {std::erase_if(run.errors, [&](const std::string& error) { return Contains(error, part); }) > 0, ""};
}

}  // namespace

DRIVE_COMMAND(
    expect,
    "[within SECONDS] [no] text PART | shown NAME | hero near X Z [RADIUS] | object NAME | paused | quit | error PART | saved "
    "PATH [RELATION VALUE] | "
    "count PATH RELATION N | volume music|sound RELATION PERCENT | sound NAME (one that started since the last look for it)") {
  const float patience = words.Take("within") ? words.Number() : 0;
  const bool wanted = !words.Take("no");
  Finding finding = Examine(run, words);
  // Looks again every 6 frames until the verdict is the wanted one: "within 2" gives 120 frames,
  // so up to 20 more looks after the first. Without "within" there is just the first. With "no",
  // it waits for the statement to stop holding.
  for (int frames = RoundToInt(patience * 60.f); finding.first != wanted && frames > 0; frames -= 6) {
    driver.Frames(6);
    finding = Examine(run, words);
  }
  if (finding.first != wanted)
    throw DriveError(finding.second.empty() ? "it does not hold" : fmt::format("found {:.1500}", finding.second));
  // Examine consumed only its copies, so the words are used up here; otherwise RunLine would
  // report too many.
  words.Rest();
}

}  // namespace grimvale
