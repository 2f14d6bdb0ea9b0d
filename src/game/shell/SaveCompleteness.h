#pragma once

namespace grimvale {

/// Whether the loaded save lacks a record that the rest of it shows was made, and was refused for that before anything was
/// written: such a save is damaged, and starting its player or his hero anew would bury what he has.
bool RefuseIncompleteSave();

}  // namespace grimvale
