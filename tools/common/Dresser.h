#pragma once

#include "common/Driver.h"

namespace grimvale {

/// Opens the bag and, by a player's gestures, packs the grid afresh with the best pieces, sells the rest and, unless the gold is
/// being saved for something else, buys cells.
void Dress(Driver& driver, bool buyCells = true);
/// With the bag screen open, turns it to the hero played: it keeps the one that it first showed.
void ShowPlayedHero(Driver& driver);

}  // namespace grimvale
