#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "framework/prelude.h"
#include "platform/base/log.h"
#include "platform/gui/gui.h"

namespace Astrolith {

/// A draggable window over the game: the frame rate, and when expanded the warnings and errors so far and
/// pages about the device.
class AssistConsole : public GuiLayer {
public:
    enum class DebugType { Log, Memory, System, Screen, Quality, Environment };

    struct LogData {
        /// Local "HH:mm:ss".
        std::string time;
        /// "Warning", "Error" or "Fatal".
        std::string type;
        std::string message;
        std::string stackTrace;
    };

    /// Set it before the first frame. While false, nothing is captured or drawn.
    bool AllowDebugging = false;

    /// Safe on every thread.
    void LogHandler(const LogEntry& entry);
    static std::string GetFPSInfo();

private:
    static constexpr Vec2 ShrunkSize{80, 46};
    static constexpr Vec2 ExpandedSize{600, 360};

    void OnFirstFrame() override;
    void OnDestroyed() override { OnDestory(); }
    void OnDestory();
    void OnGui(Gui& gui) override;

    void TakeCaptured();
    void ClearLog();
    void SetExpansion(bool expansion);
    void ShrinkGUIWindow(Gui& gui);
    void ExpansionGUIWindow(Gui& gui);
    void LogPage(Gui& gui, const Rect& page);

    /// Entries wait here for the main thread, which alone touches the list and the counts.
    std::vector<LogData> captured_;
    std::mutex capturedMutex_;

    Color _fpsColor = GuiColors::kGreen;
    DebugType _debugType = DebugType::Log;
    std::vector<LogData> _logInformations;
    int _currentLogIndex = -1;
    int _warningLogCount = 0;
    int _errorLogCount = 0;
    int _fatalLogCount = 0;
    bool _showWarningLog = true;
    bool _showErrorLog = true;
    bool _showFatalLog = true;
    Vec2 _scrollLogView;
    Vec2 _scrollCurrentLogView;
    Vec2 _scrollSystemView;
    bool _expansion = false;
    Rect _windowRect = Rect::At({}, ShrunkSize);
};

}  // namespace Astrolith
