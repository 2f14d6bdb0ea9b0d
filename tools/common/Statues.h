#pragma once

#include "common/Driver.h"

namespace grimvale {

/// Walks to a hero's statue in the home and does what its button asks, until that hero is the one played: it switches to an owned
/// hero, unlocks a free one, pays for one, and lets the days go by for one that asks for logins. Returns the gold still missing,
/// which is 0 once the hero is played.
/// Before the change it takes the pieces off the hero played so far, and after it the new one wears the best of them.
int ChangeHeroAtStatue(Driver& driver, int heroID);

/// Takes the home's waypoint to the first home of the current tier.
void TravelToFirstHome(Driver& driver);
/// From a home, takes its waypoint to the furthest area of the act whose waypoint has been found, as a player does after a death.
/// False when none has been, or the map would not go there.
bool TravelToFurthestWaypoint(Driver& driver);

}  // namespace grimvale
