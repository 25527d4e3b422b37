/*
 * Builds SVG text by joining strings: small fragments are made first and then passed to Document,
 * which puts them in one root element. Coordinates and filter lengths go through N, so they share
 * one short format. The only changing state is inside each Rng, whose results depend on its seed
 * and the order of draws.
 */
#include "tools/art/SvgKit.h"

#include <cmath>
#include <cstdio>

namespace Tools::Art {

const std::vector<Hue>& AllHues() {
    static const std::vector<Hue> hues{kPink, kLilac, kMint, kSky, kLemon, kPeach};
    return hues;
}

// Zero would map to itself forever; the constructor replaces a zero seed, and these steps never
// turn a non-zero state into zero.
uint32_t Rng::Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
}

// Uses one draw, cut to a million steps: a remainder of 250000 between 2 and 4 gives 2.5.
float Rng::Uniform(float lo, float hi) {
    return lo + (hi - lo) * static_cast<float>(Next() % 1000000u) / 1000000.0f;
}

std::string N(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", std::round(v * 100.0) / 100.0 + 0.0);
    std::string s = buffer;
    while (s.back() == '0') s.pop_back();
    // The loop stops at the point, so 100.00 becomes "100." and then "100", keeping its
    // whole-number zeros.
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

// Both strings go in verbatim, so they must already be valid SVG markup.
std::string Document(int width, int height, const std::string& defs, const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
           "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) +
           " " + std::to_string(height) + "\"><defs>" + defs + "</defs>" + body + "</svg>";
}

std::string Wrapped(const std::string& element, double x, double y, double radius, int width,
                    int height) {
    std::string out;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const double cx = x + dx * width, cy = y + dy * height;
            // In a 100 by 100 tile, radius 10 at (95, 50) keeps the original and a copy at x = -5.
            // The radius must cover the whole element, or a needed copy is skipped.
            if (cx + radius < 0 || cx - radius > width || cy + radius < 0 || cy - radius > height)
                continue;
            out += "<g transform=\"translate(" + N(cx) + " " + N(cy) + ")\">" + element + "</g>";
        }
    }
    return out;
}

// Rim and shadow both start from the same dilated alpha, so the shadow follows the widened
// outline. Merge order puts the shadow lowest and the artwork on top.
std::string StickerFilter(const std::string& id, double outline, double shadow) {
    return "<filter id=\"" + id +
           "\" x=\"-30%\" y=\"-30%\" width=\"160%\" height=\"160%\">"
           "<feMorphology in=\"SourceAlpha\" operator=\"dilate\" radius=\"" +
           N(outline) +
           "\" result=\"grown\"/>"
           "<feGaussianBlur in=\"grown\" stdDeviation=\"1\" result=\"soft\"/>"
           "<feFlood flood-color=\"#ffffff\"/><feComposite in2=\"soft\" operator=\"in\" "
           "result=\"rim\"/>"
           "<feGaussianBlur in=\"grown\" stdDeviation=\"" +
           N(shadow) +
           "\" result=\"blur\"/>"
           "<feOffset in=\"blur\" dy=\"" +
           N(shadow * 0.8) +
           "\" result=\"drop\"/>"
           "<feFlood flood-color=\"" +
           kInk +
           "\" flood-opacity=\"0.32\"/>"
           "<feComposite in2=\"drop\" operator=\"in\" result=\"shadow\"/>"
           "<feMerge><feMergeNode in=\"shadow\"/><feMergeNode in=\"rim\"/>"
           "<feMergeNode in=\"SourceGraphic\"/></feMerge></filter>";
}

}  // namespace Tools::Art
