/*
 * Reserves a margin-padded cell for a picture on the first page with room, and keeps the occupied
 * height of a page as a skyline of segments. Add asks TryPlace for the free spot with the smallest
 * y, then Raise lifts the skyline there to the cell's far edge. The segments stay sorted by x and
 * span the page width without gaps, which both helpers depend on.
 */
#include "tools/bake/AtlasPacker.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace Tools::Bake {

namespace {
int NextPowerOfTwo(int v) {
    int p = 1;
    while (p < v) p *= 2;
    return p;
}
}  // namespace

AtlasPacker::AtlasPacker(int pageSize, int margin) : pageSize_(pageSize), margin_(margin) {}

bool AtlasPacker::TryPlace(Page& page, int w, int h, int& outX, int& outY) const {
    int bestY = std::numeric_limits<int>::max(), bestX = 0;
    for (size_t i = 0; i < page.skyline.size(); ++i) {
        const int x = page.skyline[i].x;
        // Segments run left to right, so once one start is too far right, the later ones are too.
        if (x + w > pageSize_) break;
        int y = 0, covered = 0;
        for (size_t j = i; j < page.skyline.size() && covered < w; ++j) {
            // The cell rests on the highest segment it spans: heights 10 and 30 under it give y =
            // 30.
            y = std::max(y, page.skyline[j].y);
            covered = page.skyline[j].x + page.skyline[j].w - x;
        }
        if (y + h > pageSize_) continue;
        // The strict comparison keeps the leftmost of equal heights.
        if (y < bestY) {
            bestY = y;
            bestX = x;
        }
    }
    if (bestY == std::numeric_limits<int>::max()) return false;
    outX = bestX;
    outY = bestY;
    return true;
}

// The columns x .. x+w now stand at height y.
void AtlasPacker::Raise(Page& page, int x, int y, int w) {
    std::vector<Segment> next;
    for (const Segment& s : page.skyline) {
        const int end = s.x + s.w;
        if (end <= x || s.x >= x + w) {
            next.push_back(s);
            continue;
        }
        if (s.x < x) next.push_back({s.x, s.y, x - s.x});
        if (end > x + w) next.push_back({x + w, s.y, end - (x + w)});
    }
    next.push_back({x, y, w});
    std::sort(next.begin(), next.end(),
              [](const Segment& a, const Segment& b) { return a.x < b.x; });
    page.skyline.clear();
    for (const Segment& s : next) {
        // Neighbours touch, so equal heights can join into one segment.
        if (!page.skyline.empty() && page.skyline.back().y == s.y)
            page.skyline.back().w += s.w;
        else
            page.skyline.push_back(s);
    }
}

Placement AtlasPacker::Add(int w, int h) {
    const int cw = w + 2 * margin_, ch = h + 2 * margin_;
    if (cw > pageSize_ || ch > pageSize_)
        throw std::invalid_argument("a " + std::to_string(w) + "x" + std::to_string(h) +
                                    " picture does not fit an atlas page");
    // Earlier pages are tried first to fill their gaps. The size check above guarantees an end,
    // because a fresh page takes a cell that passed it.
    for (size_t p = 0;; ++p) {
        if (p == pages_.size()) pages_.push_back(Page{{{0, 0, pageSize_}}, 0, 0});
        Page& page = pages_[p];
        int x = 0, y = 0;
        if (!TryPlace(page, cw, ch, x, y)) continue;
        Raise(page, x, y + ch, cw);
        page.right = std::max(page.right, x + cw);
        page.bottom = std::max(page.bottom, y + ch);
        return {static_cast<int>(p), {x + margin_, y + margin_, w, h}};
    }
}

int AtlasPacker::UsedWidth(int page) const {
    return NextPowerOfTwo(pages_.at(page).right);
}
int AtlasPacker::UsedHeight(int page) const {
    return NextPowerOfTwo(pages_.at(page).bottom);
}

}  // namespace Tools::Bake
