#pragma once
// One track of a puppet's animation: the clip it plays (looping or once), the clip it is
// cross-fading from, and the clips queued after it. A track keys only what its clips
// key; everything else comes from the tracks below it (or the rest pose), so track 1
// can blink the eyes over whatever track 0 does with the body. A clip played once
// holds its last frame until something replaces it.
#include <deque>
#include <optional>
#include <vector>

#include "engine/anim/PuppetPose.h"

namespace Engine {

class PuppetTrack {
public:
    // Plays `clip` from its start, fading over `mix` seconds from what played before
    // (nothing on an empty track: it starts at once; a fade under way is cut short and
    // the new one starts from the clip that was current). Null fades to nothing.
    void Set(const PuppetClip* clip, bool loop, float mix);
    // Plays `clip` after the current one: once that has played for its duration plus
    // `delay` seconds (a looping one, its first round). On an empty track it starts now.
    void Add(const PuppetClip* clip, bool loop, float delay, float mix);
    // Fades the track out over `mix` seconds (at once for 0) and forgets the queue.
    void Clear(float mix);

    // The clip it plays now, or null.
    const PuppetClip* Current() const;
    bool IsEmpty() const { return !current_ && !previous_; }

    // Moves time on; appends every clip that came to its end meanwhile.
    void Advance(float seconds, std::vector<const PuppetClip*>& completed);
    // The pose of this track laid over `below`.
    void Apply(const PuppetPose& below, PuppetPose& out) const;

private:
    struct Entry {
        const PuppetClip* clip = nullptr;  // null: nothing (a track fading out)
        bool loop = false;
        float time = 0;
        float delay = 0;  // queued entries: after the one before has played
        float mix = 0;    // queued entries: the fade they start with
        bool completed = false;
    };
    static float SampleTime(const Entry& e);
    void StartQueued();

    std::optional<Entry> current_;
    std::optional<Entry> previous_;  // fading out
    float mixDuration_ = 0;
    float mixTime_ = 0;
    std::deque<Entry> queue_;
    mutable PuppetPose scratch_[2];
};

}  // namespace Engine
