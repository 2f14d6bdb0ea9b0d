#pragma once

/// The databases that the service keeps, and the nodes that it knows by name.
namespace backend::layout {

inline constexpr const char* savesDatabase = "saves";
inline constexpr const char* testSavesDatabase = "test-saves";
inline constexpr const char* settingsDatabase = "settings";
inline constexpr const char* leaderboardDatabase = "leaderboard";

/// In the settings: `statusOpen`, or the end of the maintenance in Unix milliseconds.
inline constexpr const char* serverStatus = "ServerStatus";
inline constexpr int statusOpen = 200;
/// In the settings: the lowest version that may play, such as "1.0.0".
inline constexpr const char* requiredVersion = "GameVersion/Android";
/// In the leaderboard: the end of the running season in Unix milliseconds.
inline constexpr const char* currentSeason = "currentSeason";
/// In the leaderboard: the running season's entries by identifier. A closed season's branch is named by its end.
inline constexpr const char* currentEntries = "CurrentInfo";
/// In the saves: the players' trees by identifier.
inline constexpr const char* users = "users";

}  // namespace backend::layout
