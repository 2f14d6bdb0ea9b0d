#pragma once

namespace grimvale {

/// Brings an older save in line with the game as it is now. A second run changes nothing.
void GameSaveChangesDueToGameDesignChanged();

}  // namespace grimvale
