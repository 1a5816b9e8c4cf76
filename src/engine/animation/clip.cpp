/*
 * Builds clips and applies them at a given time. Tracks are closures that set their target for a
 * time; events are kept sorted and handed to the caller instead of being called here.
 */
#include "engine/animation/clip.h"

Clip& Clip::Event(float time, Callback<> call) {
    time = std::clamp(time, 0.f, length_);
    // The upper bound puts an event behind others of the same time, so they are called in the
    // order they were added.
    events_.insert(std::ranges::upper_bound(events_, time, {}, &TimedCall::time), {time, std::move(call)});
    return *this;
}

Clip& Clip::Loop() {
    loops_ = true;
    return *this;
}

Clip& Clip::With(const Clip& other, float delay) {
    const float end = delay + other.length_;
    // Must grow before the events are added, because Event clamps their times to the length.
    length_ = std::max(length_, end);
    for (const auto& track : other.tracks_) {
        // Compared with the end itself, since `end - delay` may round to just short of the last key.
        tracks_.emplace_back([track, delay, end, length = other.length_](float time, bool starting) {
            track(time >= end ? length : time - delay, starting);
        });
    }
    for (const TimedCall& event : other.events_) Event(event.time + delay, event.call);
    return *this;
}

Clip Clip::LastPose() const {
    Clip still;
    for (const auto& track : tracks_) {
        still.tracks_.emplace_back([track, end = length_](float, bool starting) { track(end, starting); });
    }
    return still;
}

void Clip::Pose(float time) {
    // Just the first pose after a rewind is a starting one.
    const bool starting = std::exchange(starting_, false);
    for (const auto& track : tracks_) track(time, starting);
}

void Clip::CollectEvents(float from, float to, std::vector<Callback<>>& due) const {
    for (const TimedCall& event : events_) {
        // The half-open range gives an event on the border of two steps to the later one, so it is
        // not called twice.
        if (event.time >= from && event.time < to) due.push_back(event.call);
    }
}
