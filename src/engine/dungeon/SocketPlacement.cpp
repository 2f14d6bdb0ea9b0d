/*
 * Ties each member of a placement to the name that the schema knows it by. The names are strings
 * of their own, so renaming a member leaves its name in the schema as it was, and a new member
 * needs a line here.
 */
#include "engine/dungeon/SocketPlacement.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Schema.h"

namespace engine {

void SocketPlacement::Describe(Schema<SocketPlacement>& schema) {
  schema.Field("socket", &SocketPlacement::socket);
  schema.Field("chance", &SocketPlacement::chance);
  schema.Field("model", &SocketPlacement::model);
  schema.Field("spawn", &SocketPlacement::spawn);
  schema.Field("offset", &SocketPlacement::offset);
  schema.Field("mirror", &SocketPlacement::mirror);
  schema.Field("yaw", &SocketPlacement::yaw);
  schema.Field("scale", &SocketPlacement::scale);
  schema.Field("solid", &SocketPlacement::solid);
  schema.Field("paving", &SocketPlacement::paving);
  schema.Field("selectionRule", &SocketPlacement::selectionRule);
  schema.Field("transformationRule", &SocketPlacement::transformationRule);
}

}  // namespace engine
