#include "game/services/analytics/CrashReportingInit.h"

#include "engine/platform/CrashReports.h"
#include "engine/scene/Schema.h"
#include "game/services/Cloud.h"
#include "game/services/StartWait.h"

namespace grimvale {

REGISTER_CLASS(CrashReportingInit);

void CrashReportingInit::DoInit() {
  if (!std::exchange(didInit, true)) ReportOnceReady();
}

Task<> CrashReportingInit::ReportOnceReady() {
  try {
    // A busy or lost backend is waited out, as at every other step of the start.
    co_await StartWait::Until([]() -> Task<> { co_await Cloud::Get().Ask({backend::Operation::Ready}); });
    ReportCrashesTo(Cloud::Get().DataFolder() / "crashes.log");
  } catch (const CloudError& error) {
    LogError("Could not resolve all Cloud dependencies: {}", error.what());
  }
}

}  // namespace grimvale
