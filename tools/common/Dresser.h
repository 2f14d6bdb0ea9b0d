#pragma once

#include "common/Driver.h"

namespace grimvale {

/// Opens the bag and, by a player's gestures, packs the grid afresh with the best pieces, sells the rest and buys cells.
void Dress(Driver& driver);

}  // namespace grimvale
