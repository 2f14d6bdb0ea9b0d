#include "engine/core/Ref.h"

#include <stdexcept>

#include "engine/core/TypeName.h"

namespace engine {

Tracked::~Tracked() {
  if (!lifeline) return;
  lifeline->target = nullptr;
  if (--lifeline->holders == 0) delete lifeline;
}

Lifeline& Tracked::GetLifeline() const {
  static uint64_t serial = 0;
  if (!lifeline) lifeline = new Lifeline{const_cast<Tracked*>(this), nullptr, ++serial, 1};
  return *lifeline;
}

void RefBase::FollowTwin() {
  if (!Target() || !lifeline->twin) return;
  // A twin has the same class, so the part pointed at lies at the same offset.
  const std::ptrdiff_t offset = static_cast<char*>(address) - reinterpret_cast<char*>(Target());
  *this = RefBase(reinterpret_cast<char*>(lifeline->twin) + offset, lifeline->twin);
}

void RefBase::ThrowEmpty(const std::type_info& pointer) {
  throw std::logic_error("used an empty reference to " + TypeName(pointer));
}

}  // namespace engine
