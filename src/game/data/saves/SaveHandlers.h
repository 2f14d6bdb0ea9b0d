#pragma once

#include "game/services/saves/SaveHandler.h"

namespace grimvale {

/// A fresh handler for each kind of record that a player's save holds.
SaveHandler::Handlers MakeSaveHandlers();

}  // namespace grimvale
