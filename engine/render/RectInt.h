#pragma once
// An integer rectangle of pixels or texels: x, y is the lower-left corner, the far edges
// (x + width, y + height) are exclusive.
#include <algorithm>

namespace Engine {

struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const RectInt&, const RectInt&) = default;

    int XMax() const { return x + width; }
    int YMax() const { return y + height; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(int px, int py) const { return px >= x && px < XMax() && py >= y && py < YMax(); }

    static RectInt FromEdges(int x0, int y0, int x1, int y1) { return {x0, y0, x1 - x0, y1 - y0}; }

    RectInt Intersect(const RectInt& o) const {
        const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const int x1 = std::min(XMax(), o.XMax()), y1 = std::min(YMax(), o.YMax());
        if (x1 <= x0 || y1 <= y0) return {};
        return FromEdges(x0, y0, x1, y1);
    }
    // The smallest rectangle holding both; an empty rectangle adds nothing.
    RectInt Union(const RectInt& o) const {
        if (IsEmpty()) return o;
        if (o.IsEmpty()) return *this;
        return FromEdges(std::min(x, o.x), std::min(y, o.y), std::max(XMax(), o.XMax()),
                         std::max(YMax(), o.YMax()));
    }
};

}  // namespace Engine
