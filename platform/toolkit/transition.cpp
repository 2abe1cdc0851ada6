/*
 * Plays a plan of timed steps on the widgets of a panel. The constructor makes one track for each
 * step at the same index, and the code relies on that pairing. Play rewinds and gives Advance to
 * the stage; each frame Advance lets the steps write their values and collect the hooks that are
 * due, then runs those hooks in order of time. Hooks may play or stop the transition themselves,
 * which Advance notices by the run counter.
 */
#include "platform/toolkit/transition.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/base/format.h"
#include "platform/base/frame.h"
#include "platform/toolkit/blueprint.h"
#include "platform/toolkit/stage.h"

namespace platform {
namespace {

using Property = TransitionStep::Property;

// Every property travels as a Vec2 so that one piece of code can blend them all; alpha and
// rotation use only x.
Vec2 Read(const Widget& widget, Property property) {
    switch (property) {
        case Property::Position:
            return widget.Position();
        case Property::Offset:
            return widget.Offset();
        case Property::Size:
            return widget.Size();
        case Property::Scale:
            return widget.Scale();
        case Property::Alpha:
            return {widget.Alpha()};
        case Property::Rotation:
            return {widget.Rotation()};
        case Property::None:
            break;
    }
    return {};
}

void Write(Widget& widget, Property property, Vec2 value) {
    switch (property) {
        case Property::Position:
            return widget.SetPosition(value);
        case Property::Offset:
            return widget.SetOffset(value);
        case Property::Size:
            return widget.SetSize(value);
        case Property::Scale:
            return widget.SetScale(value);
        case Property::Alpha:
            return widget.SetAlpha(value.x);
        case Property::Rotation:
            return widget.SetRotation(value.x);
        case Property::None:
            return;
    }
}

}  // namespace

Transition::Transition(Ref<const TransitionPlan> plan, const Ref<Panel>& owner) : plan_(std::move(plan)) {
    for (const TransitionStep& step : plan_->steps) {
        // Without a `from` the start is a placeholder, which RunStep replaces with the widget's
        // own value when the step begins, unless SetValue gave one.
        tracks_.push_back({.target = FollowPath(owner, step.target), .start = {step.from.value_or(Vec2{})}});
    }
}

const std::string& Transition::Name() const {
    return plan_->name;
}

void Transition::Play(Action<> onComplete) {
    if (IsDestroyed()) return;
    // Tells an Advance that is in the middle of its hooks that the rest belong to an earlier run.
    ++run_;
    playing_ = true;
    onComplete_ = std::move(onComplete);
    time_ = 0;
    Rewind();
    // Playing again in mid-run does not double the speed, since the stage does not add a step that
    // is already running.
    Stage::Get().Animate({this, &Transition::Advance});
}

void Transition::Stop() {
    ++run_;
    playing_ = false;
    // A stopped run drops its callback without calling it.
    onComplete_ = {};
}

void Transition::Dispose() {
    Stop();
    MarkDestroyed();
    for (Track& track : tracks_) track.start.hook = track.end.hook = {};
}

std::vector<Transition::Key*> Transition::KeysAt(std::string_view label, bool tweensOnly) {
    std::vector<Key*> keys;
    // An empty label would match the steps that have none, so it matches nothing and ends in the
    // exception.
    for (std::size_t i = 0; i < tracks_.size() && !label.empty(); ++i) {
        const TransitionStep& step = plan_->steps[i];
        if (tweensOnly && step.property == Property::None) continue;
        if (step.label == label) keys.push_back(&tracks_[i].start);
        if (step.endLabel == label) keys.push_back(&tracks_[i].end);
    }
    if (keys.empty()) {
        throw std::invalid_argument(Format("The transition \"{0}\" has no label \"{1}\"", Name(), label));
    }
    return keys;
}

void Transition::SetHook(std::string_view label, Action<> hook) {
    // Only the first match gets the hook. There is one, as KeysAt throws rather than return an
    // empty list.
    KeysAt(label, false).front()->hook = std::move(hook);
}

void Transition::SetValue(std::string_view label, Vec2 value) {
    for (Key* key : KeysAt(label, true)) {
        key->value = value;
        // Stays set for later runs too, so RunStep does not put the plan's value back.
        key->isReplaced = true;
    }
}

void Transition::Rewind() {
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        const TransitionStep& step = plan_->steps[i];
        Track& track = tracks_[i];
        track.start.isReached = track.end.isReached = false;

        const Ref<Widget> target = track.target.Lock();
        if (!target) continue;
        // A start value that is already known shows at once, even if the step itself begins later.
        if (step.isFirst && (step.from || track.start.isReplaced))
            Write(*target, step.property, track.start.value);
        // Steps at time 0 make their assignments now rather than a frame later; the others wait
        // for RunStep.
        if (step.at > 0) continue;
        for (const Assignment& assignment : step.assignments) assignment.ApplyTo(target);
    }
}

void Transition::RunStep(std::size_t index, std::vector<Cue>& cues) {
    const TransitionStep& step = plan_->steps[index];
    Track& track = tracks_[index];
    // A finished step writes no more, so the property is free for later steps or other code.
    if (track.end.isReached || time_ < step.at) return;
    const Ref<Widget> target = track.target.Lock();

    // True only once in a run, at the first frame that reaches the step.
    if (!std::exchange(track.start.isReached, true)) {
        cues.push_back({step.at, track.start.hook});
        if (target && !step.from && !track.start.isReplaced) track.start.value = Read(*target, step.property);
        // Needs the start from the line above: from (10, 0), a `to` of (5, 0) ends at (15, 0) if
        // relative, else at (5, 0).
        if (!track.end.isReplaced) track.end.value = step.isRelative ? track.start.value + step.to : step.to;
        for (const Assignment& assignment : step.assignments) assignment.ApplyTo(target);
    }

    Vec2 value = track.end.value;
    // A step at 0.5 that lasts 0.2 is halfway at 0.6; at 0.8 it writes its exact end, with a cue
    // for 0.7. A duration of zero always comes here, so the division below never sees it.
    if (time_ >= step.at + step.duration) {
        track.end.isReached = true;
        cues.push_back({step.at + step.duration, track.end.hook});
    } else {
        value = Lerp(track.start.value, value, Eased(step.ease, (time_ - step.at) / step.duration));
    }
    if (target) Write(*target, step.property, value);
}

bool Transition::Advance(float seconds) {
    if (!playing_) return false;
    time_ += seconds;
    std::vector<Cue> cues;
    for (std::size_t i = 0; i < tracks_.size(); ++i) RunStep(i, cues);

    const unsigned run = run_;
    // One long frame can reach several steps, whose cues come in plan order. The stable sort puts
    // them in order of time and keeps plan order for equal times.
    std::stable_sort(cues.begin(), cues.end(), [](const Cue& a, const Cue& b) { return a.time < b.time; });
    for (const Cue& cue : cues) {
        Guarded("Transition hook", cue.hook);
        // The hook called Play or Stop, so the remaining cues are out of date. `playing_` is true
        // after Play, and the stage then keeps this step.
        if (run_ != run) return playing_;
    }

    if (time_ < plan_->duration) return true;
    if (plan_->loop) {
        // Keeps the overshoot so that loops do not fall behind: with a duration of 2, a time of
        // 2.1 goes on at 0.1.
        time_ = std::fmod(time_, plan_->duration);
        Rewind();
        return true;
    }
    playing_ = false;
    // Taken out before the call, so that the callback can call Play with a new one, which must not
    // be cleared afterwards.
    Guarded("Transition end", std::exchange(onComplete_, {}));
    // True if the callback started a new run; that run depends on this step staying with the
    // stage.
    return playing_;
}

}  // namespace platform
