/*
 * Builds a sequence's timeline by editing its TweenRecord: entries go into the track, and the
 * duration grows to cover them. Adding calls pass through Editable, which refuses a dead, nested
 * or started sequence; those that take a tween also check it with Adoptable before Adopt records
 * it. Append reads the current duration and Join the last insert start, so the order of the calls
 * decides the times.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

namespace Engine {

Sequence Sequence::Create() {
    TweenManager& manager = TweenManager::Current();
    return Sequence(&manager, manager.Create(TweenKind::Sequence));
}

TweenRecord* Sequence::Editable(const char* what) const {
    TweenRecord* r = Controllable(what);
    if (r && r->started) {
        Log::Warning("{}: the sequence has already started", what);
        return nullptr;
    }
    return r;
}

TweenRecord* Sequence::Adoptable(const Tween& tween, const TweenRecord& sequence,
                                 const char* what) const {
    TweenRecord* child = tween.Resolve();
    // A sequence added to itself would contain itself, so it is refused like a dead tween.
    if (!child || child == &sequence) {
        Log::Warning("{}: the tween is not alive", what);
        return nullptr;
    }
    if (child->nested || child->started) {
        Log::Warning("{}: the tween is already in a sequence or has started", what);
        return nullptr;
    }
    // An endless child would have an infinite length, so its loops are cut here, before Adopt or
    // Prepend reads FullDuration.
    if (child->LoopsForever()) {
        Log::Warning("{}: a tween looping forever plays once inside a sequence", what);
        child->loops = 1;
    }
    return child;
}

// The child's delay becomes part of its place. With start 2, delay 0.5 and length 1, the entry
// runs from 2.5 to 3.5 and the sequence lasts at least 3.5, while lastInsertStart stays 2 so that
// a joined tween adds only its own delay.
void Sequence::Adopt(TweenRecord& r, TweenRecord& child, const Tween& tween, float start) {
    child.nested = true;
    const float at = std::max(start, 0.0f) + child.delay;
    child.delay = 0;
    child.delayComplete = true;
    SequenceEntry entry;
    entry.start = at;
    entry.length = static_cast<float>(child.FullDuration());
    // Index and generation instead of a pointer: once the child is killed and its slot reused, the
    // entry no longer resolves.
    entry.index = tween.slot_.index;
    entry.generation = tween.slot_.generation;
    r.track->entries.push_back(entry);
    r.track->lastInsertStart = std::max(start, 0.0f);
    r.duration = std::max(r.duration, at + entry.length);
}

void Sequence::Place(const Tween& tween, float start, const char* what) {
    TweenRecord* r = Editable(what);
    if (!r) return;
    if (TweenRecord* child = Adoptable(tween, *r, what)) Adopt(*r, *child, tween, start);
}

void Sequence::ShiftEntries(TweenRecord& r, float seconds) {
    for (SequenceEntry& e : r.track->entries) e.start += seconds;
    r.duration += seconds;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (TweenRecord* r = Editable("Append")) Place(tween, r->duration, "Append");
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (TweenRecord* r = Editable("Join")) Place(tween, r->track->lastInsertStart, "Join");
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    Place(tween, seconds, "Insert");
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    TweenRecord* r = Editable("Prepend");
    TweenRecord* child = r ? Adoptable(tween, *r, "Prepend") : nullptr;
    if (!child) return *this;
    // The shift must come before Adopt, which clears the delay read here. In a 3 second sequence,
    // a 1 second tween with a 0.5 delay moves the entries by 1.5 and makes the duration 4.5.
    ShiftEntries(*r, child->delay + static_cast<float>(child->FullDuration()));
    Adopt(*r, *child, tween, 0);
    // The prepended tween comes first among entries at the same time.
    auto& entries = r->track->entries;
    std::rotate(entries.begin(), entries.end() - 1, entries.end());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenRecord* r = Editable("AppendInterval")) {
        // Join after an interval starts where the gap begins: with duration 2 and an interval of
        // 1, Join places at 2 and Append at 3.
        r->track->lastInsertStart = r->duration;
        r->duration += std::max(seconds, 0.0f);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenRecord* r = Editable("PrependInterval")) {
        ShiftEntries(*r, std::max(seconds, 0.0f));
        r->track->lastInsertStart = 0;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenRecord* r = Editable("AppendCallback"))
        InsertCallback(r->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    TweenRecord* r = Editable("InsertCallback");
    if (!r || !callback) return *this;
    const float at = std::max(seconds, 0.0f);
    SequenceEntry entry;
    entry.start = at;
    entry.call = std::make_shared<const std::function<void()>>(std::move(callback));
    r->track->entries.push_back(std::move(entry));
    r->track->lastInsertStart = at;
    // A callback beyond the end lengthens the sequence, so that the playhead can reach it.
    r->duration = std::max(r->duration, at);
    return *this;
}

}  // namespace Engine
