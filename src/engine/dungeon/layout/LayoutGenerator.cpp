#include "engine/dungeon/layout/LayoutGenerator.h"

#include "engine/core/Random.h"
#include "engine/dungeon/layout/SocketFinder.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

/// Each room has a plot of this many tiles, which leaves a wall between any two.
const Int2 kPlotSize{12, 14};
const Int2 kAhead{0, 1}, kAside{1, 0};

struct Plot {
  Int2 cell;
  RoomKind kind;
  /// The earlier plots that it is joined to.
  std::vector<size_t> links;
  Int2 center{0};
};

/// Decides which plots hold a room and how they are joined.
class PlotPlanner {
 public:
  PlotPlanner(const LayoutSettings& settings, Random& random) : random(random) {
    WalkMainWay(std::max(settings.mainRooms, 5), settings.winding);
    for (int i = 0; i < settings.loops; i++) Branch(RoomKind::Main, 2);
    for (int i = 0; i < std::max(settings.sideRooms, 2); i++) Branch(RoomKind::Side, 1);
  }

  std::vector<Plot> plots;

 private:
  // The first and last steps go ahead, no two in a row go aside, and there is always a bend for a loop to go round.
  void WalkMainWay(int count, float winding) {
    plots.push_back({Int2(0), RoomKind::Start});
    const int firstBend = random.Range(2, count - 2);
    bool wentAside = false;
    for (int i = 1; i < count; i++) {
      const Int2 from = plots.back().cell;
      const bool mayTurn = i > firstBend && i < count - 1 && !wentAside;
      wentAside = i == firstBend || (mayTurn && random.Value() < winding);
      const int side = from.x != 0 ? -from.x : random.Range(0, 2) * 2 - 1;
      plots.push_back(
          {from + (wentAside ? kAside * side : kAhead), i == count - 1 ? RoomKind::End : RoomKind::Main, {plots.size() - 1}});
    }
  }

  // Adds a room on a free plot that touches that many main rooms, keeping the level narrow where it can.
  void Branch(RoomKind kind, size_t linkCount) {
    std::optional<Plot> best;
    float bestScore = kInfinity;
    ForEachCell({-3, 1}, {3, static_cast<int>(plots.size())}, [&](Int2 cell) {
      if (std::ranges::any_of(plots, [&](const Plot& plot) { return plot.cell == cell; })) return;
      std::vector<size_t> links = MainRoomsBeside(cell);
      if (links.size() < linkCount) return;
      links.resize(linkCount);
      const auto crowding = std::ranges::count_if(
          plots, [&](const Plot& plot) { return plot.kind == RoomKind::Side && plot.links.front() == links.front(); });
      const float score = random.Value() + (std::abs(cell.x) > 1 ? 0.7f : 0.f) + static_cast<float>(crowding);
      if (score >= bestScore) return;
      bestScore = score;
      best = Plot{cell, kind, links};
    });
    if (best) plots.push_back(*best);
  }

  std::vector<size_t> MainRoomsBeside(Int2 cell) const {
    std::vector<size_t> found;
    for (size_t i = 0; i < plots.size(); i++) {
      const Int2 gap = glm::abs(plots[i].cell - cell);
      if (plots[i].kind == RoomKind::Main && gap.x + gap.y == 1) found.push_back(i);
    }
    return found;
  }

  Random& random;
};

// Rooms are about one screen wide and taller than wide, so that a fight shows its walls.
Int2 RoomSize(RoomKind kind, Random& random) {
  if (kind == RoomKind::Start) return {5, 7};
  if (kind == RoomKind::End) return {9, 11};
  const std::vector<Int2> sizes = kind == RoomKind::Side
                                      ? std::vector<Int2>{{5, 5}, {5, 7}, {6, 6}, {7, 7}}
                                      : std::vector<Int2>{{7, 7}, {7, 9}, {7, 9}, {6, 10}, {8, 8}, {7, 11}, {9, 9}};
  return sizes[random.Index(sizes.size())];
}

std::vector<Vec2> WindingWay(Vec2 from, Vec2 to, Random& random) {
  constexpr int kSteps = 12;
  const Vec2 along = Normalized(to - from), across(-along.y, along.x);
  const float bow = random.Range(-1.5f, 1.5f), wiggle = random.Range(-1.3f, 1.3f);
  std::vector<Vec2> points;
  for (int i = 0; i <= kSteps; i++) {
    const float t = static_cast<float>(i) / kSteps;
    points.push_back(Lerp(from, to, t) + across * std::sin(kPi * t) * (bow + wiggle * std::sin(3 * kPi * t + bow)));
  }
  return points;
}

}  // namespace

LevelLayout GenerateLayout(const LayoutSettings& settings, Random& random) {
  std::vector<Plot> plots = PlotPlanner(settings, random).plots;
  Int2 low(0), high(0);
  for (Plot& plot : plots) {
    plot.center = plot.cell * kPlotSize;
    if (plot.kind == RoomKind::Main) plot.center.x += random.Range(-1, 2);
    if (plot.kind == RoomKind::Side) plot.center.y += random.Range(-2, 3);
    low = glm::min(low, plot.center);
    high = glm::max(high, plot.center);
  }

  LevelLayout layout(low - kPlotSize / 2, high + kPlotSize / 2);
  for (const Plot& plot : plots) {
    const bool plain = plot.kind != RoomKind::Main || settings.outlines.empty();
    const RoomOutline outline = plain ? RoomOutline::Oval : settings.outlines[random.Index(settings.outlines.size())];
    const Int2 size = RoomSize(plot.kind, random);
    layout.AddRoom(plot.kind, outline, plot.center, size, random.Range(0.f, 2 * kPi));
  }
  for (const Plot& plot : plots) {
    // The narrower track tells the player which way is the side trip.
    const bool track = plot.kind == RoomKind::Side;
    for (const size_t link : plot.links) {
      layout.AddRoad(WindingWay(LevelLayout::CenterOf(plots[link].center), LevelLayout::CenterOf(plot.center), random),
                     track ? 1.5f : 2.6f, track ? 4.8f : 6.f);
    }
  }
  layout.sockets = FindSockets(layout, random);
  return layout;
}

void LayoutSettings::Describe(Schema<LayoutSettings>& schema) {
  schema.Field("mainRooms", &LayoutSettings::mainRooms);
  schema.Field("sideRooms", &LayoutSettings::sideRooms);
  schema.Field("loops", &LayoutSettings::loops);
  schema.Field("winding", &LayoutSettings::winding);
  schema.Field("outlines", &LayoutSettings::outlines);
}

}  // namespace engine
