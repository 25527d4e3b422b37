#pragma once
// Packs rectangles into square atlas pages with a skyline, bottom-left first. Placement
// depends only on the sizes and their order, so a bake is repeatable. Every rectangle
// keeps `margin` free texels on each side inside its cell, so two packed pictures are
// at least 2 x margin apart and none touches a page edge closer than `margin`.
#include <vector>

#include "tools/bake/Image.h"

namespace Tools::Bake {

struct Placement {
    int page = 0;
    PixelRect rect;  // where the picture goes, margin excluded
};

class AtlasPacker {
public:
    AtlasPacker(int pageSize, int margin);

    // Places one w x h picture; opens a new page when no open page has room. Throws
    // std::invalid_argument when it cannot fit even an empty page.
    Placement Add(int w, int h);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    // The smallest power-of-two width and height that hold everything on `page`.
    int UsedWidth(int page) const;
    int UsedHeight(int page) const;
    int Margin() const { return margin_; }

private:
    struct Segment {
        int x, y, w;
    };
    struct Page {
        std::vector<Segment> skyline;
        int right = 0, bottom = 0;
    };
    bool TryPlace(Page& page, int w, int h, int& outX, int& outY) const;
    static void Raise(Page& page, int x, int y, int w);

    int pageSize_;
    int margin_;
    std::vector<Page> pages_;
};

}  // namespace Tools::Bake
