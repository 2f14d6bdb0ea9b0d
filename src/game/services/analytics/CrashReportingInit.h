#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// Once the backend is ready, makes a crash leave its call stack in the data folder's crashes.log.
class CrashReportingInit : public Component {
 public:
  void DoInit();

 private:
  Task<> ReportOnceReady();

  bool didInit = false;
};

}  // namespace grimvale
