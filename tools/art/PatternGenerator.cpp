/*
 * Draws nail patterns in white and grey as SVG, from two tables that pair an id with a function.
 * Tile patterns are written for a fixed tile of 256 x 256, which is then scaled to the asked size;
 * they have to continue across the edges, so shapes that may cross an edge go through Tile::At
 * with their reach. Sliding patterns are drawn directly at the asked size near the top of the
 * texture. All tile bodies share one seeded generator and run in table order, so random layouts
 * depend on what was drawn before them.
 */
#include "tools/art/PatternGenerator.h"

#include <cmath>
#include <functional>

#include "tools/art/Motifs.h"
#include "tools/art/SvgKit.h"

namespace Tools::Art {

namespace {

constexpr const char* kWhite = "#ffffff";
constexpr const char* kShade = "#e4e4e4";
constexpr const char* kDeep = "#c8c8c8";

// The size a body draws in, with the generator it may use. The generator is held by reference, so
// a body advances it even through a const Tile, and it has to outlive the tile.
struct Tile {
    int w, h;
    Rng& rng;
    // `reach` is how far the element extends from (x, y), including shade and stroke. Callers give
    // a little more than the drawn radius: a dot of radius 7 with a shade of 1.5 passes 10.
    std::string At(const std::string& element, double x, double y, double reach) const {
        return Wrapped(element, x, y, reach, w, h);
    }
};

// `extra` is inserted as it stands before the closing of the tag, so it has to begin with a space.
std::string Fill(const std::string& d, const char* color, const std::string& extra = "") {
    return "<path d=\"" + d + "\" fill=\"" + color + "\"" + extra + "/>";
}

// A motif with a soft lower-right shade, so the tinted pattern keeps some depth.
std::string Shaded(const std::string& d, double dx = 2.5) {
    // The grey copy is drawn first and moved down and right, so the white one leaves only a thin
    // rim of it visible. Small motifs pass 1.5 to keep that rim in proportion. Takes path data,
    // not finished elements.
    return "<g transform=\"translate(" + N(dx) + " " + N(dx) + ")\">" + Fill(d, kDeep) + "</g>" +
           Fill(d, kWhite);
}

std::string Rotated(const std::string& inner, double degrees) {
    return "<g transform=\"rotate(" + N(degrees) + ")\">" + inner + "</g>";
}

// Scatters `count` copies over the tile, keeping them `gap` apart (seeded, wrapped).
std::vector<std::array<double, 3>> Scatter(const Tile& t, int count, double gap) {
    // Draws random points and drops those too close to one already kept. Each entry holds x, y and
    // a random value from -30 to 30, which callers use as an angle or as a source of size.
    std::vector<std::array<double, 3>> points;
    // The limit on tries ends the loop when the gap leaves no room, so fewer than `count` points
    // may come back. Callers loop over what they get and must not rely on the number.
    for (int tries = 0; tries < count * 60 && static_cast<int>(points.size()) < count; ++tries) {
        const double x = t.rng.Uniform(0, static_cast<float>(t.w));
        const double y = t.rng.Uniform(0, static_cast<float>(t.h));
        bool ok = true;
        for (const auto& p : points) {
            double dx = std::fabs(p[0] - x), dy = std::fabs(p[1] - y);
            // Measures the shorter way round the tile. In a tile 256 wide, points at x = 250 and x
            // = 6 are 244 apart inside it but only 12 apart across the edge, where the next copy
            // begins.
            dx = std::min(dx, t.w - dx);
            dy = std::min(dy, t.h - dy);
            if (dx * dx + dy * dy < gap * gap) ok = false;
        }
        // The third value is drawn for accepted points only, so a different gap changes every
        // random value that follows.
        if (ok) points.push_back({x, y, t.rng.Uniform(-30, 30)});
    }
    return points;
}

using TileBody = std::function<std::string(const Tile&)>;

// Places n x n cells and passes each its column and row. The step comes from the width and serves
// both directions, so the tile has to be square.
std::string Grid(const Tile& t, int n, bool offsetRows,
                 const std::function<std::string(int, int)>& cell, double reach) {
    std::string out;
    const double step = static_cast<double>(t.w) / n;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // Positions are cell centres. With n = 4 the step is 64: even rows sit at 32, 96, 160
            // and 224, shifted odd rows at 64, 128, 192 and 256. The last of these lies on the
            // right edge, so half of it falls outside and is left to At.
            const double x = (i + 0.5 + (offsetRows && j % 2 ? 0.5 : 0)) * step;
            out += t.At(cell(i, j), x, (j + 0.5) * step, reach);
        }
    return out;
}

std::string Stripes(const Tile& t, int count, double widthRatio, double angle) {
    // Diagonal stripes tile when an integer number of them crosses the tile both ways.
    std::string out =
        "<g transform=\"rotate(" + N(angle) + " " + N(t.w / 2.0) + " " + N(t.h / 2.0) + ")\">";
    // At angle 0 `count` stripes fill the height, so 16 give a period of 16. At 45 degrees the
    // period is 362 / count: six stripes give 60.3, and moving one tile sideways shifts the
    // stripes by 181, exactly three periods. An odd count at 45 degrees would end on half a period
    // and break the seam.
    const double period = (angle == 0 ? t.h : t.h * std::sqrt(2.0)) / count;
    // The turned tile reaches beyond its own height, at 45 degrees from about -53 to 309, so
    // stripes start well above it and end well below.
    for (int i = -count * 2; i < count * 3; ++i)
        out += "<rect x=\"-400\" y=\"" + N(i * period) + "\" width=\"1200\" height=\"" +
               N(period * widthRatio) + "\" fill=\"" + kWhite + "\"/>";
    return out + "</g>";
}

// The table is built once, on first use, but nothing is drawn until a body is called. Ids become
// the ids of the pictures. Inserting or moving an entry that uses Scatter or the generator changes
// the random layout of later ones; entries without random values can move freely.
const std::vector<std::pair<const char*, TileBody>>& TileBodies() {
    using Motif::Heart;
    static const std::vector<std::pair<const char*, TileBody>> bodies{
        {"dots",
         [](const Tile& t) {
             // Eight dots to a row make a step of 32, wide enough to keep dots of radius 7 apart.
             return Grid(
                 t, 8, true,
                 [](int, int) { return Shaded("M-7 0a7 7 0 1 0 14 0a7 7 0 1 0-14 0Z", 1.5); }, 10);
         }},
        {"polka",
         [](const Tile& t) {
             return Grid(
                 t, 4, true,
                 [](int, int) { return Shaded("M-20 0a20 20 0 1 0 40 0a20 20 0 1 0-40 0Z"); }, 24);
         }},
        {"hearts",
         [](const Tile& t) {
             // The tilt alternates like a chessboard, so direct neighbours in a row lean opposite
             // ways.
             return Grid(
                 t, 4, true,
                 [](int i, int j) { return Rotated(Shaded(Heart(22)), (i + j) % 2 ? -14 : 14); },
                 30);
         }},
        {"tiny-hearts",
         [](const Tile& t) {
             std::string out;
             // The gap of 44 exceeds twice the reach of 16, so the hearts never overlap at any
             // angle.
             for (const auto& p : Scatter(t, 22, 44))
                 out += t.At(Rotated(Shaded(Heart(11), 1.5), p[2]), p[0], p[1], 16);
             return out;
         }},
        {"stars",
         [](const Tile& t) {
             // Turns the stars by column, 0, 9, 18 and 27 degrees, so that a row looks less rigid.
             return Grid(
                 t, 4, true, [](int i, int) { return Rotated(Shaded(Motif::Star(24)), i * 9.0); },
                 28);
         }},
        {"sparkles",
         [](const Tile& t) {
             std::string out;
             // The random value sets the size here, not the angle: 10 + 30 * 0.5 gives at most 25,
             // which with the shade stays within the reach of 28.
             for (const auto& p : Scatter(t, 16, 52))
                 out +=
                     t.At(Shaded(Motif::Sparkle(10 + std::fabs(p[2]) * 0.5), 1.5), p[0], p[1], 28);
             return out;
         }},
        {"diagonal-stripes", [](const Tile& t) { return Stripes(t, 6, 0.45, 45); }},
        {"candy-stripes", [](const Tile& t) { return Stripes(t, 5, 0.5, 90); }},
        {"pinstripes", [](const Tile& t) { return Stripes(t, 16, 0.22, 0); }},
        {"checks",
         [](const Tile& t) {
             std::string out;
             // The number of cells has to stay even. With an odd one, two squares of the same
             // colour would meet at the seam.
             for (int j = 0; j < 4; ++j)
                 for (int i = 0; i < 4; ++i)
                     if ((i + j) % 2 == 0)
                         out += "<rect x=\"" + N(i * t.w / 4.0) + "\" y=\"" + N(j * t.h / 4.0) +
                                "\" width=\"" + N(t.w / 4.0) + "\" height=\"" + N(t.h / 4.0) +
                                "\" fill=\"#ffffff\"/>";
             return out;
         }},
        {"gingham",
         [](const Tile& t) {
             std::string out;
             // Bands cover half of each 64 unit step in both directions. Where two cross, the
             // opacity adds up to 1 - 0.45 * 0.45, about 0.8, which makes the darker and lighter
             // squares of the weave.
             for (int i = 0; i < 4; ++i) {
                 out += "<rect x=\"" + N(i * t.w / 4.0) + "\" y=\"0\" width=\"" + N(t.w / 8.0) +
                        "\" height=\"" + N(t.h) + "\" fill=\"#ffffff\" opacity=\"0.55\"/>";
                 out += "<rect y=\"" + N(i * t.h / 4.0) + "\" x=\"0\" height=\"" + N(t.h / 8.0) +
                        "\" width=\"" + N(t.w) + "\" fill=\"#ffffff\" opacity=\"0.55\"/>";
             }
             return out;
         }},
        {"zigzag",
         [](const Tile& t) {
             std::string out;
             // Four teeth of 64 span the tile, and each line starts and ends at the same height,
             // so it meets itself at the seam. The numbers assume a tile of 256.
             for (int j = 0; j < 4; ++j) {
                 std::string d = "M0 " + N(j * 64 + 20);
                 for (int i = 0; i < 4; ++i)
                     d += "L" + N(i * 64 + 32) + " " + N(j * 64 + 44) + "L" + N(i * 64 + 64) + " " +
                          N(j * 64 + 20);
                 out += "<path d=\"" + d +
                        "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"12\" "
                        "stroke-linejoin=\"round\"/>";
             }
             (void)t;
             return out;
         }},
        {"waves",
         [](const Tile& t) {
             std::string out;
             for (int j = 0; j < 4; ++j) {
                 // Starts one arch before the tile so that the rounded line end stays out of sight
                 // on the left. Five arches of 64 then lead from -64 to 256.
                 std::string d = "M-64 " + N(j * 64 + 32);
                 for (int i = -1; i < 4; ++i) d += "q32 -22 64 0";
                 out += "<path d=\"" + d +
                        "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"11\" "
                        "stroke-linecap=\"round\"/>";
             }
             (void)t;
             return out;
         }},
        {"flowers",
         [](const Tile& t) {
             return Grid(
                 t, 3, true, [](int, int) { return Motif::Flower(34, 5, kWhite, kDeep); }, 40);
         }},
        {"daisies",
         [](const Tile& t) {
             std::string out;
             // A gap of 80 against a reach of 30 leaves clear space between the flowers.
             for (const auto& p : Scatter(t, 8, 80))
                 out += t.At(Rotated(Motif::Flower(26, 8, kWhite, kShade), p[2]), p[0], p[1], 30);
             return out;
         }},
        {"leaves",
         [](const Tile& t) {
             return Grid(
                 t, 4, true,
                 [](int i, int j) {
                     // The midrib is added inside Rotated, so it turns together with the leaf.
                     return Rotated(Shaded(Motif::Leaf(22)) +
                                        "<path d=\"M0 -18V18\" stroke=\"#c8c8c8\" "
                                        "stroke-width=\"2.5\" stroke-linecap=\"round\"/>",
                                    (i + j) % 2 ? 35 : -35);
                 },
                 28);
         }},
        {"confetti",
         [](const Tile& t) {
             std::string out;
             int k = 0;
             for (const auto& p : Scatter(t, 40, 30)) {
                 // Pills and dots alternate in the order in which the points were accepted.
                 const std::string piece = (k++ % 2) ? "<rect x=\"-13\" y=\"-5\" width=\"26\" "
                                                       "height=\"10\" rx=\"5\" fill=\"#ffffff\"/>"
                                                     : "<circle r=\"8\" fill=\"#ffffff\"/>";
                 // Four times the random value turns the pills by up to 120 degrees either way, so
                 // they point in every direction.
                 out += t.At(Rotated(piece, p[2] * 4), p[0], p[1], 12);
             }
             return out;
         }},
        {"triangles",
         [](const Tile& t) {
             // Odd rows are turned upside down, and the offset rows place them between the
             // triangles above.
             return Grid(
                 t, 4, true,
                 [](int, int j) { return Rotated(Shaded("M0 -18L17 12H-17Z"), j % 2 ? 180 : 0); },
                 22);
         }},
        {"argyle",
         [](const Tile& t) {
             // Two cells make a step of 128, and a diamond is 64 tall on each side of its centre,
             // so tips touch from row to row.
             std::string out = Grid(
                 t, 2, false,
                 [](int, int) { return Fill(Motif::Diamond(64), kWhite, " opacity=\"0.85\""); },
                 70);
             // The dashed lines meet the tile's edges only at corners and midpoints, where the
             // lines of the next copy arrive too.
             out +=
                 "<path d=\"M0 0L256 256M256 0L0 256M128 0L256 128L128 256L0 128Z\" "
                 "stroke=\"#ffffff\" stroke-width=\"3\" fill=\"none\" stroke-dasharray=\"8 7\"/>";
             (void)t;
             return out;
         }},
        {"mermaid-scales",
         [](const Tile& t) {
             std::string out;
             for (int j = 0; j < 9; ++j)
                 for (int i = -1; i < 5; ++i) {
                     // Rows are 32 apart and odd ones are shifted by half a scale. Row 8 lies at y
                     // = 256, the same place as row 0 of the next copy. Both are even, so their
                     // arcs coincide there.
                     const double x = i * 64 + (j % 2 ? 32 : 0), y = j * 32;
                     out += t.At(
                         "<path d=\"M-30 0A30 30 0 0 0 30 0\" fill=\"none\" stroke=\"#ffffff\" "
                         "stroke-width=\"6\"/>",
                         x, y, 34);
                 }
             return out;
         }},
        {"leopard",
         [](const Tile& t) {
             std::string out;
             // The dash pattern breaks each outline into a few strokes, and a turn of up to 90
             // degrees either way hides that all spots share one shape.
             for (const auto& p : Scatter(t, 12, 62)) {
                 const std::string spot =
                     "<path d=\"M-16 -4C-14 -16 4 -18 12 -10C20 -2 16 12 4 14C-8 16 -18 8 -16 "
                     "-4Z\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"7\" "
                     "stroke-dasharray=\"22 9\" stroke-linecap=\"round\"/><ellipse rx=\"7\" "
                     "ry=\"5\" fill=\"#c8c8c8\"/>";
                 out += t.At(Rotated(spot, p[2] * 3), p[0], p[1], 26);
             }
             return out;
         }},
        {"zebra",
         [](const Tile& t) {
             std::string out;
             for (int i = 0; i < 5; ++i) {
                 // Five stripes at 256 / 5 = 51.2 each. Every stripe covers x to x + 16 at both
                 // the top and the bottom, so it continues in the tile below; keep these four end
                 // points equal when changing the curves.
                 const double x = i * 51.2;
                 out += "<path d=\"M" + N(x) + " 0C" + N(x + 26) + " 64 " + N(x - 18) + " 128 " +
                        N(x + 6) + " 192C" + N(x + 16) + " 224 " + N(x) + " 240 " + N(x) + " 256L" +
                        N(x + 16) + " 256C" + N(x + 18) + " 236 " + N(x + 30) + " 220 " +
                        N(x + 20) + " 192C" + N(x - 2) + " 128 " + N(x + 40) + " 64 " + N(x + 16) +
                        " 0Z\" fill=\"#ffffff\"/>";
             }
             (void)t;
             return out;
         }},
        {"honeycomb",
         [](const Tile& t) {
             std::string out;
             // Chosen so that a full hexagon is 64 wide between its upright sides: 32 / cos(30
             // degrees) is about 36.95. Four of them then fill the tile.
             const double r = 256.0 / 8.0 / std::cos(3.14159265 / 6);
             std::string hex = "M";
             for (int k = 0; k < 6; ++k) {
                 // Starting at 30 degrees puts a corner at the top and the bottom. The factor 0.9
                 // shrinks each cell to a width of 57.6 and leaves room between neighbours.
                 const double a = 3.14159265 / 3 * k + 3.14159265 / 6;
                 hex += (k ? "L" : "") + N(std::cos(a) * r * 0.9) + " " + N(std::sin(a) * r * 0.9);
             }
             hex += "Z";
             const std::string cell = "<path d=\"" + hex +
                                      "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"5\" "
                                      "stroke-linejoin=\"round\"/>";
             // The number of rows is even, so the half step between odd and even rows carries on
             // over the seam.
             for (int j = 0; j < 6; ++j)
                 for (int i = 0; i < 4; ++i)
                     out += t.At(cell, i * 64 + (j % 2 ? 32 : 0), j * 256.0 / 6 * 1.0, r);
             return out;
         }},
        {"plaid",
         [](const Tile& t) {
             std::string out;
             // Pairs of start and width, used for both the upright and the level bands. Crossings
             // reach an opacity of 0.75, which gives the weave a third tone.
             const double bands[][2] = {{0, 40}, {70, 10}, {100, 10}, {160, 26}, {220, 6}};
             for (const auto& b : bands) {
                 out += "<rect x=\"" + N(b[0]) + "\" y=\"0\" width=\"" + N(b[1]) +
                        "\" height=\"256\" fill=\"#ffffff\" opacity=\"0.5\"/>";
                 out += "<rect y=\"" + N(b[0]) + "\" x=\"0\" height=\"" + N(b[1]) +
                        "\" width=\"256\" fill=\"#ffffff\" opacity=\"0.5\"/>";
             }
             (void)t;
             return out;
         }},
        {"moon-and-stars",
         [](const Tile& t) {
             std::string out;
             int k = 0;
             // Every third point becomes a crescent, beginning with the first, so fourteen points
             // give five moons. Stars stay upright and leave their random angle unused.
             for (const auto& p : Scatter(t, 14, 58))
                 out += t.At(k++ % 3 == 0 ? Rotated(Shaded(Motif::Crescent(24)), p[2])
                                          : Shaded(Motif::Star(14), 1.5),
                             p[0], p[1], 28);
             return out;
         }},
        {"clouds",
         [](const Tile& t) {
             return Grid(
                 t, 3, true,
                 [](int, int) {
                     // Cloud returns finished elements rather than path data, so Shaded cannot
                     // take it and the shade is built here by hand.
                     return "<g transform=\"translate(2 3)\">" + Motif::Cloud(36, kDeep) + "</g>" +
                            Motif::Cloud(36, kWhite);
                 },
                 44);
         }},
        {"raindrops",
         [](const Tile& t) {
             return Grid(
                 t, 5, true, [](int, int) { return Shaded(Motif::Drop(14), 1.5); }, 18);
         }},
        {"bubbles",
         [](const Tile& t) {
             std::string out;
             for (const auto& p : Scatter(t, 14, 54)) {
                 // The radius runs from 10 to 28, and the reach follows it with 4 to spare for the
                 // stroke.
                 const double r = 10 + std::fabs(p[2]) * 0.6;
                 out += t.At(
                     "<circle r=\"" + N(r) +
                         "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"4\"/><circle cx=\"" +
                         N(-r * 0.4) + "\" cy=\"" + N(-r * 0.4) + "\" r=\"" + N(r * 0.2) +
                         "\" fill=\"#ffffff\"/>",
                     p[0], p[1], r + 4);
             }
             return out;
         }},
        {"swirls",
         [](const Tile& t) {
             return Grid(
                 t, 3, true,
                 [](int, int) {
                     return std::string(
                         "<path d=\"M0 0c0 -6 8 -8 11 -2c4 8 -4 17 -13 15c-12 -2 -16 -17 -8 -26c10 "
                         "-11 29 -8 34 6\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"6\" "
                         "stroke-linecap=\"round\"/>");
                 },
                 40);
         }},
        {"grid",
         [](const Tile& t) {
             std::string out;
             // Draws only the left and top line of each cell. The line at 256 is the first line of
             // the next tile; drawing it here as well would double it.
             for (int i = 0; i < 4; ++i) {
                 out += "<rect x=\"" + N(i * 64.0) +
                        "\" y=\"0\" width=\"5\" height=\"256\" fill=\"#ffffff\"/>";
                 out += "<rect y=\"" + N(i * 64.0) +
                        "\" x=\"0\" height=\"5\" width=\"256\" fill=\"#ffffff\"/>";
             }
             (void)t;
             return out;
         }},
        {"crosses",
         [](const Tile& t) {
             return Grid(
                 t, 5, true,
                 [](int, int) { return Shaded("M-4 -13h8v9h9v8h-9v9h-8v-9h-9v-8h9Z", 1.5); }, 16);
         }},
        {"snowflakes",
         [](const Tile& t) {
             std::string out;
             // Flakes reach about 23.5 with their round line ends, and the gap of 78 keeps them
             // well apart.
             for (const auto& p : Scatter(t, 9, 78))
                 out += t.At(Rotated(Motif::Snowflake(22, kWhite), p[2]), p[0], p[1], 26);
             return out;
         }},
        {"paws",
         [](const Tile& t) {
             return Grid(
                 t, 4, true,
                 [](int i, int j) {
                     return Rotated(Motif::Paw(20, kWhite), (i + j) % 2 ? 20 : -20);
                 },
                 26);
         }},
        {"lace",
         [](const Tile& t) {
             std::string out;
             for (int j = 0; j < 4; ++j) {
                 for (int i = 0; i < 8; ++i) {
                     // Arcs 32 wide with centres 32 apart meet end to end, and eight of them make
                     // 256, so each row closes over the seam.
                     const double x = i * 32 + 16, y = j * 64 + 40;
                     out += t.At(
                         "<path d=\"M-16 0A16 16 0 0 1 16 0\" fill=\"none\" stroke=\"#ffffff\" "
                         "stroke-width=\"4\"/><circle cy=\"-6\" r=\"3.5\" fill=\"#ffffff\"/>",
                         x, y, 20);
                 }
             }
             return out;
         }},
        {"marble",
         [](const Tile& t) {
             std::string out;
             for (int k = 0; k < 5; ++k) {
                 // The random shift of up to 20 is smaller than the spacing of 51.2, so the veins
                 // keep their order and stay at least 31 apart at their ends.
                 const double y = k * 51.2 + t.rng.Uniform(0, 20);
                 std::string d = "M-20 " + N(y);
                 for (int i = 0; i < 4; ++i)
                     d += "C" + N(i * 64 + 10) + " " + N(y - 30) + " " + N(i * 64 + 40) + " " +
                          N(y + 30) + " " + N(i * 64 + 64) + " " + N(y);
                 // Stroke widths repeat as 2, 4, 6, so thin and thick veins alternate.
                 out += "<path d=\"" + d + "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"" +
                        N(2 + k % 3 * 2) + "\" opacity=\"0.9\"/>";
             }
             return out;
         }},
    };
    return bodies;
}

// Sliding patterns are drawn in the top part of a tall texture; the rest stays clear.
using SlideBody = std::function<std::string(int w, int h)>;

// Outlines a tip from the top edge down to `depth` at both sides. `sag` places the control point,
// so the middle hangs only half as much lower: a depth of 80 with a sag of 50 ends at 105 in the
// middle.
std::string TipEdge(int w, double depth, double sag) {
    return "M0 0H" + N(w) + "V" + N(depth) + "Q" + N(w / 2.0) + " " + N(depth + sag) + " 0 " +
           N(depth) + "Z";
}

// Built once, on first use. Unlike the tiles, these bodies receive the real size and are not
// scaled. Horizontal positions mostly follow w, while the depths of tips and bands are fixed
// numbers, so a texture of another height shows them at the same distance from the top.
const std::vector<std::pair<const char*, SlideBody>>& SlideBodies() {
    static const std::vector<std::pair<const char*, SlideBody>> bodies{
        {"tip-french", [](int w, int) { return Fill(TipEdge(w, 80, 50), kWhite); }},
        {"tip-deep", [](int w, int) { return Fill(TipEdge(w, 100, 90), kWhite); }},
        {"tip-v",
         [](int w, int) {
             // The stroke has the colour of the fill and round joins, which softens the point of
             // the V and widens the shape by 4.
             return Fill("M0 0H" + N(w) + "V70L" + N(w / 2.0) + " 150L0 70Z", kWhite,
                         " stroke=\"#ffffff\" stroke-linejoin=\"round\" stroke-width=\"8\"");
         }},
        {"tip-double",
         [](int w, int) {
             // The line keeps an even distance from the tip: 102 against 70 at the sides, and 126
             // against 92 in the middle.
             return Fill(TipEdge(w, 70, 44), kWhite) + "<path d=\"M0 102Q" + N(w / 2.0) + " 150 " +
                    N(w) + " 102\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"10\"/>";
         }},
        {"tip-wave",
         [](int w, int) {
             // Four waves of 64 run back from the right side, so the edge closes at x = 0 for a
             // width of 256. Each `t` mirrors the last control point, which makes the waves swing
             // down and up in turn.
             return Fill("M0 0H" + N(w) + "V90q-32 26 -64 0t-64 0t-64 0t-64 0Z", kWhite);
         }},
        {"tip-dots",
         [](int w, int) {
             std::string out = Fill(TipEdge(w, 56, 36), kWhite);
             // Six dots are spread evenly with a margin of 22 at each side. Their heights of 90,
             // 100 and 110 follow the curve of the tip: outermost highest, middle pair lowest.
             for (int i = 0; i < 6; ++i)
                 out += "<circle cx=\"" + N(22 + i * (w - 44) / 5.0) + "\" cy=\"" +
                        N(100 + (i == 0 || i == 5 ? -10 : 0) + (i == 2 || i == 3 ? 10 : 0)) +
                        "\" r=\"10\" fill=\"#ffffff\"/>";
             return out;
         }},
        {"tip-hearts",
         [](int w, int) {
             std::string out = Fill(TipEdge(w, 50, 30), kWhite);
             // Four hearts, with the first and last 36 from the sides. For a width of 256 they are
             // about 61 apart.
             for (int i = 0; i < 4; ++i)
                 out += "<g transform=\"translate(" + N(36 + i * (w - 72) / 3.0) + " 108)\">" +
                        Shaded(Motif::Heart(16), 1.5) + "</g>";
             return out;
         }},
        {"half-moon",
         [](int w, int h) {
             // Depends on the height: the upper edge is at 0.42h at the sides and 0.33h in the
             // middle, and the shape ends at 0.5h, leaving the lower half clear.
             return Fill("M0 " + N(h * 0.42) + "Q" + N(w / 2.0) + " " + N(h * 0.24) + " " + N(w) +
                             " " + N(h * 0.42) + "V" + N(h * 0.5) + "H0Z",
                         kWhite);
         }},
        {"half-moon-line",
         [](int w, int h) {
             return "<path d=\"M0 " + N(h * 0.44) + "Q" + N(w / 2.0) + " " + N(h * 0.26) + " " +
                    N(w) + " " + N(h * 0.44) +
                    "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"12\"/>";
         }},
        {"band",
         [](int w, int) {
             return "<rect x=\"0\" y=\"60\" width=\"" + N(w) +
                    "\" height=\"54\" fill=\"#ffffff\"/>";
         }},
        {"double-band",
         [](int w, int) {
             return "<rect x=\"0\" y=\"50\" width=\"" + N(w) +
                    "\" height=\"28\" fill=\"#ffffff\"/><rect x=\"0\" y=\"98\" width=\"" + N(w) +
                    "\" height=\"14\" fill=\"#ffffff\"/>";
         }},
        {"chevron-band",
         [](int w, int) {
             return "<path d=\"M0 50L" + N(w / 2.0) + " 110L" + N(w) +
                    " 50\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"24\" "
                    "stroke-linejoin=\"round\"/>";
         }},
        {"star-band",
         [](int w, int) {
             // The thin line runs from 82 to 90, so stars placed at 86 sit on its middle. They are
             // added after it and cover it.
             std::string out =
                 "<rect x=\"0\" y=\"82\" width=\"" + N(w) + "\" height=\"8\" fill=\"#ffffff\"/>";
             for (int i = 0; i < 4; ++i)
                 out += "<g transform=\"translate(" + N(32 + i * (w - 64) / 3.0) + " 86)\">" +
                        Shaded(Motif::Star(20), 1.5) + "</g>";
             return out;
         }},
    };
    return bodies;
}

}  // namespace

// Runs the tile bodies in table order with a single generator, so equal seeds give equal pictures.
// The size affects only the scale, not the random layout.
std::vector<GeneratedArt> GenerateTilePatterns(uint32_t seed, int width, int height) {
    std::vector<GeneratedArt> out;
    Rng rng(seed);
    // The tile bodies are written for a 256 x 256 tile and scaled to the asked size.
    const std::string scale =
        "<g transform=\"scale(" + N(width / 256.0) + " " + N(height / 256.0) + ")\">";
    // The size has to stay 256 x 256, since many bodies use fixed coordinates such as 64 per cell.
    // Width and height scale separately: 512 x 256 stretches the pattern to double width.
    Tile tile{256, 256, rng};
    for (const auto& [id, body] : TileBodies())
        out.push_back({id,
                       Document(width, height, "", scale + body(tile) + "</g>"),
                       {{"patternType", "Scale"}}});
    return out;
}

// Takes no seed, as no sliding body uses random values. The type "Move" in the meta data sets
// these apart from the tiles, which carry "Scale".
std::vector<GeneratedArt> GenerateSlidingPatterns(int width, int height) {
    std::vector<GeneratedArt> out;
    for (const auto& [id, body] : SlideBodies())
        out.push_back(
            {id, Document(width, height, "", body(width, height)), {{"patternType", "Move"}}});
    return out;
}

}  // namespace Tools::Art
