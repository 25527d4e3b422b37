/*
 * Plays one track: a current clip, the clip it fades from and a queue of clips to follow. Advance
 * moves the clocks, ends a finished fade, reports completed clips and starts a queued one; Apply
 * then samples the result over the pose from below. An entry with a null clip stands for that
 * lower pose, which is how a track fades out.
 */
#include "engine/anim/PuppetTrack.h"

#include <cmath>

namespace Engine {

void PuppetTrack::Set(const PuppetClip* clip, bool loop, float mix) {
    queue_.clear();
    const bool fading = current_ && mix > 0;
    // Only one fade is kept: a call during a fade drops the older clip and starts again at weight
    // 0 from the current one.
    if (fading)
        previous_ = current_;
    else
        previous_.reset();
    mixDuration_ = fading ? mix : 0;
    mixTime_ = 0;
    if (!clip && !fading) {
        current_.reset();
        return;
    }
    current_ = Entry{clip, loop};
}

void PuppetTrack::Add(const PuppetClip* clip, bool loop, float delay, float mix) {
    if (!Current()) {
        Set(clip, loop, mix);
        return;
    }
    Entry e{clip, loop};
    e.delay = delay;
    e.mix = mix;
    queue_.push_back(e);
}

void PuppetTrack::Clear(float mix) {
    Set(nullptr, false, mix);
}

const PuppetClip* PuppetTrack::Current() const {
    return current_ ? current_->clip : nullptr;
}

float PuppetTrack::SampleTime(const Entry& e) {
    const float duration = e.clip ? e.clip->duration : 0;
    if (duration <= 0) return 0;
    return e.loop ? std::fmod(e.time, duration) : std::min(e.time, duration);
}

void PuppetTrack::Advance(float seconds, std::vector<const PuppetClip*>& completed) {
    if (previous_) {
        previous_->time += seconds;
        mixTime_ += seconds;
        if (mixTime_ >= mixDuration_) {
            previous_.reset();
            if (current_ && !current_->clip) current_.reset();  // faded out completely
        }
    }
    if (!current_ || !current_->clip) return;
    Entry& e = *current_;
    const float duration = e.clip->duration;
    const float before = e.time;
    e.time += seconds;
    if (e.loop && duration > 0) {
        if (std::floor(e.time / duration) > std::floor(before / duration))
            completed.push_back(e.clip);
    } else if (!e.completed && e.time >= duration) {
        e.completed = true;
        completed.push_back(e.clip);
    }
    if (!queue_.empty() && e.time >= duration + queue_.front().delay) StartQueued();
}

void PuppetTrack::StartQueued() {
    // The time past the start point carries over: at 0.45, with duration 0.3 and delay 0.1, the
    // next clip begins at 0.05.
    const float overshoot = current_->time - current_->clip->duration - queue_.front().delay;
    Entry next = queue_.front();
    queue_.pop_front();
    // Set clears the queue, so the remaining entries are held aside and put back.
    std::deque<Entry> rest = std::move(queue_);
    Set(next.clip, next.loop, next.mix);
    queue_ = std::move(rest);
    if (current_) current_->time = overshoot;
}

void PuppetTrack::Apply(const PuppetPose& below, PuppetPose& out) const {
    PuppetPose& to = scratch_[0];
    to = below;
    if (current_ && current_->clip) ApplyClip(*current_->clip, SampleTime(*current_), to);
    if (!previous_) {
        out = to;
        return;
    }
    PuppetPose& from = scratch_[1];
    // Both sides start from the lower pose, so a value keyed by just one clip fades to or from it.
    from = below;
    if (previous_->clip) ApplyClip(*previous_->clip, SampleTime(*previous_), from);
    BlendPoses(from, to, mixDuration_ > 0 ? std::min(1.0f, mixTime_ / mixDuration_) : 1.0f, out);
}

}  // namespace Engine
