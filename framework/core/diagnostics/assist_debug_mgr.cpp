#include "framework/core/diagnostics/assist_debug_mgr.h"

#include "framework/core/app/app_const.h"
#include "framework/core/device/device_const.h"
#include "framework/core/diagnostics/assist_app_profiler.h"
#include "framework/core/diagnostics/assist_console.h"
#include "framework/core/log/log_util.h"
#include "framework/net/net_const.h"
#include "framework/net/serialize_util.h"
#include "platform/engine/screen.h"

namespace Astrolith {

void AssistDebugMgr::Init() {
    EnableDebugLog();
    PrintDeviceInfo();
    AssistSetting();
}

void AssistDebugMgr::EnableDebugLog() {
    LogUtil::EnableLog(AppConst::Get().IsEnabledDebugLog, &SerializeUtil::ToJson<Json>);
}

void AssistDebugMgr::PrintDeviceInfo() {
    const DeviceFacts& device = Device::Facts();
    const Battery battery = Device::ReadBattery();

    std::string report = "[AssistDebugMgr]DeviceInfo\n";
    report += Format("CPU硬件:{0}\n", device.processorType);
    report += Format("CPU核心数量:{0}\n", device.processorCount);
    report += Format("CPU频率:{0}MHz\n", device.processorMegahertz);
    report += Format("GPU硬件:{0}\n", DeviceConst::GraphicsDeviceName());
    report += Format("GPU渲染模式:{0}\n", device.graphicsApiName);
    report += Format("系统内存:{0}MB\n", device.memoryMegabytes);
    report += Format("屏幕分辨率:{0}x{1}\n", Screen::Width(), Screen::Height());
    report += Format("是否是小端字节序:{0}\n", NetConst::IsLittleEndian);
    report += Format("电池电量:{0}\n", battery.level);
    report += Format("电池状态:{0}", battery.status);
    LogUtil::Log(report);
}

void AssistDebugMgr::AssistSetting() {
    SetAssistConsole();
    SetAssistAppProfiler();
}

void AssistDebugMgr::SetAssistConsole() {
    const AppConst& app = AppConst::Get();
    if (!app.IsDebugMode || !app.IsEnableAssistConsole) return;
    LogUtil::Log("[AssistDebugMgr]Init AssistConsole");
    CreateChild("AssistConsole")->AddComponent<AssistConsole>()->AllowDebugging = true;
}

void AssistDebugMgr::SetAssistAppProfiler() {
    const AppConst& app = AppConst::Get();
    if (!app.IsDebugMode || !app.IsEnableGUI || !app.IsEnableAssistAppProfiler) return;
    LogUtil::Log("[AssistDebugMgr]Init AssistAppProfiler");
    const Ref<SceneObject> go = CreateChild("AssistAppProfiler");
    go->layer = Layers::kUI;
    go->AddComponent<AssistAppProfiler>();
}

Ref<SceneObject> AssistDebugMgr::CreateChild(const char* name) {
    Ref<SceneObject> child = SceneObject::Create(name);
    child->SetParent(Owner());
    return child;
}

}  // namespace Astrolith
