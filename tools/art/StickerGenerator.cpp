/*
 * Builds a set of decorative stickers as SVG text, one document per entry of a fixed table. Each
 * table entry pairs an id and a group of colour tones with a function that returns markup for a
 * 256 by 256 canvas. GenerateStickers walks the table, wraps each drawing in a scaling group and a
 * filtered group, and attaches a theme worked out from the id. The drawings are strings joined
 * from small shape helpers, and since SVG paints in document order, whatever is appended later
 * covers what came before. The table is built on first use and only read afterwards, so no setup
 * call is needed.
 */
#include "tools/art/StickerGenerator.h"

#include <cmath>
#include <functional>

#include "tools/art/Motifs.h"
#include "tools/art/SvgKit.h"

namespace Tools::Art {

namespace {

// Besides the eyes and mouths in Face, this tone also fills the watermelon seeds, the panda's
// ears, patches and nose, and the frog's pupils, so changing it recolours all of those.
constexpr const char* kEye = "#4a3d5c";
// Used by Face and again by the panda and the frog, which draw their own features instead of
// calling Face.
constexpr const char* kBlush = "#ff8fb8";
// Needed only where an angle goes through std::cos and std::sin, in the donut. SVG's rotate()
// takes degrees, so the other drawings pass degrees straight to At.
constexpr double kPi = 3.14159265358979323846;

// Turns path data into a path element. The fill attribute is always written, so line work has to
// pass "none"; without any fill attribute SVG would fill the path black.
std::string S(const std::string& d, const std::string& fill, const std::string& stroke = "",
              double width = 0) {
    std::string out = "<path d=\"" + d + "\" fill=\"" + fill + "\"";
    // An empty stroke leaves out the whole group of stroke attributes, and the width is then
    // ignored. Round joins and caps reach half the width beyond the path, so a line of width 12
    // extends 6 units past its end points.
    if (!stroke.empty())
        out += " stroke=\"" + stroke + "\" stroke-width=\"" + N(width) +
               "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
    return out + "/>";
}
std::string C(double x, double y, double r, const std::string& fill,
              const std::string& extra = "") {
    // extra is placed straight after the closing quote of fill, so a non-empty value must start
    // with a space and hold complete attributes, as in " opacity=\"0.7\"".
    return "<circle cx=\"" + N(x) + "\" cy=\"" + N(y) + "\" r=\"" + N(r) + "\" fill=\"" + fill +
           "\"" + extra + "/>";
}
std::string E(double x, double y, double rx, double ry, const std::string& fill,
              const std::string& extra = "") {
    // Follows the same rule for extra as C. There is no rotation parameter, so callers that need a
    // tilted ellipse pass a transform through extra and repeat the centre in it, as the panda's
    // eye patches do.
    return "<ellipse cx=\"" + N(x) + "\" cy=\"" + N(y) + "\" rx=\"" + N(rx) + "\" ry=\"" + N(ry) +
           "\" fill=\"" + fill + "\"" + extra + "/>";
}
// Places a shape that was drawn around the origin. SVG applies the list from right to left: the
// shape is scaled, then turned about its own origin, then moved to x, y. Positive angles turn
// clockwise on screen because y grows downwards.
std::string At(double x, double y, const std::string& inner, double rotate = 0, double scale = 1) {
    return "<g transform=\"translate(" + N(x) + " " + N(y) + ") rotate(" + N(rotate) + ") scale(" +
           N(scale) + ")\">" + inner + "</g>";
}
// The rotation names x, y as its pivot, so the highlight tilts in place rather than swinging round
// the canvas corner. The default of -30 lifts its right end. Coordinates are those of the
// surrounding group, so a highlight added outside At uses canvas positions.
std::string Gloss(double x, double y, double rx, double ry, double rotate = -30) {
    return "<ellipse cx=\"" + N(x) + "\" cy=\"" + N(y) + "\" rx=\"" + N(rx) + "\" ry=\"" + N(ry) +
           "\" fill=\"#ffffff\" opacity=\"0.6\" transform=\"rotate(" + N(rotate) + " " + N(x) +
           " " + N(y) + ")\"/>";
}
// A small happy face: eyes with catch-lights, blush and a smile.
std::string Face(double x, double y, double s = 1) {
    // Both catch-lights are shifted the same way, right and up, instead of being mirrored, so the
    // two eyes seem lit from one side. Each white dot follows its eye in the string because it has
    // to be painted over it.
    auto eye = [&](double ex) {
        return E(ex, y, 6 * s, 8 * s, kEye) + C(ex + 2 * s, y - 3 * s, 2.2 * s, "#ffffff");
    };
    // y is the line of the eyes, not the middle of the face. The features reach 41 * s to each
    // side and from 8 * s above y to 17 * s below it, which helps in choosing a scale that fits a
    // body. The smile's control point lies at y + 16 * s, but a quadratic curve only goes halfway
    // there, so the mouth bottoms out at y + 12 * s.
    return eye(x - 20 * s) + eye(x + 20 * s) +
           E(x - 33 * s, y + 12 * s, 8 * s, 5 * s, kBlush, " opacity=\"0.7\"") +
           E(x + 33 * s, y + 12 * s, 8 * s, 5 * s, kBlush, " opacity=\"0.7\"") +
           S("M" + N(x - 8 * s) + " " + N(y + 8 * s) + "Q" + N(x) + " " + N(y + 16 * s) + " " +
                 N(x + 8 * s) + " " + N(y + 8 * s),
             "none", kEye, 3.5 * s);
}

using Draw = std::function<std::string(const Hue&)>;

// One row of the sticker table. The tones are kept apart from the drawing function so that several
// rows can share one function and differ only in colour, as the diamonds and bows do.
struct Kind {
    // Serves both as the id of the generated art and as the text that Theme matches, so renaming a
    // sticker can also move it to another theme.
    const char* id;
    // Held by value and handed to draw by GenerateStickers. A drawing may also use the shared
    // tones directly, and those parts do not follow a change made here.
    Hue hue;
    // Must return balanced markup in the 256 by 256 canvas space, because the caller closes its
    // own two groups right after it.
    Draw draw;
};

std::string HeartAt(double x, double y, double r, const Hue& h) {
    // The highlight is placed in proportion to r, while the outline stays 5 wide at any size. With
    // x 128, y 124 and r 80 the highlight is centred at (94.4, 100) with radii 16 and 9.6. It sits
    // outside the At group, hence the absolute coordinates.
    return At(x, y, S(Motif::Heart(r), h.base, h.deep, 5)) +
           Gloss(x - r * 0.42, y - r * 0.3, r * 0.2, r * 0.12);
}

// A fruit slice: rind, pith of the given colour, eight segments round a pale centre.
std::string CitrusSlice(const Hue& h, const std::string& pith) {
    std::string segments;
    // Each wedge points up from the origin and is turned in steps of 45 degrees, so eight fill the
    // circle. At its widest, 52 units out, a wedge is 16 wide on either side, while a 45 degree
    // sector has about 21.5 there; the difference shows as the dividing lines.
    for (int i = 0; i < 8; ++i)
        segments += At(128, 128, S("M0 -8L-16 -52Q0 -60 16 -52Z", h.light, h.base, 2), i * 45);
    // The discs go from largest to smallest, each leaving a ring of the one below: radii 84 and 72
    // leave a rind of 12, and 72 and 64 leave a pith of 8. Reversing the order would hide
    // everything under the rind.
    return C(128, 128, 84, h.deep) + C(128, 128, 72, pith) + C(128, 128, 64, h.base) + segments +
           C(128, 128, 7, pith);
}

std::string Bow(const Hue& h) {
    // The right loop and tail mirror the left ones about x = 128, so a point at x has its partner
    // at 256 - x, for example 56 and 200. Change both sides together to keep the bow even. The
    // knot comes after them to cover the point where the four pieces meet.
    return S("M128 128C100 92 56 78 50 104C44 130 62 158 128 134Z", h.base, h.deep, 5) +
           S("M128 128C156 92 200 78 206 104C212 130 194 158 128 134Z", h.base, h.deep, 5) +
           S("M120 136L96 196L116 190L126 206L134 140Z", h.base, h.deep, 5) +
           S("M136 136L160 196L140 190L130 206L122 140Z", h.base, h.deep, 5) +
           E(128, 130, 18, 16, h.deep) + Gloss(76, 104, 12, 7);
}

std::string Gem(const Hue& h) {
    // The signature matches Draw, so the diamond rows name this function directly. The outline
    // comes first and the facet lines reuse its corners, such as (84, 88) and (128, 204); moving a
    // corner means editing those paths as well. The white facet and the dot stay white for every
    // hue.
    return S("M84 88H172L200 118L128 204L56 118Z", h.base, h.deep, 5) +
           S("M84 88L104 118L128 88L152 118L172 88", "none", h.deep, 3) +
           S("M56 118H200M104 118L128 204L152 118", "none", h.deep, 3) +
           S("M88 92L102 114H64Z", h.light) + S("M130 92L148 114H110Z", "#ffffff", "", 0) +
           C(176, 82, 6, "#ffffff");
}

std::string Animal(const Hue& h, const std::string& ears) {
    // The ears go first so that the head, a disc of radius 66 about (128, 138), hides their lower
    // edges. Ear shapes should therefore reach inside that disc: the kitty's corner (72, 110) is
    // about 62.6 from the centre and is covered. Anything meant to lie on the face must be
    // appended to the result instead.
    return ears +
           C(128, 138, 66, h.base, " stroke=\"" + std::string(h.deep) + "\" stroke-width=\"5\"") +
           Face(128, 140, 1.1) + Gloss(98, 104, 14, 8);
}

// Returns a reference to a table that lives until the program ends, so callers can keep references
// to its rows. Row order is also the order of the generated stickers.
const std::vector<Kind>& Kinds() {
    // As a local static, the table is filled once, on the first call, and C++ guarantees that this
    // happens only once even with several threads. The shared tones are copied into the rows at
    // that moment.
    static const std::vector<Kind> kinds{
        // Hearts
        {"heart-pink", kPink, [](const Hue& h) { return HeartAt(128, 124, 80, h); }},
        {"heart-lilac", kLilac, [](const Hue& h) { return HeartAt(128, 124, 80, h); }},
        {"heart-peach", kPeach, [](const Hue& h) { return HeartAt(128, 124, 80, h); }},
        {"heart-mint", kMint, [](const Hue& h) { return HeartAt(128, 124, 80, h); }},
        {"heart-face", kPink,
         [](const Hue& h) { return HeartAt(128, 124, 82, h) + Face(128, 128, 0.9); }},
        {"double-hearts", kPink,
         [](const Hue& h) {
             // At(0, 0, ...) turns the rear heart about the canvas corner, not about its own
             // centre, which also moves it: the centre given as (100, 110) ends up near (123.6,
             // 82.5) after the -14 degree turn. Its lilac is fixed, and only the front heart
             // follows the row's hue.
             return At(0, 0, HeartAt(100, 110, 54, kLilac), -14) + HeartAt(156, 146, 50, h);
         }},
        {"heart-sparkle", kLilac,
         [](const Hue& h) {
             return HeartAt(122, 132, 70, h) +
                    At(186, 66, S(Motif::Sparkle(24), "#ffffff", kLemon.deep, 4));
         }},
        // Stars and sparkles
        {"star-lemon", kLemon,
         [](const Hue& h) {
             // The star is drawn about the origin and placed by At, but the highlight uses canvas
             // coordinates, so moving the star means moving the highlight by hand.
             return At(128, 132, S(Motif::Star(86, 5, 0.5), h.base, h.deep, 6)) +
                    Gloss(100, 96, 14, 8);
         }},
        {"star-pink", kPink,
         [](const Hue& h) {
             return At(128, 132, S(Motif::Star(86, 5, 0.5), h.base, h.deep, 6)) +
                    Gloss(100, 96, 14, 8);
         }},
        {"star-sky", kSky,
         [](const Hue& h) {
             return At(128, 132, S(Motif::Star(86, 5, 0.5), h.base, h.deep, 6)) +
                    Gloss(100, 96, 14, 8);
         }},
        {"star-face", kLemon,
         [](const Hue& h) {
             return At(128, 132, S(Motif::Star(88, 5, 0.52), h.base, h.deep, 6)) +
                    Face(128, 140, 0.75);
         }},
        {"shooting-star", kLemon,
         [](const Hue& h) {
             // The two trails are painted before the star so that it lies over them where they
             // overlap.
             return S("M40 196C80 160 110 138 140 124", "none", kPink.base, 14) +
                    S("M52 210C92 176 118 156 146 142", "none", kSky.base, 10) +
                    At(160, 104, S(Motif::Star(58, 5, 0.5), h.base, h.deep, 5), 12);
         }},
        {"sparkle-lilac", kLilac,
         [](const Hue& h) {
             return At(118, 136, S(Motif::Sparkle(80), h.base, h.deep, 5)) +
                    At(186, 70, S(Motif::Sparkle(28), h.light, h.deep, 4));
         }},
        {"sparkle-sky", kSky,
         [](const Hue& h) {
             return At(118, 136, S(Motif::Sparkle(80), h.base, h.deep, 5)) +
                    At(186, 70, S(Motif::Sparkle(28), h.light, h.deep, 4));
         }},
        // Flowers
        {"daisy", kLemon,
         [](const Hue& h) {
             std::string petals;
             // Ten petals at 36 degrees make a full turn, so the count and the step must change
             // together. Each petal spans 12 to 84 units from the centre, and the disc of radius
             // 30 added later hides the inner ends.
             for (int i = 0; i < 10; ++i)
                 petals +=
                     At(128, 128,
                        E(0, -48, 20, 36, "#ffffff", " stroke=\"#e9dff2\" stroke-width=\"4\""),
                        i * 36);
             // Only the centre uses the hue, as the petals have fixed colours. The face at 0.45
             // reaches 18.45 to each side, which fits inside the disc of radius 30.
             return petals +
                    C(128, 128, 30, h.base,
                      " stroke=\"" + std::string(h.deep) + "\" stroke-width=\"5\"") +
                    Face(128, 130, 0.45);
         }},
        {"sakura", kPink,
         [](const Hue& h) {
             std::string petals;
             // Each petal starts at the origin and dips from 80 back to 68 units in the middle of
             // its outer edge, which forms the notch. Five steps of 72 degrees close the flower,
             // and the later disc of radius 16 covers the point where they meet.
             for (int i = 0; i < 5; ++i)
                 petals += At(128, 128,
                              S("M0 0C-34 -20 -40 -62 -16 -80L0 -68L16 -80C40 -62 34 -20 0 0Z",
                                h.base, h.deep, 4),
                              i * 72);
             return petals + C(128, 128, 16, kLemon.base) + C(128, 128, 7, kPeach.deep);
         }},
        {"tulip", kPeach,
         [](const Hue& h) {
             // Stem, leaf and bloom are painted in that order, so the flower covers the top of the
             // stem, which begins at y 150 inside it.
             return S("M128 150V214", "none", kMint.deep, 10) +
                    S("M128 200C104 196 86 176 84 156C106 160 122 174 128 196Z", kMint.base,
                      kMint.deep, 4) +
                    S("M84 80C84 130 100 158 128 158C156 158 172 130 172 80L150 104L128 70L106 "
                      "104Z",
                      h.base, h.deep, 5) +
                    Gloss(104, 110, 8, 18, 0);
         }},
        {"sunflower", kLemon,
         [](const Hue& h) {
             std::string petals;
             // The 360.0 keeps the division in floating point. The step is about 25.71 degrees; a
             // whole-number step of 25 would put the last petal at 325 and leave a visibly wider
             // gap of 35 before the first.
             for (int i = 0; i < 14; ++i)
                 petals += At(128, 128,
                              E(0, -60, 16, 30, h.base,
                                " stroke=\"" + std::string(h.deep) + "\" stroke-width=\"3\""),
                              i * 360.0 / 14);
             return petals + C(128, 128, 40, "#b8875c", " stroke=\"#8d6446\" stroke-width=\"4\"") +
                    Face(128, 130, 0.55);
         }},
        {"rose", kPink,
         [](const Hue& h) {
             // The spiral is a chain of half circles with radii 10, 22, 34 and 46, each half of
             // its horizontal move: x runs 118, 138, 94, 162, 70. Every radius grows by 12, so
             // neighbouring turns lie 24 apart. A further turn has to keep both patterns, or the
             // arcs stop joining evenly.
             return S("M90 150C70 180 100 212 128 206C156 212 186 180 166 150", kMint.base,
                      kMint.deep, 5) +
                    C(128, 122, 62, h.base,
                      " stroke=\"" + std::string(h.deep) + "\" stroke-width=\"5\"") +
                    S("M128 122m-10 0a10 10 0 1 1 20 0a22 22 0 1 1 -44 0a34 34 0 1 1 68 0a46 46 0 "
                      "1 1 -92 0",
                      "none", h.deep, 5) +
                    Gloss(98, 92, 12, 7);
         }},
        {"hibiscus", kPeach,
         [](const Hue& h) {
             std::string petals;
             // The extra 20 degrees turns the whole flower without altering the spacing of 72
             // between petals.
             for (int i = 0; i < 5; ++i)
                 petals +=
                     At(128, 128,
                        S("M0 0C-44 -18 -50 -74 -4 -84C44 -80 44 -20 0 0Z", h.base, h.deep, 4),
                        i * 72 + 20);
             // The centre disc comes after the stamen line to hide the end that starts at (128,
             // 128).
             return petals + S("M128 128L164 84", "none", kLemon.deep, 6) +
                    C(166, 82, 9, kLemon.base) + C(128, 128, 14, h.deep);
         }},
        {"clover", kMint,
         [](const Hue& h) {
             std::string leaves;
             // There are two nested placements: the inner one gives the heart a half turn and
             // lifts it 34 units above the origin, then the outer one swings it about (128, 120).
             // The offset of 45 puts the leaves on the diagonals at 45, 135, 225 and 315 degrees.
             for (int i = 0; i < 4; ++i)
                 leaves += At(128, 120, At(0, -34, S(Motif::Heart(36), h.base, h.deep, 4), 180),
                              i * 90 + 45);
             // The stem goes first so that the leaves cover its upper end.
             return S("M128 128C136 170 150 192 170 206", "none", h.deep, 8) + leaves;
         }},
        // Fruit
        {"strawberry", kPink,
         [](const Hue& h) {
             std::string seeds;
             const double sp[][2] = {{104, 120}, {128, 112}, {152, 120}, {114, 146},
                                     {142, 146}, {128, 172}, {96, 96},   {160, 96}};
             for (const auto& p : sp) seeds += E(p[0], p[1], 3.5, 5, kLemon.light);
             // The seeds are inserted between the body and the green top: earlier they would be
             // hidden by the body.
             return S("M128 214C84 190 58 138 66 104C74 78 104 74 128 84C152 74 182 78 190 104C198 "
                      "138 172 190 128 214Z",
                      h.base, h.deep, 5) +
                    seeds +
                    S("M92 82L110 70L128 80L146 70L164 82L150 92H106Z", kMint.base, kMint.deep, 4) +
                    S("M128 72V50", "none", kMint.deep, 7) + Gloss(90, 112, 10, 16, 20);
         }},
        {"cherries", kPink,
         [](const Hue& h) {
             // Both stems share one path and end at (150, 50), where the leaf begins. The fruits
             // are filled with h.deep, so they need a separate, fixed outline colour; an h.deep
             // outline would blend into the fill. Changing this row's hue therefore means choosing
             // that outline again.
             return S("M96 150C100 110 118 74 150 50M160 160C158 118 156 80 150 50", "none",
                      kMint.deep, 6) +
                    S("M150 50C170 40 192 46 200 62C184 70 162 66 150 50Z", kMint.base, kMint.deep,
                      4) +
                    C(94, 166, 38, h.deep, " stroke=\"#d9508f\" stroke-width=\"4\"") +
                    C(162, 172, 38, h.deep, " stroke=\"#d9508f\" stroke-width=\"4\"") +
                    Gloss(82, 152, 10, 6) + Gloss(150, 158, 10, 6);
         }},
        {"lemon-slice", kLemon, [](const Hue& h) { return CitrusSlice(h, "#fffbe8"); }},
        {"orange-slice", kPeach, [](const Hue& h) { return CitrusSlice(h, "#fff3ea"); }},
        {"watermelon", kPink,
         [](const Hue& h) {
             std::string seeds;
             // i % 2 alternates the height, so the seeds zigzag: x is 84, 106, 128, 150, 172 and y
             // is 126, 140, 126, 140, 126.
             for (int i = 0; i < 5; ++i) seeds += E(84 + i * 22, 126 + (i % 2) * 14, 4, 7, kEye);
             // Three half discs share the centre (128, 96). Each arc radius is half its straight
             // edge, as with 36 to 220, which is 184 wide and needs 92. If an edge changes without
             // its radius, the shape is no longer a half circle.
             return S("M36 96H220A92 92 0 0 1 36 96Z", kMint.deep) +
                    S("M48 96H208A80 80 0 0 1 48 96Z", "#f4fff9") +
                    S("M56 96H200A72 72 0 0 1 56 96Z", h.base) + seeds + Face(128, 150, 0.5);
         }},
        {"peach", kPeach,
         [](const Hue& h) {
             return S("M128 208C72 208 52 160 60 128C70 92 104 82 128 98C152 82 186 92 196 128C204 "
                      "160 184 208 128 208Z",
                      h.base, h.deep, 5) +
                    S("M128 100C120 130 120 170 128 204", "none", h.deep, 4) +
                    S("M128 98C140 70 168 62 190 72C176 94 150 102 128 98Z", kMint.base, kMint.deep,
                      4) +
                    Gloss(90, 130, 12, 20, 15);
         }},
        {"apple", kPink,
         [](const Hue& h) {
             // The body uses the deep tone as its fill, so its darker outline is a literal that
             // does not follow the hue.
             return S("M128 92C104 72 60 80 60 130C60 176 96 214 128 200C160 214 196 176 196 "
                      "130C196 80 152 72 128 92Z",
                      h.deep, "#d9508f", 5) +
                    S("M128 92C128 74 134 60 144 50", "none", "#8d6446", 7) +
                    S("M136 78C148 56 176 54 186 62C176 82 152 88 136 78Z", kMint.base, kMint.deep,
                      4) +
                    Gloss(92, 120, 12, 20, 15);
         }},
        {"grapes", kLilac,
         [](const Hue& h) {
             std::string berries;
             const double b[][2] = {{100, 100}, {136, 100}, {172, 104}, {116, 132},
                                    {152, 134}, {98, 162},  {134, 164}, {118, 194}};
             // Berries in a row are about 36 apart with radius 20, so they overlap slightly and
             // later table entries lie in front. Each highlight is added with its own berry, which
             // lets the next berry cover it where they cross.
             for (const auto& p : b)
                 berries += C(p[0], p[1], 20, h.base,
                              " stroke=\"" + std::string(h.deep) + "\" stroke-width=\"4\"") +
                            C(p[0] - 7, p[1] - 7, 5, "#ffffff", " opacity=\"0.7\"");
             return S("M136 84C138 66 146 56 156 50", "none", "#8d6446", 6) +
                    S("M144 70C156 50 188 48 198 58C186 78 160 82 144 70Z", kMint.base, kMint.deep,
                      4) +
                    berries;
         }},
        {"pineapple", kLemon,
         [](const Hue& h) {
             // The leaves precede the body, which hides their lower point at y 90, and the face
             // comes last so that the crossing lines do not run over it.
             return S("M128 90C112 60 100 48 86 44C104 40 118 50 128 62C138 50 152 40 170 44C156 "
                      "48 144 60 128 90Z",
                      kMint.base, kMint.deep, 4) +
                    S("M128 84C92 84 76 118 76 150C76 188 100 214 128 214C156 214 180 188 180 "
                      "150C180 118 164 84 128 84Z",
                      h.base, h.deep, 5) +
                    S("M92 112L164 196M164 112L92 196M80 150L120 204M176 150L136 204M96 96L176 "
                      "170M160 96L80 170",
                      "none", h.deep, 3) +
                    Face(128, 150, 0.55);
         }},
        {"avocado", kMint,
         [](const Hue& h) {
             // Skin, flesh and stone are stacked from the outside in. The face is kept to 0.45
             // because its blush then ends at 110 + 17 * 0.45 = 117.65, just above the stone's
             // outline, which begins at y 118.
             return S("M128 44C160 44 172 84 186 122C202 168 176 214 128 214C80 214 54 168 70 "
                      "122C84 84 96 44 128 44Z",
                      h.deep, "#379578", 5) +
                    S("M128 60C152 60 162 92 174 124C186 160 166 200 128 200C90 200 70 160 82 "
                      "124C94 92 104 60 128 60Z",
                      "#e8f7cf") +
                    C(128, 150, 30, "#c9956b", " stroke=\"#a77550\" stroke-width=\"4\"") +
                    Face(128, 110, 0.45);
         }},
        {"banana", kLemon,
         [](const Hue& h) {
             return S("M60 84C64 150 120 196 196 170C204 166 206 160 200 156C140 164 96 132 86 "
                      "80C84 70 60 72 60 84Z",
                      h.base, h.deep, 5) +
                    S("M64 78L58 62L72 62Z", "#8d6446", "#8d6446", 4) + Gloss(96, 130, 8, 24, -45);
         }},
        // Gems
        {"diamond-sky", kSky, Gem},
        {"diamond-pink", kPink, Gem},
        {"diamond-lilac", kLilac, Gem},
        {"heart-gem", kPink,
         [](const Hue& h) {
             // Both hearts are placed at the same point so that the smaller one reads as the flat
             // top of the stone. The short lines lie over them as facet edges.
             return At(128, 128, S(Motif::Heart(82), h.base, h.deep, 5)) +
                    At(128, 128, S(Motif::Heart(50), h.light, h.deep, 3)) +
                    S("M74 92L100 118M182 92L156 118M128 196V170", "none", h.deep, 3) +
                    C(106, 100, 7, "#ffffff");
         }},
        {"emerald", kMint,
         [](const Hue& h) {
             // The eight short lines join each corner of the outer shape to the matching corner of
             // the inner one, such as (96, 52) to (108, 76). The corners are written out twice, so
             // moving one means changing two paths.
             return S("M96 52H160L200 92V164L160 204H96L56 164V92Z", h.base, h.deep, 5) +
                    S("M108 76H148L176 104V152L148 180H108L80 152V104Z", h.light, h.deep, 3) +
                    S("M96 52L108 76M160 52L148 76M200 92L176 104M200 164L176 152M160 204L148 "
                      "180M96 204L108 180M56 164L80 152M56 92L80 104",
                      "none", h.deep, 3) +
                    Gloss(110, 96, 14, 7);
         }},
        {"pearl", kLilac,
         [](const Hue& h) {
             // The rim is stroked with h.base, not h.deep as in most drawings, and the body is a
             // fixed near-white, so the hue shows only in the rim and the inner disc.
             return C(128, 130, 76, "#fbf6ff",
                      " stroke=\"" + std::string(h.base) + "\" stroke-width=\"6\"") +
                    C(128, 130, 60, h.light) + Gloss(100, 100, 22, 14) + C(160, 164, 8, "#ffffff");
         }},
        {"crown", kLemon,
         [](const Hue& h) {
             // The three balls are centred 2 units above the crown's points at (40, 86), (128, 64)
             // and (216, 86), and they follow the outline so that they cover its tips.
             return S("M52 190L40 86L92 126L128 64L164 126L216 86L204 190Z", h.base, h.deep, 6) +
                    S("M52 190H204V168H52Z", h.deep) + C(40, 84, 12, kPink.base) +
                    C(128, 62, 14, kSky.base) + C(216, 84, 12, kPink.base) +
                    At(128, 150, S(Motif::Heart(16), kPink.base, kPink.deep, 3)) +
                    Gloss(84, 150, 10, 16, 0);
         }},
        // Bows
        {"bow-pink", kPink, Bow},
        {"bow-lilac", kLilac, Bow},
        {"bow-sky", kSky, Bow},
        {"bow-mint", kMint, Bow},
        // Animals
        {"kitty", kPeach,
         [](const Hue& h) {
             // The pink patch is part of the ears argument, so the head overlaps it just as it
             // overlaps the ears.
             return Animal(h, S("M72 110L70 48L120 80Z", h.base, h.deep, 5) +
                                  S("M184 110L186 48L136 80Z", h.base, h.deep, 5) +
                                  S("M80 92L80 64L104 80Z", kPink.base));
         }},
        {"bunny", kLilac,
         [](const Hue& h) {
             // The ears reach down to y 108, well inside the head, which hides everything below
             // its upper edge; only the tops need to look finished.
             return Animal(h, E(98, 62, 18, 46, h.base,
                                " stroke=\"" + std::string(h.deep) + "\" stroke-width=\"5\"") +
                                  E(158, 62, 18, 46, h.base,
                                    " stroke=\"" + std::string(h.deep) + "\" stroke-width=\"5\"") +
                                  E(98, 64, 8, 30, kPink.base) + E(158, 64, 8, 30, kPink.base));
         }},
        {"bear", kPeach,
         [](const Hue& h) {
             return Animal(h, C(76, 84, 26, h.base,
                                " stroke=\"" + std::string(h.deep) + "\" stroke-width=\"5\"") +
                                  C(180, 84, 26, h.base,
                                    " stroke=\"" + std::string(h.deep) + "\" stroke-width=\"5\"") +
                                  C(76, 84, 12, kPink.base) + C(180, 84, 12, kPink.base)) +
                    E(128, 160, 16, 11, h.light);
         }},
        {"panda", kLilac,
         [](const Hue&) {
             // The hue is left unnamed because all the colours here are fixed, so the tones in
             // this row have no effect. The eye patches turn about their own centres, and the
             // white dots sit 4 units nearer the middle than the patches, on top of them.
             return C(78, 84, 24, kEye) + C(178, 84, 24, kEye) +
                    C(128, 138, 66, "#ffffff", " stroke=\"#9b8fb0\" stroke-width=\"5\"") +
                    E(104, 132, 18, 22, kEye, " transform=\"rotate(25 104 132)\"") +
                    E(152, 132, 18, 22, kEye, " transform=\"rotate(-25 152 132)\"") +
                    C(108, 130, 5, "#ffffff") + C(148, 130, 5, "#ffffff") +
                    E(128, 156, 9, 6, kEye) + E(88, 160, 9, 6, kBlush, " opacity=\"0.7\"") +
                    E(168, 160, 9, 6, kBlush, " opacity=\"0.7\"");
         }},
        {"chick", kLemon,
         [](const Hue& h) {
             // Animal accepts an empty string when there are no ears. The beak is appended
             // afterwards because it lies on the head, which would otherwise cover it.
             return S("M128 52C120 40 110 40 108 48C116 46 120 50 122 56Z", h.deep) +
                    Animal(h, "") + S("M118 158L138 158L128 170Z", kPeach.deep, kPeach.deep, 3);
         }},
        {"frog", kMint,
         [](const Hue& h) {
             // The eye bumps come first and the body, whose top edge is at y 88, covers their
             // lower part. The whites and pupils have to follow the body, since they reach down to
             // y 98 and would be cut off by it.
             return C(92, 84, 28, h.base,
                      " stroke=\"" + std::string(h.deep) + "\" stroke-width=\"5\"") +
                    C(164, 84, 28, h.base,
                      " stroke=\"" + std::string(h.deep) + "\" stroke-width=\"5\"") +
                    E(128, 146, 76, 58, h.base,
                      " stroke=\"" + std::string(h.deep) + "\" stroke-width=\"5\"") +
                    C(92, 84, 14, "#ffffff") + C(164, 84, 14, "#ffffff") + C(94, 86, 8, kEye) +
                    C(166, 86, 8, kEye) + S("M96 150Q128 178 160 150", "none", kEye, 4) +
                    E(80, 154, 10, 6, kBlush, " opacity=\"0.7\"") +
                    E(176, 154, 10, 6, kBlush, " opacity=\"0.7\"");
         }},
        {"piggy", kPink,
         [](const Hue& h) {
             // The snout and nostrils are added after the head, and the nostrils mirror each other
             // at 7 units on either side of x = 128.
             return Animal(h, S("M76 96L72 56L112 78Z", h.base, h.deep, 5) +
                                  S("M180 96L184 56L144 78Z", h.base, h.deep, 5)) +
                    E(128, 166, 20, 14, h.light,
                      " stroke=\"" + std::string(h.deep) + "\" stroke-width=\"3\"") +
                    E(121, 166, 3.5, 5, h.deep) + E(135, 166, 3.5, 5, h.deep);
         }},
        {"fox", kPeach,
         [](const Hue& h) {
             // The fox has a pointed head instead of the round one from Animal, so it repeats the
             // same order by hand: ears, head, pale lower face, then the features.
             return S("M62 120L62 50L112 84Z", h.deep) + S("M194 120L194 50L144 84Z", h.deep) +
                    S("M128 206C88 206 60 170 60 130C60 96 92 78 128 78C164 78 196 96 196 130C196 "
                      "170 168 206 128 206Z",
                      h.deep, "#d96f45", 5) +
                    S("M128 206C104 206 84 186 80 160C100 160 116 170 128 184C140 170 156 160 176 "
                      "160C172 186 152 206 128 206Z",
                      "#fff6ef") +
                    Face(128, 140, 1.0);
         }},
        {"whale", kSky,
         [](const Hue& h) {
             return S("M40 140C40 96 88 78 132 80C176 82 200 112 200 138C216 130 226 112 222 "
                      "96C240 112 236 144 204 158C190 190 150 204 112 202C68 200 40 178 40 140Z",
                      h.base, h.deep, 5) +
                    S("M56 150C80 176 150 184 190 160C170 196 90 200 56 150Z", h.light) +
                    Face(108, 132, 0.75) +
                    S("M120 60Q120 40 106 34M120 60Q120 40 134 34", "none", h.deep, 5);
         }},
        {"unicorn", kLilac,
         [](const Hue& h) {
             // The head receives a temporary set of tones with near-white values in place of the
             // row's lilac. The two mane strands come after the head so that they fall over its
             // sides.
             return S("M116 70L128 14L140 70Z", kLemon.base, kLemon.deep, 4) +
                    Animal(Hue{"#ffffff", "#fff9fe", h.deep},
                           S("M78 96L74 56L110 78Z", "#fff9fe", h.deep, 5) +
                               S("M178 96L182 56L146 78Z", "#fff9fe", h.deep, 5)) +
                    S("M70 100C60 130 76 150 64 176C92 170 90 130 100 102Z", kPink.base, kPink.deep,
                      4) +
                    S("M186 100C196 130 180 150 192 176C164 170 166 130 156 102Z", kSky.base,
                      kSky.deep, 4);
         }},
        {"paw", kPink,
         [](const Hue& h) {
             // Motif::Paw takes a colour and gives markup that At can place directly, like Cloud
             // and Snowflake. Heart, Star, Sparkle, Crescent, Drop and Leaf give path data and
             // must go through S first.
             return At(128, 134, Motif::Paw(80, h.base)) + At(128, 134, Motif::Paw(58, h.light));
         }},
        // Moons, skies, weather
        {"moon", kLemon,
         [](const Hue& h) {
             return At(128, 128, S(Motif::Crescent(84), h.base, h.deep, 5), -20) +
                    Face(104, 142, 0.5) + At(190, 70, S(Motif::Sparkle(20), "#ffffff", h.deep, 3));
         }},
        {"moon-star", kLilac,
         [](const Hue& h) {
             return At(112, 136, S(Motif::Crescent(72), h.base, h.deep, 5), -30) +
                    At(176, 86, S(Motif::Star(32), kLemon.base, kLemon.deep, 4));
         }},
        {"rainbow", kSky,
         [](const Hue&) {
             std::string arcs;
             const Hue* bands[] = {&kPink, &kPeach, &kLemon, &kMint, &kSky, &kLilac};
             // Every band is a half circle about (128, 170). The first runs from x 36 to 220 with
             // radius 92, the last from 91 to 165 with radius 37. The step of 11 is smaller than
             // the stroke of 12, so neighbours overlap by 1 and no gap shows. The loop count must
             // equal the number of entries in bands.
             for (int i = 0; i < 6; ++i)
                 arcs += S(Cat("M", N(36 + i * 11), " 170A", N(92 - i * 11), " ", N(92 - i * 11),
                               " 0 0 1 ", N(220 - i * 11), " 170"),
                           "none", bands[i]->base, 12);
             return arcs + At(52, 172, Motif::Cloud(40, "#ffffff")) +
                    At(204, 172, Motif::Cloud(40, "#ffffff"));
         }},
        {"cloud", kSky,
         [](const Hue& h) {
             // The same cloud is drawn twice: a tinted copy 6 units lower, then a white one over
             // it, so that only a coloured lower edge remains visible.
             return At(128, 130,
                       "<g transform=\"translate(0 6)\">" + Motif::Cloud(100, h.base) + "</g>" +
                           Motif::Cloud(100, "#ffffff")) +
                    Face(128, 140, 0.7);
         }},
        {"sun", kLemon,
         [](const Hue& h) {
             std::string rays;
             // Each ray has its base 62 units from the centre, just beyond the disc of radius 60
             // and within its outline, which reaches 62.5. Changing the disc's radius means moving
             // the ray bases too, or the rays come loose or sink in.
             for (int i = 0; i < 12; ++i)
                 rays += At(128, 128, S("M-10 -62L0 -90L10 -62Z", h.deep, h.deep, 6), i * 30);
             return rays +
                    C(128, 128, 60, h.base,
                      " stroke=\"" + std::string(h.deep) + "\" stroke-width=\"5\"") +
                    Face(128, 132, 0.85);
         }},
        {"lightning", kLemon,
         [](const Hue& h) {
             return S("M146 36L70 140H122L104 220L186 108H134Z", h.base, h.deep, 6) +
                    Gloss(120, 86, 8, 20, 35);
         }},
        {"snowflake", kSky,
         [](const Hue& h) {
             // The white copy is shrunk to 0.92 about the same centre, which leaves the deep tone
             // showing at the edges as an outline.
             return At(128, 128, Motif::Snowflake(86, h.deep)) +
                    At(128, 128, Motif::Snowflake(86, "#ffffff"), 0, 0.92);
         }},
        {"raindrop", kSky,
         [](const Hue& h) {
             return At(128, 132, S(Motif::Drop(84), h.base, h.deep, 5)) + Face(128, 150, 0.65) +
                    Gloss(104, 104, 8, 16, 20);
         }},
        {"planet", kLilac,
         [](const Hue& h) {
             // The ring needs the fill "none" because it is painted after the globe and would
             // otherwise cover its middle. Its rotation names its own centre, (128, 132), so the
             // two must change together.
             return C(128, 128, 56, h.base,
                      " stroke=\"" + std::string(h.deep) + "\" stroke-width=\"5\"") +
                    S("M76 112C90 118 120 112 140 100M90 152C110 146 150 150 176 136", "none",
                      h.light, 8) +
                    E(128, 132, 96, 24, "none",
                      " stroke=\"" + std::string(kPeach.base) +
                          "\" stroke-width=\"10\" transform=\"rotate(-18 128 132)\"") +
                    Gloss(104, 94, 12, 7);
         }},
        {"butterfly", kSky,
         [](const Hue& h) {
             // The wings come in pairs mirrored about x = 128, and the body is painted afterwards
             // to cover the seam between them.
             return S("M128 124C100 70 50 60 46 96C42 126 80 136 126 132Z", h.base, h.deep, 5) +
                    S("M128 124C156 70 206 60 210 96C214 126 176 136 130 132Z", h.base, h.deep, 5) +
                    S("M126 136C90 140 66 168 80 186C94 202 118 180 126 146Z", kPink.base,
                      kPink.deep, 5) +
                    S("M130 136C166 140 190 168 176 186C162 202 138 180 130 146Z", kPink.base,
                      kPink.deep, 5) +
                    E(128, 142, 9, 40, kInk) +
                    S("M124 104Q114 80 104 74M132 104Q142 80 152 74", "none", kInk, 4) +
                    C(76, 98, 10, h.light) + C(180, 98, 10, h.light);
         }},
        {"mushroom", kPink,
         [](const Hue& h) {
             // The stalk starts at y 140 and the cap, painted over it, ends at 142. That small
             // overlap keeps a gap from opening between them.
             return S("M104 140H152L158 200C158 210 98 210 98 200Z", "#fff6ec", "#d9c3b0", 5) +
                    S("M44 142C44 86 84 56 128 56C172 56 212 86 212 142Z", h.deep, "#d9508f", 5) +
                    C(92, 104, 13, "#ffffff") + C(140, 80, 10, "#ffffff") +
                    C(176, 118, 12, "#ffffff") + Face(128, 174, 0.45);
         }},
        {"shell", kPeach,
         [](const Hue& h) {
             // The five ribs all start at (128, 206), so moving the hinge of the shell means
             // changing every one of those starting points.
             return S("M128 44C176 44 212 90 204 140C200 168 176 196 150 200L128 214L106 200C80 "
                      "196 56 168 52 140C44 90 80 44 128 44Z",
                      h.base, h.deep, 5) +
                    S("M128 206L128 54M128 206L92 62M128 206L164 62M128 206L64 92M128 206L192 92",
                      "none", h.deep, 4) +
                    Gloss(100, 88, 12, 7);
         }},
        {"leaf", kMint,
         [](const Hue& h) {
             // Outline and veins are both drawn about the origin and given the same place and the
             // same 35 degree turn, which keeps the veins lined up with the leaf.
             return At(128, 128, S(Motif::Leaf(86), h.base, h.deep, 5), 35) +
                    At(128, 128,
                       S("M0 -76V80M0 -30L-24 -52M0 0L26 -26M0 30L-26 8", "none", h.deep, 4), 35);
         }},
        // Sweets
        {"lollipop", kPink,
         [](const Hue& h) {
             // The spiral is built like the rose's, with radii 8, 20, 32 and 44 and x running 120,
             // 136, 96, 160, 72. The stick is a wide white line with a narrow tinted one on top,
             // and the disc covers its upper end.
             return S("M128 150V222", "none", "#ffffff", 12) +
                    S("M128 150V222", "none", "#e5d6ef", 4) +
                    C(128, 102, 64, h.base,
                      " stroke=\"" + std::string(h.deep) + "\" stroke-width=\"5\"") +
                    S("M128 102m-8 0a8 8 0 1 1 16 0a20 20 0 1 1 -40 0a32 32 0 1 1 64 0a44 44 0 1 1 "
                      "-88 0",
                      "none", "#ffffff", 9) +
                    Gloss(98, 74, 12, 7);
         }},
        {"cupcake", kLilac,
         [](const Hue& h) {
             // The icing reaches down to y 142 and the paper case begins at 138, so the icing must
             // come later to hide the case's top edge. The sprinkles have fixed colours and do not
             // follow the hue.
             return S("M78 138H178L162 212H94Z", kPeach.base, kPeach.deep, 5) +
                    S("M98 140L104 210M128 140V210M158 140L152 210", "none", kPeach.deep, 3) +
                    S("M64 140C52 110 80 96 92 100C92 70 126 58 142 76C160 62 196 80 184 108C204 "
                      "116 198 142 190 142Z",
                      h.base, h.deep, 5) +
                    C(128, 60, 14, kPink.deep) + C(104, 110, 4, kLemon.deep) +
                    C(150, 100, 4, kSky.deep) + C(170, 122, 4, kMint.deep) +
                    C(88, 126, 4, kPink.deep) + Gloss(96, 110, 10, 6);
         }},
        {"ice-cream", kMint,
         [](const Hue& h) {
             // The row's hue colours only the melted layer; the scoop is always pink and the cone
             // always tan. The layer follows the scoop so that it lies on top of it.
             return S("M90 124L128 222L166 124Z", "#f5c98f", "#d9a066", 5) +
                    S("M100 150L150 138M106 170L144 160M114 190L138 184", "none", "#d9a066", 3) +
                    C(128, 84, 40, kPink.base,
                      " stroke=\"" + std::string(kPink.deep) + "\" stroke-width=\"5\"") +
                    S("M80 126C74 104 90 94 104 100C110 84 146 84 152 100C166 94 182 104 176 126Z",
                      h.base, h.deep, 5) +
                    C(128, 42, 10, kPink.deep) + Gloss(110, 70, 10, 6);
         }},
        {"donut", kPink,
         [](const Hue& h) {
             std::string sprinkles;
             const Hue* cols[] = {&kLemon, &kSky, &kMint, &kLilac};
             for (int i = 0; i < 12; ++i) {
                 // Sprinkles sit every 30 degrees, with the radius switching between 68 for even i
                 // and 52 for odd i. For i = 1 the angle is 30 degrees and r is 52, which gives
                 // about (173, 154). Both radii lie outside the hole of radius 24.
                 const double a = i * 30.0 * kPi / 180, r = i % 2 ? 52 : 68;
                 sprinkles +=
                     At(128 + std::cos(a) * r, 128 + std::sin(a) * r,
                        "<rect x=\"-7\" y=\"-2.5\" width=\"14\" height=\"5\" rx=\"2.5\" fill=\"" +
                            std::string(cols[i % 4]->deep) + "\"/>",
                        i * 47.0);
             }
             return C(128, 128, 86, "#f5c98f", " stroke=\"#d9a066\" stroke-width=\"5\"") +
                    S("M128 52C176 48 210 84 206 124C210 148 196 172 180 176C170 190 140 206 112 "
                      "200C86 210 56 184 52 150C44 110 76 56 128 52Z",
                      h.base, h.deep, 4) +
                    C(128, 128, 24, "#ffffff", " stroke=\"#d9a066\" stroke-width=\"5\"") +
                    sprinkles;
         }},
        {"candy", kSky,
         [](const Hue& h) {
             // The wrapper ends are painted first so that the sweet covers their inner tips at x
             // 76 and x 180.
             return S("M76 128L36 96L44 160Z", h.light, h.deep, 5) +
                    S("M180 128L220 96L212 160Z", h.light, h.deep, 5) +
                    E(128, 128, 56, 42, h.base,
                      " stroke=\"" + std::string(h.deep) + "\" stroke-width=\"5\"") +
                    S("M104 92L92 164M132 88L120 168M160 92L148 164", "none", "#ffffff", 8) +
                    Gloss(108, 104, 10, 6);
         }},
        {"macaron", kMint,
         [](const Hue& h) {
             // The layers are stacked from the bottom up: lower shell, filling, upper shell. The
             // upper shell reaches y 142 at its middle, so it covers most of the filling there.
             return E(128, 152, 74, 32, h.base,
                      " stroke=\"" + std::string(h.deep) + "\" stroke-width=\"5\"") +
                    S("M58 128H198V144H58Z", "#fffaf2", "#e6d9c6", 4) +
                    E(128, 110, 74, 32, h.base,
                      " stroke=\"" + std::string(h.deep) + "\" stroke-width=\"5\"") +
                    Face(128, 112, 0.6) + Gloss(92, 96, 12, 5, -10);
         }},
        {"cookie", kPeach,
         [](const Hue&) {
             std::string chips;
             const double c[][2] = {{96, 100},  {150, 92}, {122, 138},
                                    {168, 146}, {90, 160}, {136, 180}};
             for (const auto& p : c) chips += E(p[0], p[1], 9, 7, "#8d6446");
             // The tones are not used here, and the chips have to follow the disc to be seen.
             return C(128, 132, 82, "#f1c48c", " stroke=\"#cf9a5e\" stroke-width=\"6\"") + chips +
                    Gloss(100, 84, 14, 7);
         }},
        {"cake-slice", kPink,
         [](const Hue& h) {
             // The front side is painted before the top, and the two share the edge from (52, 120)
             // to (204, 88), so both paths must be changed if that edge moves.
             return S("M52 120L204 88V188L52 208Z", "#fff3e6", "#e6cdb5", 5) +
                    S("M52 160L204 136", "none", h.base, 12) +
                    S("M52 120L204 88L172 66L52 96Z", h.base, h.deep, 5) +
                    C(150, 64, 16, kPink.deep) + S("M150 50Q154 36 166 32", "none", kMint.deep, 4);
         }},
        {"popsicle", kLilac,
         [](const Hue& h) {
             // The stick goes up to y 176, exactly where the ice ends, and is painted first so
             // that the ice's outline closes the joint.
             return S("M118 176H138V222Q128 230 118 222Z", "#f5c98f", "#d9a066", 4) +
                    S("M82 86C82 56 104 40 128 40C152 40 174 56 174 86V176H82Z", h.base, h.deep,
                      5) +
                    S("M82 120C110 110 146 130 174 118V148C146 160 110 140 82 150Z", kPink.base) +
                    Face(128, 94, 0.6) + Gloss(100, 68, 8, 14, 10);
         }},
        {"bubble-tea", kPeach,
         [](const Hue& h) {
             std::string pearls;
             // i % 3 gives the column and the integer division i / 3 the row. For i = 4 that is
             // column 1 and row 1, or (128, 178). The pearls fill two rows of three, at y 196 and
             // 178.
             for (int i = 0; i < 6; ++i)
                 pearls += C(100 + (i % 3) * 28, 196 - (i / 3) * 18, 9, "#6b4f5e");
             // The straw's path ends at y 64, and its round cap adds 6, so it just meets the lid's
             // top at 70. The drink and the cup share their lower corners, so they must be moved
             // together.
             return S("M148 64L170 20", "none", kPink.deep, 12) +
                    S("M72 78H184L168 214H88Z", "#fff3e6", "#d9c3b0", 5) +
                    S("M78 110H178L168 214H88Z", h.base) + pearls +
                    S("M66 70H190V84H66Z", kPink.base, kPink.deep, 4) + Face(128, 142, 0.6);
         }},
        // Little extras
        {"balloon", kPink,
         [](const Hue& h) {
             // The string comes first so that the balloon and its knot cover its upper end, which
             // starts at y 178 inside the balloon.
             return S("M128 178C120 196 138 206 128 226", "none", kInk, 3) +
                    S("M128 180C92 180 70 146 70 112C70 76 96 50 128 50C160 50 186 76 186 112C186 "
                      "146 164 180 128 180Z",
                      h.base, h.deep, 5) +
                    S("M120 180L128 192L136 180Z", h.deep) + Gloss(102, 90, 12, 22, 20);
         }},
        {"gift", kMint,
         [](const Hue& h) {
             // The box, lid, ribbon and bow are painted in that order. The ribbon runs over both
             // box and lid from y 88 to 208, so a change to either height has to be carried over
             // to it.
             return S("M60 112H196V208H60Z", h.base, h.deep, 5) +
                    S("M52 88H204V118H52Z", h.light, h.deep, 5) +
                    S("M116 88H140V208H116Z", kPink.base, kPink.deep, 4) +
                    S("M128 88C108 56 78 62 88 82C94 92 116 90 128 88C140 90 162 92 168 82C178 62 "
                      "148 56 128 88Z",
                      kPink.base, kPink.deep, 4);
         }},
        {"music-note", kLilac,
         [](const Hue& h) {
             // The stems and beam are open lines, and the note heads come later to cover the lower
             // ends. Each head repeats its centre in its rotation, so it tilts in place.
             return S("M104 70L184 52V160", "none", h.deep, 12) +
                    S("M104 70V180", "none", h.deep, 12) +
                    E(86, 184, 26, 20, h.base,
                      " stroke=\"" + std::string(h.deep) +
                          "\" stroke-width=\"5\" transform=\"rotate(-20 86 184)\"") +
                    E(166, 164, 26, 20, h.base,
                      " stroke=\"" + std::string(h.deep) +
                          "\" stroke-width=\"5\" transform=\"rotate(-20 166 164)\"");
         }},
        {"sunglasses", kSky,
         [](const Hue& h) {
             // The bar runs the full width, and the lenses are painted over it, which leaves it
             // visible between them and at the outer ends.
             return S("M40 104H216", "none", kInk, 8) +
                    S("M48 104H120C120 150 104 164 82 164C58 164 48 140 48 104Z", h.deep, kInk, 5) +
                    S("M136 104H208C208 140 198 164 174 164C152 164 136 150 136 104Z", h.deep, kInk,
                      5) +
                    Gloss(78, 124, 12, 6) + Gloss(170, 124, 12, 6);
         }},
        {"lips", kPink,
         [](const Hue& h) {
             return S("M40 128C70 100 100 86 128 104C156 86 186 100 216 128C186 170 160 184 128 "
                      "184C96 184 70 170 40 128Z",
                      h.deep, "#d9508f", 5) +
                    S("M48 128C90 138 166 138 208 128", "none", "#d9508f", 4) +
                    Gloss(96, 112, 14, 6, -10);
         }},
    };
    return kinds;
}

// The sticker's family, which the collection boards group by.
std::string Theme(const std::string& id) {
    // The order decides which theme wins when an id fits several. "heart-gem" is a gem because
    // that list comes before hearts, "heart-peach" and "star-lemon" stay out of fruit because
    // hearts and stars come earlier, and "moon-star" falls under stars, not sky. Reordering the
    // lists can move stickers between themes.
    static const std::vector<std::pair<std::string, std::vector<std::string>>> themes{
        {"gems", {"diamond", "heart-gem", "emerald", "pearl", "crown"}},
        {"hearts", {"heart"}},
        {"stars", {"star", "sparkle"}},
        {"flowers",
         {"daisy", "sakura", "tulip", "sunflower", "rose", "hibiscus", "clover", "leaf"}},
        {"fruit",
         {"strawberry", "cherries", "lemon", "orange", "watermelon", "peach", "apple", "grapes",
          "pineapple", "avocado", "banana"}},
        {"bows", {"bow"}},
        {"animals",
         {"kitty", "bunny", "bear", "panda", "chick", "frog", "piggy", "fox", "whale", "unicorn",
          "paw"}},
        {"sky",
         {"moon", "rainbow", "cloud", "sun", "lightning", "snowflake", "raindrop", "planet",
          "butterfly"}},
        {"sweets",
         {"lollipop", "cupcake", "ice-cream", "donut", "candy", "macaron", "cookie", "cake",
          "popsicle", "bubble-tea"}},
    };
    // A word matches the whole id, a leading part followed by a dash, or text right after a dash.
    // The last test accepts longer words, so "double-hearts" matches "heart". Requiring the dash
    // keeps "rainbow" out of bows and "sunglasses" out of sky.
    for (const auto& [theme, words] : themes)
        for (const auto& w : words)
            if (id == w || id.starts_with(w + "-") || id.find("-" + w) != std::string::npos)
                return theme;
    // Reached when no word fits, as for "balloon", "gift", "mushroom" or "shell". A new sticker
    // whose name matches no list lands here without any error.
    return "extras";
}

}  // namespace

// Returns one item per table row, in table order. width and height set only the output size: the
// drawings keep their own canvas, and unequal values stretch them.
std::vector<GeneratedArt> GenerateStickers(int width, int height) {
    std::vector<GeneratedArt> out;
    // The name "rim" has to match the url(#rim) reference in the group opened below, since that is
    // how the drawing finds its filter.
    const std::string defs = StickerFilter("rim", 7, 5);
    // The sticker bodies are drawn on a 256 x 256 canvas, inside a 24-texel margin.
    const std::string open = "<g transform=\"scale(" + N(width / 256.0) + " " + N(height / 256.0) +
                             ")\"><g filter=\"url(#rim)\" transform=\"translate(128 128) "
                             "scale(0.82) translate(-128 -128)\">";
    // open starts two groups, and the closing tags added here balance them. The shrink to 0.82 is
    // about (128, 128), so the canvas edges 0 and 256 move to 23.04 and 232.96, leaving room
    // around the drawing for the filter.
    for (const auto& kind : Kinds())
        out.push_back({kind.id,
                       Document(width, height, defs, open + kind.draw(kind.hue) + "</g></g>"),
                       {{"theme", Theme(kind.id)}}});
    return out;
}

}  // namespace Tools::Art
