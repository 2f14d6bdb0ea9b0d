#pragma once

namespace grimvale {

/// Mends, in memory and with a warning, what the loaded records say together about who wears what and where, so that play
/// starts from a state that play could have made: a piece is worn by one hero at most, a worn grid piece has its cell and
/// lies over no other, and a hero wears one unique item in each slot. Whatever is taken off goes to the bag. Nothing is
/// written until a mended record is stored again.
void SettleWornPieces();

}  // namespace grimvale
