#include <gmock/gmock.h>

#include "framework/core/diagnostics/crash_report_sdk.h"
#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/engine/device.h"
#include "tests/support/engine_test.h"

namespace AstrolithPlugin {
namespace {

using namespace platform;
using CrashReportTest = EngineTest;

TEST_F(CrashReportTest, ReportsErrorsOnceStartedWithARealId) {
    CrashReportSDK::SetInfo("en", "1.2", "someone");
    CrashReportSDK::Init("", "0123456789");
    CrashReportSDK::Init("NoAppId", "");
    Log::Error("before the start");

    CrashReportSDK::Init("0123456789", "");
    CrashReportSDK::Init("0123456789", "");
    CrashReportSDK::SetInfo("fr", "9.9", "too late");
    Log::Warning("below the level");
    Log::Error("reported");

    // Parsing fails unless the file holds exactly one report.
    const Json report = Json::Parse(ReadFile(Device::DataFolder() + "/CrashReports/reports.jsonl").value());
    EXPECT_EQ(report["message"], "reported");
    EXPECT_EQ(report["user"], Sha256Hex("someone").substr(0, 16));
}

}  // namespace
}  // namespace AstrolithPlugin
