/*
 * Registers the address of the leaderboard database with the schema as dataUrl.
 */
#include "game/services/leaderboard/LeaderboardSetting.h"

#include "engine/scene/Schema.h"

namespace grimvale {

void LeaderboardSetting::Describe(Schema<LeaderboardSetting>& schema) { schema.Field("dataUrl", &LeaderboardSetting::dataUrl); }

}  // namespace grimvale
