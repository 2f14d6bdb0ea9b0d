/*
 * Describes the send count as a field of the record under the name "triggerTimes".
 */
#include "game/services/analytics/GARecordSaveData.h"

#include "engine/scene/Schema.h"

namespace grimvale {

void GARecordSaveData::Describe(Schema<GARecordSaveData>& schema) {
  schema.Field("triggerTimes", &GARecordSaveData::triggerTimes);
}

}  // namespace grimvale
