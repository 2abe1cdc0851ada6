#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "platform/base/log.h"
#include "platform/gui/gui.h"

namespace platform {

/// Counts the circles of one stroke by adding up how it turns. A corner starts the count again, so zigzags
/// and small scribbles come to nothing.
class CircleCounter {
public:
    explicit CircleCounter(Vec2 start = {}) : point_(start) {}

    void MoveTo(Vec2 point);
    int Circles() const;

private:
    Vec2 point_;
    std::optional<float> heading_;
    /// Radians.
    float turned_ = 0;
};

/// The newest lines of the log stream, on the whole screen. Circles drawn in one stroke open it, unless the
/// game claims the stroke (`Input::ClaimStroke`); its button or the back key closes it.
class LogViewer : public GuiLayer {
public:
    static constexpr std::size_t kMaxLines = 500;
    /// For a message with its stack; the rest is dropped.
    static constexpr std::size_t kMaxLineBytes = 4096;

    int gestureCount = 10;

    void ReadTemplate(const TemplateFields& fields) override;

private:
    enum Level { kInfo, kWarning, kError, kLevelCount };

    struct Line {
        Level level = kInfo;
        std::int64_t unixSeconds = 0;
        std::string text;
        std::uint64_t number = 0;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnGui(Gui& gui) override;
    bool OnBackKey() override;

    void Record(const LogEntry& entry);
    void TakeArrivals();
    void ShowFilters(Gui& gui, float top);
    void ShowLines(Gui& gui, const Rect& rect);

    /// Guards the two below, which any thread that logs writes.
    std::mutex mutex_;
    std::deque<Line> arrivals_;
    std::uint64_t lastNumber_ = 0;

    std::deque<Line> lines_;
    /// A copy, so that it stays when newer lines push it out.
    Line selected_;
    bool shows_[kLevelCount] = {true, true, true};
    bool followsNewest_ = true;
    Vec2 listScroll_;
    Vec2 detailScroll_;
    CircleCounter gesture_;
};

}  // namespace platform
