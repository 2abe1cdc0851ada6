#include "framework/core/diagnostics/assist_console.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "framework/core/diagnostics/assist_app_profiler.h"
#include "platform/base/date_time.h"
#include "platform/base/diagnostics.h"
#include "platform/base/format.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"

namespace Astrolith {
namespace {

constexpr float Gap = 4;
constexpr float Margin = 8;
constexpr float ButtonHeight = 30;
constexpr float LineHeight = 22;

/// Cuts a strip and the gap below it off the top of `rest`.
Rect TakeTop(Rect& rest, float height) {
    const Rect strip{rest.x, rest.y, rest.width, height};
    rest.y += height + Gap;
    rest.height -= height + Gap;
    return strip;
}

Rect Column(const Rect& strip, std::size_t index, std::size_t count) {
    const float pitch = (strip.width + Gap) / static_cast<float>(count);
    return {strip.x + pitch * static_cast<float>(index), strip.y, pitch - Gap, strip.height};
}

/// A page of facts, with buttons below them.
struct InfoPage {
    struct Command {
        const char* label;
        void (*run)();
    };

    void Show(Gui& gui, Rect rest, Vec2& scroll) const {
        gui.fontSize = 16;
        gui.Heading(TakeTop(rest, LineHeight), title);
        const Rect box = TakeTop(rest, rest.height - (commands.empty() ? 0 : ButtonHeight + Gap));
        gui.List(box, scroll, lines.size(), LineHeight, [&](std::size_t index, const Rect& row) {
            gui.Label({row.x + Gap, row.y, row.width - Gap, row.height}, lines[index]);
        });
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (gui.Button(Column(rest, i, commands.size()), commands[i].label)) commands[i].run();
        }
    }

    const char* title;
    std::vector<std::string> lines;
    std::vector<Command> commands;
};

InfoPage MemoryPage() {
    const MemoryUse memory = Device::ReadMemoryUse();
    const auto line = [](const char* label, std::int64_t bytes) {
        return Format("{0}{1}MB", label, bytes / AssistAppProfiler::Megabyte);
    };
    return {"Memory Information",
            {line("总内存：", memory.reserved), line("已占用内存：", memory.allocated),
             line("空闲中内存：", memory.reserved - memory.allocated), line("总堆内存：", memory.heapSize),
             line("已占用堆内存：", memory.heapUsed)},
            {{"卸载未使用的资源", &Resources::UnloadUnused}, {"使用GC垃圾回收", &ReleaseFreeMemory}}};
}

InfoPage SystemPage() {
    const DeviceFacts& device = Device::Facts();
    return {"System Information",
            {
                "操作系统：" + device.operatingSystem,
                Format("系统内存：{0}MB", device.memoryMegabytes),
                "处理器：" + device.processorType,
                Format("处理器数量：{0}", device.processorCount),
                "显卡：" + device.graphicsName,
                "显卡类型：" + device.graphicsApiName,
                Format("显存：{0}MB", device.graphicsMemoryMegabytes),
                Format("显卡标识：{0}", device.graphicsId),
                "显卡供应商：" + device.graphicsVendor,
                Format("显卡供应商标识码：{0}", device.graphicsVendorId),
                "设备模式：" + device.model,
                "设备名称：" + device.name,
                "设备类型：" + device.type,
                "设备标识：" + Device::Identifier(),
            }};
}

InfoPage ScreenPage() {
    const auto toggleFullScreen = [] {
        Screen::SetResolution(Screen::Width(), Screen::Height(), !Screen::Settings().fullScreen);
    };
    return {"Screen Information",
            {Format("DPI：{0:f0}", Screen::Dpi()),
             Format("分辨率：{0} x {1} @ {2:f0}Hz", Screen::Width(), Screen::Height(),
                    1 / Engine::Get().FrameSeconds()),
             Format("屏幕窗口分辨率: {0}x{1}", Screen::Width(), Screen::Height())},
            {{"全屏", toggleFullScreen}}};
}

constexpr int HighestQuality = static_cast<int>(std::size(ScreenSettings::kQualityNames)) - 1;

void ChangeQuality(int steps) {
    int& level = Screen::Settings().qualityLevel;
    level = std::clamp(level + steps, 0, HighestQuality);
}

InfoPage QualityPage() {
    const int level = std::clamp(Screen::Settings().qualityLevel, 0, HighestQuality);
    const char* remark = level == 0 ? " [最低]" : level == HighestQuality ? " [最高]" : "";
    return {
        "Quality Information",
        {Format("图形质量：{0}{1}", ScreenSettings::kQualityNames[level], remark)},
        {{"降低一级图形质量", [] { ChangeQuality(-1); }}, {"提升一级图形质量", [] { ChangeQuality(1); }}}};
}

InfoPage EnvironmentPage() {
    const DeviceFacts& device = Device::Facts();
    return {"Environment Information",
            {"项目名称：" + device.productName, "项目版本：" + device.appVersion,
             "Astrolith版本：" + device.engineVersion, "公司名称：" + device.companyName},
            {{"退出程序", [] { Engine::Get().RequestQuit(); }}}};
}

/// In the order of DebugType.
constexpr struct {
    const char* name;
    InfoPage (*build)();
} Pages[] = {{"Log", nullptr},       {"Memory", MemoryPage},   {"System", SystemPage},
             {"Screen", ScreenPage}, {"Quality", QualityPage}, {"Environment", EnvironmentPage}};

}  // namespace

void AssistConsole::OnFirstFrame() {
    if (!AllowDebugging) return;
    Log::AddListener({this, &AssistConsole::LogHandler});
    SetShown(true);
}

void AssistConsole::OnDestory() {
    if (IsShown()) Log::RemoveListener({this, &AssistConsole::LogHandler});
}

void AssistConsole::LogHandler(const LogEntry& entry) {
    if (entry.kind == LogKind::Log) return;
    const char* type = entry.kind == LogKind::Assert    ? "Fatal"
                       : entry.kind == LogKind::Warning ? "Warning"
                                                        : "Error";
    const DateTime now = DateTime::FromUnixLocal(static_cast<double>(DeviceClock::UnixSeconds()));
    const std::lock_guard lock(capturedMutex_);
    captured_.push_back({now.ToString("HH:mm:ss"), type, entry.message, entry.stack});
}

void AssistConsole::TakeCaptured() {
    const std::lock_guard lock(capturedMutex_);
    for (LogData& data : std::exchange(captured_, {})) {
        ++(data.type == "Warning" ? _warningLogCount
           : data.type == "Error" ? _errorLogCount
                                  : _fatalLogCount);
        _logInformations.push_back(std::move(data));
    }
    if (_warningLogCount > 0) _fpsColor = GuiColors::kYellow;
    if (_errorLogCount > 0) _fpsColor = GuiColors::kRed;
}

void AssistConsole::ClearLog() {
    _logInformations.clear();
    _warningLogCount = _errorLogCount = _fatalLogCount = 0;
    _currentLogIndex = -1;
    _fpsColor = GuiColors::kGreen;
}

std::string AssistConsole::GetFPSInfo() {
    return Format("FPS {0}", AssistAppProfiler::FrameRateText());
}

void AssistConsole::OnGui(Gui& gui) {
    TakeCaptured();
    if (!AllowDebugging) return;
    gui.fontSize = 14;
    gui.Window(_windowRect, "Console");
    _expansion ? ExpansionGUIWindow(gui) : ShrinkGUIWindow(gui);
}

void AssistConsole::SetExpansion(bool expansion) {
    _expansion = expansion;
    _windowRect = Rect::At(_windowRect.Position(), expansion ? ExpandedSize : ShrunkSize);
}

void AssistConsole::ShrinkGUIWindow(Gui& gui) {
    const Rect button{_windowRect.x + 10, _windowRect.y + Gui::kTitleHeight, 60, 20};
    if (gui.Button(button, GetFPSInfo(), _fpsColor, GuiColors::kRestingFace)) SetExpansion(true);
}

void AssistConsole::ExpansionGUIWindow(Gui& gui) {
    Rect rest{_windowRect.x + Margin, _windowRect.y + Gui::kTitleHeight, ExpandedSize.x - 2 * Margin,
              ExpandedSize.y - Gui::kTitleHeight - Margin};
    const Rect tabs = TakeTop(rest, ButtonHeight);
    constexpr std::size_t columns = 1 + std::size(Pages);
    if (gui.Button(Column(tabs, 0, columns), GetFPSInfo(), _fpsColor, GuiColors::kRestingFace))
        SetExpansion(false);
    for (std::size_t i = 0; i < std::size(Pages); ++i) {
        const auto page = static_cast<DebugType>(i);
        if (gui.Choice(Column(tabs, 1 + i, columns), Pages[i].name, page == _debugType)) _debugType = page;
    }

    if (_debugType == DebugType::Log) return LogPage(gui, rest);
    Vec2 unscrolled;
    Pages[static_cast<int>(_debugType)].build().Show(
        gui, rest, _debugType == DebugType::System ? _scrollSystemView : unscrolled);
}

void AssistConsole::LogPage(Gui& gui, const Rect& page) {
    Rect rest = page;
    const Rect filters = TakeTop(rest, 25);
    gui.Toggle(Column(filters, 0, 4), Format("Warning [{0}]", _warningLogCount), _showWarningLog);
    gui.Toggle(Column(filters, 1, 4), Format("Error [{0}]", _errorLogCount), _showErrorLog);
    gui.Toggle(Column(filters, 2, 4), Format("Fatal [{0}]", _fatalLogCount), _showFatalLog);
    if (gui.Button(Column(filters, 3, 4), "Clear", GuiColors::kWhite, GuiColors::kWarningFace)) ClearLog();

    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < _logInformations.size(); ++i) {
        const std::string& type = _logInformations[i].type;
        if (type == "Warning" ? _showWarningLog : type == "Error" ? _showErrorLog : _showFatalLog)
            shown.push_back(i);
    }
    gui.List(TakeTop(rest, 165), _scrollLogView, shown.size(), LineHeight,
             [&](std::size_t row, const Rect& rect) {
                 const LogData& data = _logInformations[shown[row]];
                 const int index = static_cast<int>(shown[row]);
                 if (gui.Row(rect, Format("[{0}] [{1}] {2}", data.type, data.time, data.message),
                             data.type == "Warning" ? GuiColors::kYellow : GuiColors::kRed,
                             index == _currentLogIndex))
                     _currentLogIndex = index;
             });

    std::string detail;
    if (_currentLogIndex >= 0) {
        const LogData& data = _logInformations.at(static_cast<std::size_t>(_currentLogIndex));
        detail = data.message + "\r\n\r\n" + data.stackTrace;
    }
    gui.TextArea(TakeTop(rest, 100), _scrollCurrentLogView, detail);
}

}  // namespace Astrolith
