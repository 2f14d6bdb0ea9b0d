/*
 * Registers the backend's four addresses with the schema, each under its member's own name, so
 * that a renamed member has its string to match.
 */
#include "game/services/saves/CloudDatabaseSetting.h"

#include "engine/scene/Schema.h"

namespace grimvale {

void CloudDatabaseSetting::Describe(Schema<CloudDatabaseSetting>& schema) {
  schema.Field("serverURL", &CloudDatabaseSetting::serverURL);
  schema.Field("databaseURL", &CloudDatabaseSetting::databaseURL);
  schema.Field("testDatabaseURL", &CloudDatabaseSetting::testDatabaseURL);
  schema.Field("serverSettingDatabaseURL", &CloudDatabaseSetting::serverSettingDatabaseURL);
}

}  // namespace grimvale
