/*
 * Keeps objects in order of addition beside a bitmap that marks the inactive and empty places.
 * Each object stores its roster and place and reports changes through Mark and Drop, so both must
 * be corrected whenever the list shifts.
 */
#include "engine/scene/ObjectRoster.h"

#include <bit>
#include <stdexcept>

#include "engine/scene/GameObject.h"

namespace engine {

void ObjectRoster::Add(GameObject& object) {
  if (object.roster) throw std::logic_error("\"" + object.name + "\" is on a roster already");
  const auto place = static_cast<uint32_t>(objects.size());
  objects.push_back(&object);
  // Place 64 opens the second word, which must exist before Mark writes to it.
  if (place % 64 == 0) inactive.push_back(0);
  object.roster = this;
  object.rosterPlace = place;
  Mark(place, object.IsActive());
}

size_t ObjectRoster::FirstInactive() const {
  for (size_t word = 0; word < inactive.size(); word++) {
    // If the first nonzero word is word 1 and its lowest set bit is 3, the answer is 67.
    if (inactive[word]) return word * 64 + static_cast<size_t>(std::countr_zero(inactive[word]));
  }
  return kNone;
}

void ObjectRoster::RemoveAt(size_t place) {
  if (GameObject* object = objects[place]) object->roster = nullptr;
  objects.erase(objects.begin() + static_cast<ptrdiff_t>(place));
  // The bits above the place move down one, carrying across words.
  const size_t first = place / 64;
  // For place 66 the mask is binary 11: bits 0 and 1 of word 1 stay, bit 2 is lost, and bits 3 and
  // up shift down.
  const uint64_t below = (uint64_t{1} << (place % 64)) - 1;
  uint64_t& head = inactive[first];
  head = (head & below) | ((head >> 1) & ~below);
  for (size_t word = first + 1; word < inactive.size(); word++) {
    inactive[word - 1] |= (inactive[word] & 1) << 63;
    inactive[word] >>= 1;
  }
  if (objects.size() % 64 == 0) inactive.pop_back();
  for (size_t later = place; later < objects.size(); later++) {
    if (objects[later]) objects[later]->rosterPlace = static_cast<uint32_t>(later);
  }
}

void ObjectRoster::Clear() {
  for (GameObject* object : objects) {
    if (object) object->roster = nullptr;
  }
  objects.clear();
  inactive.clear();
}

void ObjectRoster::Mark(uint32_t place, bool active) {
  const uint64_t bit = uint64_t{1} << (place % 64);
  if (active) {
    inactive[place / 64] &= ~bit;
  } else {
    inactive[place / 64] |= bit;
  }
}

void ObjectRoster::Drop(uint32_t place) {
  objects[place]->roster = nullptr;
  // The place stays as a null, so no other object's place changes.
  objects[place] = nullptr;
  Mark(place, false);
}

}  // namespace engine
