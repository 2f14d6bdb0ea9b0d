/*
 * Turns each picture or piece of ribbon into a four-cornered polygon in world space and adds it to
 * the draw list. Quad picks two axes from the facing, turns them, then scales them; Ribbon finds
 * an edge on either side of each point and joins them through Band.
 */
#include "engine/render/effects/EffectBatch.h"

namespace engine {

void EffectBatch::Quad(const Brush& brush, const EffectQuad& quad) {
  Vec3 across = right, along = up, centre = quad.position - forward * lift;
  if (quad.facing == Facing::Upright) {
    along = kUp;
  } else if (quad.facing == Facing::Along) {
    // Drops the part of the direction that runs along the view. If nothing is left, because it
    // points straight to or from the viewer, the view's up stays.
    const Vec3 seen = Normalized(quad.direction - forward * glm::dot(quad.direction, forward));
    if (seen != Vec3(0)) along = seen;
    across = glm::cross(along, forward);
  } else if (quad.facing != Facing::Camera) {
    along = Normalized(Flat(quad.direction));
    if (along == Vec3(0)) along = kForward;
    across = glm::cross(kUp, along);
    // Pictures that lie flat are not lifted toward the viewer.
    centre = quad.position;
  }
  if (quad.angle != 0.f) {
    const float cosine = std::cos(Radians(quad.angle)), sine = std::sin(Radians(quad.angle));
    // At 90 degrees the top points where the right side was. The result waits in `turned` because
    // the next line still needs the old `along`.
    const Vec3 turned = along * cosine + across * sine;
    across = across * cosine - along * sine;
    along = turned;
  }
  // From here `across` is half the width but `along` the whole height, as the pivot counts from
  // bottom to top: with height 2 and pivot 0.5, the bottom lies 1 below the centre.
  across *= quad.size.x * 0.5f;
  along *= quad.size.y;
  const Vec3 bottom = centre - along * quad.pivot, top = bottom + along;
  const DrawVertex corners[] = {{bottom - across, {0, 0}, quad.color},
                                {bottom + across, {1, 0}, quad.color},
                                {top + across, {1, 1}, quad.color},
                                {top - across, {0, 1}, quad.color}};
  list.Polygon(brush, corners);
}

void EffectBatch::Ribbon(const Brush& brush, std::span<const RibbonPoint> points, bool flat) {
  DrawVertex left, right;
  for (size_t i = 0; i < points.size(); i++) {
    // Taken from the neighbours on both sides, which smooths the bends; an end point has just one
    // and uses itself for the other.
    const Vec3 tangent = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
    const Vec3 across = Normalized(glm::cross(tangent, flat ? -kUp : forward)) * (points[i].width * 0.5f);
    const DrawVertex nextLeft{points[i].position - across, {0, 0.5f}, points[i].color};
    const DrawVertex nextRight{points[i].position + across, {1, 0.5f}, points[i].color};
    if (i > 0) Band(brush, left, right, nextLeft, nextRight);
    left = nextLeft;
    right = nextRight;
  }
}

void EffectBatch::Band(const Brush& brush, const DrawVertex& left, const DrawVertex& right, const DrawVertex& nextLeft,
                       const DrawVertex& nextRight) {
  // The corners go round the outline; with the last two swapped, the shape would cross itself.
  const DrawVertex corners[] = {left, right, nextRight, nextLeft};
  list.Polygon(brush, corners);
}

}  // namespace engine
