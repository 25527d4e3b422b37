#pragma once
// What changed on a kept framebuffer from one draw list to the next. Commands that come
// back the same (same kind, place, blend, program, texture bindings) in the same order
// leave their pixels alone; the others mark their pixels, a command that appears or
// disappears all of them, one whose textures were written to only where it reads the
// written texels. Redrawing the changed regions with the new list gives exactly the
// pixels of a full redraw, provided the list sets every pixel it reads (it starts by
// clearing the colour and the mask).
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RectInt.h"

namespace Engine {

class FrameDamage {
public:
    // The regions (disjoint, inside the target) whose pixels the new list may change,
    // and remembers the list for the next call. The whole target after Reset, on the first
    // list and when the target's size changes.
    const std::vector<RectInt>& Update(const DrawList& list);
    // The next Update redraws everything.
    void Reset() { previous_.clear(), width_ = 0, height_ = 0; }
    // Adds a region to what the next Update reports (pixels changed behind the list's back).
    void AddPending(const RectInt& region) { pending_.push_back(region); }

    // The regions of the last Update.
    const std::vector<RectInt>& Regions() const { return regions_; }
    // Their share of the target's pixels, 0..1.
    double Share() const;

    // Disjoint rectangles covering the given ones (within bands of kBandRows rows: rows of
    // one band go to one rasteriser task).
    static std::vector<RectInt> Disjoint(std::span<const RectInt> rects, int width, int height);

private:
    struct TextureUse {
        std::uint64_t id = 0;  // 0: no texture
        std::uint64_t version = 0;
    };
    struct Record {
        std::uint64_t shape = 0;  // everything that decides the pixels but texture contents
        RectInt bounds;
        std::array<TextureUse, kMaxSamplers> textures{};
    };
    static Record RecordOf(const DrawList::Command& c);
    // Matches the old and new records in order (longest common run of equal shapes);
    // unmatched ones are marked.
    void Compare(const std::vector<Record>& next, const DrawList& list,
                 std::vector<RectInt>& damage) const;
    static void AddTextureDamage(const Record& old, const DrawList::Command& now,
                                 std::vector<RectInt>& damage);

    std::vector<Record> previous_;
    std::vector<RectInt> pending_;
    std::vector<RectInt> regions_;
    int width_ = 0, height_ = 0;
};

}  // namespace Engine
