/*
 * Keeps a single runner component, which Instance creates on demand.
 */
#include "game/services/GeneralCoroutineRunner.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/services/Stage.h"

namespace grimvale {

GeneralCoroutineRunner& GeneralCoroutineRunner::Instance() {
  // Created has to set m_instance during AddComponent, since the next line dereferences it.
  if (!m_instance) Stage::GetScene().CreateObject("[General Coroutine Runner]").AddComponent<GeneralCoroutineRunner>();
  return *m_instance;
}

void GeneralCoroutineRunner::Created() {
  if (m_instance) return Object().Destroy();
  m_instance = this;
}

}  // namespace grimvale
