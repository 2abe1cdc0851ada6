/*
 * Each `Play` makes its own copies of the slots, and every frame enters those whose start has come
 * and drops those whose end has. Slots stopped before they were entered get no calls.
 */
#include "platform/animation/timeline.h"

#include <algorithm>

#include "platform/engine/time.h"

namespace platform {

void Timeline::Add(Ref<TimelineClip> clip, float start, float duration) {
    // Clips with the same start keep the order in which they were added.
    slots_.insert(std::ranges::upper_bound(slots_, start, {}, &Slot::start),
                  {.clip = std::move(clip), .start = start, .end = start + duration});
}

void Timeline::Play() {
    Stop();
    time_ = 0;
    for (Slot slot : slots_) {
        slot.behaviour = slot.clip->CreatePlayable(*this, Owner());
        playing_.push_back(Make<Slot>(std::move(slot)));
    }
    Evaluate();
}

void Timeline::Stop() {
    // The list is emptied first, so an `OnExit` that calls `Stop` again can't exit a slot twice.
    for (const Ref<Slot>& slot : std::exchange(playing_, {})) {
        if (slot->isEntered) slot->behaviour->OnExit(*Owner());
    }
}

void Timeline::OnFrame() {
    time_ += Time::Delta();
    Evaluate();
}

void Timeline::Evaluate() {
    const double now = time_ + Time::kTolerance;
    // A behaviour may stop or restart the timeline, so each slot is looked up again.
    for (const Ref<Slot>& slot : std::vector(playing_)) {
        if (now < slot->start || std::ranges::count(playing_, slot) == 0) continue;
        if (!std::exchange(slot->isEntered, true)) slot->behaviour->OnEnter(*Owner());
        // A long frame may enter and exit a clip in one go. If `OnEnter` stopped the timeline,
        // `Stop` has already made the exit call and nothing is erased here.
        if (now >= slot->end && std::erase(playing_, slot) > 0) slot->behaviour->OnExit(*Owner());
    }
}

}  // namespace platform
