/*
 * Shows the log in a full-screen overlay and detects the circles that open it. Whichever thread
 * logs runs `Record`, which queues the line under the mutex; the next GUI pass moves the queue
 * into `lines_`, which needs no lock because the logging threads never touch it. While the overlay
 * is hidden nothing empties the queue, so it drops its oldest line once it holds `kMaxLines`. Line
 * numbers start at 1, so a selection numbered 0 means that no line is chosen.
 */
#include "platform/gui/log_viewer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/date_time.h"
#include "platform/base/format.h"
#include "platform/engine/device.h"
#include "platform/engine/input.h"
#include "platform/engine/object_template.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"

namespace platform {
namespace {

constexpr float kMargin = 20;
constexpr float kInnerWidth = Gui::kWidth - 2 * kMargin;
constexpr float kGap = 12;
constexpr float kButtonHeight = 56;
constexpr float kRowHeight = 38;

constexpr const char* kLevelNames[] = {"Info", "Warning", "Error"};
constexpr Color kLevelColors[] = {GuiColors::kWhite, GuiColors::kYellow, GuiColors::kRed};

}  // namespace

void CircleCounter::MoveTo(Vec2 point) {
    constexpr float kStepsAcrossScreen = 18;
    constexpr float kSharpestTurn = 100 * kRadiansPerDegree;
    const Vec2 step = point - point_;
    // A short step leaves `point_` alone, so slow movement adds up until it is long enough to give
    // a steady heading. On a screen 720 wide that takes 40.
    if (step.Length() < Screen::Size().x / kStepsAcrossScreen) return;

    const float heading = std::atan2(step.y, step.x);
    // Wraps the difference into half a turn either way: from 170 to -170 degrees is a turn of 20,
    // not -340. The first step has no earlier heading and turns by 0.
    const float turn = std::remainder(heading - heading_.value_or(heading), 2 * kPi);
    turned_ = std::abs(turn) > kSharpestTurn ? 0 : turned_ + turn;
    heading_ = heading;
    point_ = point;
}

int CircleCounter::Circles() const {
    // The first and the last step of a stroke show no turn.
    constexpr float kAllowance = 0.25f;
    // The cast drops the fraction: 280 degrees give 0.78 + 0.25 and count as one circle, 260 give
    // 0.97 and count as none.
    return static_cast<int>(std::abs(turned_) / (2 * kPi) + kAllowance);
}

void LogViewer::ReadTemplate(const TemplateFields& fields) {
    fields.Read("gestureCount", gestureCount);
}

void LogViewer::OnEnabled() {
    Log::AddListener({this, &LogViewer::Record});
}

void LogViewer::OnDisabled() {
    Log::RemoveListener({this, &LogViewer::Record});
}

void LogViewer::Record(const LogEntry& entry) {
    const Level level = entry.kind == LogKind::Log       ? kInfo
                        : entry.kind == LogKind::Warning ? kWarning
                                                         : kError;
    std::string text = entry.message.substr(0, kMaxLineBytes);
    // The message comes first, so a long one leaves less room for the stack, or none.
    if (!entry.stack.empty()) text = (text + "\n\n" + entry.stack).substr(0, kMaxLineBytes);

    const std::lock_guard lock(mutex_);
    if (arrivals_.size() == kMaxLines) arrivals_.pop_front();
    arrivals_.push_back({level, DeviceClock::UnixSeconds(), std::move(text), ++lastNumber_});
}

void LogViewer::TakeArrivals() {
    const std::lock_guard lock(mutex_);
    for (; !arrivals_.empty(); arrivals_.pop_front()) {
        // Dropping the first line moves the others up by a row, so a list scrolled to 380 goes to
        // 342. A line hidden by its filter has no row and moves nothing.
        if (lines_.size() == kMaxLines) {
            // What the reader is looking at stays in place.
            if (shows_[lines_.front().level]) listScroll_.y -= kRowHeight;
            lines_.pop_front();
        }
        lines_.push_back(std::move(arrivals_.front()));
    }
}

void LogViewer::OnFrame() {
    const Input& input = Input::Get();
    if (IsShown() || !input.IsPointerHeld() || input.IsStrokeClaimed()) return;
    for (const InputEvent& event : input.Events()) {
        if (event.kind == InputEvent::Kind::PointerDown) gesture_ = CircleCounter(event.position);
        if (event.kind == InputEvent::Kind::PointerMove) gesture_.MoveTo(event.position);
    }
    // At least one circle is needed even if the template says 0; otherwise any unclaimed touch
    // would open the viewer.
    if (gesture_.Circles() < std::max(gestureCount, 1)) return;
    gesture_ = CircleCounter();
    followsNewest_ = true;
    SetShown(true);
}

bool LogViewer::OnBackKey() {
    SetShown(false);
    return true;
}

void LogViewer::OnGui(Gui& gui) {
    TakeArrivals();
    const Vec2 screen = Gui::ScreenSize();
    gui.Panel(Rect::At({}, screen), 0);
    gui.fontSize = 40;
    gui.Heading({kMargin + 4, kMargin, 300, kButtonHeight}, "LOG VIEWER");

    gui.fontSize = 22;
    const auto headerButton = [&](float placeFromRight, const char* text, Color face) {
        constexpr float kWidth = 112;
        const float left = screen.x - kMargin - kWidth - placeFromRight * (kWidth + kGap);
        return gui.Button({left, kMargin, kWidth, kButtonHeight}, text, GuiColors::kWhite, face);
    };
    // The button is the left operand so that it is drawn even while nothing is selected.
    if (headerButton(2, "COPY", GuiColors::kActionFace) && selected_.number)
        Device::SetClipboard(selected_.text);
    if (headerButton(1, "CLEAR", GuiColors::kButtonFace)) {
        lines_.clear();
        selected_ = {};
    }
    if (headerButton(0, "CLOSE", GuiColors::kWarningFace)) SetShown(false);
    ShowFilters(gui, kMargin + kButtonHeight + kGap);

    gui.fontSize = 20;
    const float listTop = kMargin + 2 * (kButtonHeight + kGap);
    const float detailTop = screen.y * 0.72f;
    ShowLines(gui, {kMargin, listTop, kInnerWidth, detailTop - kGap - listTop});
    gui.TextArea({kMargin, detailTop, kInnerWidth, screen.y - kMargin - detailTop}, detailScroll_,
                 selected_.number ? selected_.text : "Tap a line to read all of it.");
}

void LogViewer::ShowFilters(Gui& gui, float top) {
    // Three shares of the width plus one gap, each less a gap: (680 + 12) / 3 - 12 is about 218.7.
    Rect rect{kMargin, top, (kInnerWidth + kGap) / float{kLevelCount} - kGap, kButtonHeight};
    for (const Level level : {kInfo, kWarning, kError}) {
        const auto count = std::count_if(lines_.begin(), lines_.end(),
                                         [=](const Line& line) { return line.level == level; });
        gui.Toggle(rect, Format("{0}  {1}", kLevelNames[level], count), shows_[level]);
        rect.x += rect.width + kGap;
    }
}

void LogViewer::ShowLines(Gui& gui, const Rect& rect) {
    std::vector<const Line*> shown;
    for (const Line& line : lines_) {
        if (shows_[line.level]) shown.push_back(&line);
    }
    const auto showLine = [&](std::size_t index, const Rect& row) {
        const Line& line = *shown[index];
        const DateTime time = DateTime::FromUnixLocal(static_cast<double>(line.unixSeconds));
        if (gui.Row(row, time.ToString("HH:mm:ss") + "  " + line.text, kLevelColors[line.level],
                    line.number == selected_.number)) {
            selected_ = line;
            detailScroll_ = {};
        }
    };
    // The largest float asks for the end of the list. `List` then answers whether it still stands
    // there, so scrolling back stops the following and returning to the end resumes it.
    if (followsNewest_) listScroll_.y = std::numeric_limits<float>::max();
    followsNewest_ = gui.List(rect, listScroll_, shown.size(), kRowHeight, showLine);
}

}  // namespace platform
