/*
 * Points the scene's AnalyticsService at analytics.log in the data folder that Cloud names, which
 * also writes out the events that were waiting.
 */
#include "game/services/analytics/AnalyticsATTListener.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/services/Cloud.h"
#include "game/services/analytics/AnalyticsService.h"

namespace grimvale {

REGISTER_CLASS(AnalyticsATTListener);

void AnalyticsATTListener::Initialize() {
  GetScene().Get<AnalyticsService>().Start(GetScene().Get<Cloud>().DataFolder() / "analytics.log");
}

}  // namespace grimvale
