/*
 * Composes whole SVG documents as text: themed scenes, home maps and board panels. Each generator
 * gathers gradients in a defs string and shapes in a body string, then hands both to Document.
 * Shapes paint in the order they are appended, so the order of the concatenations decides what
 * covers what. Fills such as url(#sky) find their gradient by id, so an id must match between defs
 * and body. Scenes and maps each run one Rng through all their pictures, so a changed number of
 * draws in one picture alters those after it; the panels draw no random numbers.
 */
#include "tools/art/BackgroundGenerator.h"

#include <cmath>
#include <functional>

#include "tools/art/Motifs.h"
#include "tools/art/SvgKit.h"

namespace Tools::Art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The ramp runs from the top to the bottom of the box around whatever shape uses it, not of the
// page. Stops are written in the order given, so they must be listed with rising offsets.
std::string VerticalGradient(const std::string& id,
                             const std::vector<std::pair<double, std::string>>& stops) {
    std::string g = "<linearGradient id=\"" + id + "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">";
    for (const auto& [at, color] : stops)
        g += "<stop offset=\"" + N(at) + "\" stop-color=\"" + color + "\"/>";
    return g + "</linearGradient>";
}

// Without x or y the rectangle starts at the origin, so passing the page size covers the page. The
// fill may be a colour or a url(#id) reference.
std::string Rect(int w, int h, const std::string& fill) {
    return "<rect width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
           "\" fill=\"" + fill + "\"/>";
}

// Soft out-of-focus lights: radial gradients, cheaper than blurs on a full screen.
std::string Bokeh(Rng& rng, int w, int h, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        // Centres may fall anywhere on the page, edges included, so some lights are cut by the
        // border.
        const double x = rng.Uniform(0, static_cast<float>(w)),
                     y = rng.Uniform(0, static_cast<float>(h));
        const double r = rng.Uniform(40, 190);
        out += "<circle cx=\"" + N(x) + "\" cy=\"" + N(y) + "\" r=\"" + N(r) +
               "\" fill=\"url(#bokeh)\" opacity=\"" + N(rng.Uniform(0.25f, 0.7f)) + "\"/>";
    }
    return out;
}

// Its id is the one that Bokeh fills its circles with. The last stop is fully transparent, so no
// circle shows a rim. The circle's own opacity multiplies these values: at the most, the centre
// reaches 0.9 * 0.7 = 0.63.
std::string BokehGradient(const std::string& color) {
    return "<radialGradient id=\"bokeh\"><stop offset=\"0\" stop-color=\"" + color +
           "\" stop-opacity=\"0.9\"/><stop offset=\"0.7\" stop-color=\"" + color +
           "\" stop-opacity=\"0.45\"/><stop offset=\"1\" stop-color=\"" + color +
           "\" stop-opacity=\"0\"/></radialGradient>";
}

// Each piece must be drawn about the origin. SVG applies the transform list from the right, so a
// piece is scaled, then turned, then moved, and its position is affected by neither scale nor
// turn. The callback also receives the scale, though the group already applies it; the themes here
// ignore it.
std::string Scatter(Rng& rng, int w, int h, int count,
                    const std::function<std::string(double)>& piece) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        const double x = rng.Uniform(0, static_cast<float>(w)),
                     y = rng.Uniform(0, static_cast<float>(h));
        const double s = rng.Uniform(0.6f, 1.4f), r = rng.Uniform(-25, 25);
        out += "<g transform=\"translate(" + N(x) + " " + N(y) + ") rotate(" + N(r) + ") scale(" +
               N(s) + ")\">" + piece(s) + "</g>";
    }
    return out;
}

// The lower band: a pastel table top with a soft edge, where the hand rests.
std::string Table(int w, int h, const std::string& top, const std::string& edge) {
    // A quadratic curve rises half as far as its control point, so the middle stands 20 above the
    // ends: on a page 1000 high, the ends are at 820 and the middle at 800. The curve is written
    // twice, because stroking the closed shape would also outline the sides and the bottom.
    const double y = h * 0.82;
    return "<path d=\"M0 " + N(y) + "Q" + N(w / 2.0) + " " + N(y - 40) + " " + N(w) + " " + N(y) +
           "V" + N(h) + "H0Z\" fill=\"" + top + "\"/>" + "<path d=\"M0 " + N(y) + "Q" + N(w / 2.0) +
           " " + N(y - 40) + " " + N(w) + " " + N(y) + "\" fill=\"none\" stroke=\"" + edge +
           "\" stroke-width=\"10\" opacity=\"0.7\"/>";
}

// Colours go straight into the markup. The decor callback gets the generator by reference, so its
// draws advance the sequence shared with the other themes.
struct Theme {
    const char* id;
    std::vector<std::pair<double, std::string>> sky;
    std::string bokeh;
    std::function<std::string(Rng&, int, int)> decor;
    std::string table, edge;
};

// Wraps bare path data, as Motif::Heart or Motif::Star returns it. Motif::Flower and Motif::Cloud
// return finished elements and must not pass through here.
std::string Pieces(const std::string& d, const std::string& fill, double opacity) {
    return "<path d=\"" + d + "\" fill=\"" + fill + "\" opacity=\"" + N(opacity) + "\"/>";
}

}  // namespace

std::vector<GeneratedArt> GenerateIngameBackgrounds(uint32_t seed, int width, int height) {
    const std::vector<Theme> themes{
        {"blush",
         {{0, "#ffe3ef"}, {0.6, "#ffd0e4"}, {1, "#ffc2d9"}},
         "#ffffff",
         [](Rng& rng, int w, int h) {
             return Scatter(rng, w, h, 26,
                            [](double) { return Pieces(Motif::Heart(26), "#ffffff", 0.55); });
         },
         "#ffb3d0",
         "#ff9cc4"},
        {"lavender",
         {{0, "#efe6ff"}, {0.6, "#e0d1ff"}, {1, "#d2bdfa"}},
         "#fff7ff",
         [](Rng& rng, int w, int h) {
             return Scatter(rng, w, h, 30,
                            [](double) { return Pieces(Motif::Star(24), "#ffffff", 0.6); });
         },
         "#c9b1f5",
         "#b497ee"},
        {"mint",
         {{0, "#e6fbf3"}, {0.6, "#d3f5e8"}, {1, "#bfeedd"}},
         "#ffffff",
         [](Rng& rng, int w, int h) {
             return Scatter(rng, w, h, 22,
                            [](double) { return Motif::Flower(30, 5, "#ffffff", "#ffe28a"); });
         },
         "#a9e7d1",
         "#8fdcc0"},
        {"sky",
         {{0, "#dff2ff"}, {0.6, "#cde9ff"}, {1, "#bfe0fb"}},
         "#ffffff",
         [](Rng& rng, int w, int h) {
             // Passing three quarters of the height keeps the cloud centres above the table, whose
             // ends lie at 0.82 of the height.
             return Scatter(rng, w, h * 3 / 4, 9,
                            [](double) { return Motif::Cloud(90, "#ffffff"); });
         },
         "#a7d6f7",
         "#8cc8f2"},
        {"peach",
         {{0, "#fff0e6"}, {0.6, "#ffe0cf"}, {1, "#ffd1bb"}},
         "#fffaf5",
         [](Rng& rng, int w, int h) {
             std::string stripes;
             // The bars turn about the page's origin and lean left on the way down. The last one
             // starts at 19 * 120 = 2280 and ends at 2326, so the stripes reach the bottom right
             // corner while about 0.91 * w + 0.42 * h stays below that.
             for (int i = -10; i < 20; ++i)
                 stripes += "<rect x=\"" + N(i * 120) +
                            "\" y=\"-400\" width=\"46\" height=\"3000\" fill=\"#ffffff\" "
                            "opacity=\"0.28\" transform=\"rotate(25)\"/>";
             return stripes + Scatter(rng, w, h, 26, [](double) {
                        return std::string("<circle r=\"12\" fill=\"#ffffff\" opacity=\"0.6\"/>");
                    });
         },
         "#ffc3a6",
         "#ffab86"},
        {"lemonade",
         {{0, "#fffbe3"}, {0.6, "#fff3c6"}, {1, "#ffeaa8"}},
         "#ffffff",
         [](Rng& rng, int w, int h) {
             return Scatter(rng, w, h, 24,
                            [](double) { return Motif::Flower(28, 8, "#ffffff", "#ffd36b"); });
         },
         "#ffe08c",
         "#f8d066"},
        {"starry-night",
         {{0, "#3a3160"}, {0.6, "#4b3f78"}, {1, "#5d4d8c"}},
         "#c8a8ff",
         [](Rng& rng, int w, int h) {
             // The moon takes no random draw: it sits 78% across and 14% down for any seed, and is
             // painted over the sparkles.
             return Scatter(rng, w, h, 60,
                            [](double) { return Pieces(Motif::Sparkle(14), "#fff3c2", 0.85); }) +
                    "<g transform=\"translate(" + N(w * 0.78) + " " + N(h * 0.14) +
                    ")\"><path d=\"" + Motif::Crescent(90) + "\" fill=\"#fff3c2\"/></g>";
         },
         "#6d5c9e",
         "#8572b8"},
    };
    std::vector<GeneratedArt> out;
    Rng rng(seed);
    for (const Theme& t : themes) {
        // Every theme reuses the ids sky and bokeh; they don't clash because each theme becomes a
        // document of its own.
        const std::string defs = VerticalGradient("sky", t.sky) + BokehGradient(t.bokeh);
        // The table comes last so that it covers lights and decorations that fall into the lower
        // band.
        const std::string body = Rect(width, height, "url(#sky)") + Bokeh(rng, width, height, 14) +
                                 t.decor(rng, width, height) +
                                 Table(width, height, t.table, t.edge);
        out.push_back({t.id, Document(width, height, defs, body)});
    }
    return out;
}

namespace {

// The ground line of every map: the same height and flat at both edges, so maps join in
// any order.
double Ground(double x, int w, int h, int map) {
    // Each term is a squared sine of a whole number of half waves, so at u = 0 and u = 1 both its
    // height and its slope are 0. That keeps the edges level at 0.70 of the height, whatever the
    // amplitudes. Subtracting raises the ground, as y grows downwards. For map 0 on a page 1000
    // high, the middle has sines 1, 0, -1, 0, 1 against amplitudes 38, 22, 0, 14, 0, which gives
    // 700 - 38 = 662.
    const double u = x / w;
    double y = h * 0.70;
    const double amp[3][5] = {{38, 22, 0, 14, 0}, {0, 30, 18, 0, 12}, {26, 0, 20, 16, 0}};
    // There are three rows of amplitudes, so maps 3 and 4 reuse the ground of maps 0 and 1. The
    // column is k - 1.
    for (int k = 1; k <= 5; ++k) {
        const double s = std::sin(kPi * k * u);
        y -= amp[map % 3][k - 1] * s * s;
    }
    return y;
}

// Starts at the bottom left corner, follows the ground through 97 points and closes along the
// bottom. The lift raises every point alike, so a lifted line still meets its neighbour at the
// edges. Dividing by 96.0 keeps the fractions of x.
std::string GroundPath(int w, int h, int map, double lift) {
    std::string d = Cat("M0 ", N(h));
    for (int i = 0; i <= 96; ++i) {
        const double x = w * i / 96.0;
        d += Cat("L", N(x), " ", N(Ground(x, w, h, map) - lift));
    }
    return d + "L" + N(w) + " " + N(h) + "Z";
}

// The origin is the middle of the foot, so x and y say where the bottle stands and scaling grows
// it upwards: at 2.6 it is 390 high. The body is drawn after the cap and overlaps it by 6, which
// hides the joint.
std::string Bottle(double x, double y, double s, const Hue& h) {
    return "<g transform=\"translate(" + N(x) + " " + N(y) + ") scale(" + N(s) +
           ")\"><rect x=\"-14\" y=\"-150\" width=\"28\" height=\"60\" rx=\"8\" fill=\"" +
           std::string(h.deep) +
           "\"/><rect x=\"-40\" y=\"-96\" width=\"80\" height=\"96\" rx=\"26\" fill=\"" + h.base +
           "\"/><rect x=\"-26\" y=\"-84\" width=\"12\" height=\"50\" rx=\"6\" fill=\"#ffffff\" "
           "opacity=\"0.6\"/></g>";
}

// Also stands on its origin. The crown reaches down to -50 and the trunk up to -80, so the crown,
// drawn later, hides the top of the trunk.
std::string Tree(double x, double y, double s, const Hue& h) {
    return "<g transform=\"translate(" + N(x) + " " + N(y) + ") scale(" + N(s) +
           ")\"><rect x=\"-12\" y=\"-80\" width=\"24\" height=\"80\" rx=\"10\" fill=\"#d9b08c\"/>" +
           "<circle cy=\"-120\" r=\"70\" fill=\"" + h.base +
           "\"/><circle cx=\"-40\" cy=\"-96\" r=\"44\" fill=\"" + h.base +
           "\"/><circle cx=\"44\" cy=\"-92\" r=\"42\" fill=\"" + h.base +
           "\"/><circle cx=\"-22\" cy=\"-140\" r=\"18\" fill=\"#ffffff\" opacity=\"0.5\"/></g>";
}

// The swirl is three half circles of radius 10, 26 and 42, passing x = -10, 10, -42 and 42 at the
// height of the head's centre. With half the stroke it reaches 48, well inside the head's radius
// of 70.
std::string Lolly(double x, double y, double s, const Hue& h) {
    return "<g transform=\"translate(" + N(x) + " " + N(y) + ") scale(" + N(s) +
           ")\"><rect x=\"-8\" y=\"-200\" width=\"16\" height=\"200\" rx=\"8\" fill=\"#ffffff\"/>" +
           "<circle cy=\"-240\" r=\"70\" fill=\"" + h.base +
           "\"/><path d=\"M0 -240m-10 0a10 10 0 1 1 20 0a26 26 0 1 1 -52 0a42 42 0 1 1 84 0\" "
           "fill=\"none\" stroke=\"#ffffff\" stroke-width=\"12\"/></g>";
}

// Stands on its origin like the other props. The roof starts 20 below the top of the walls and is
// painted over them, so it covers their rounded upper corners.
std::string House(double x, double y, double s) {
    return "<g transform=\"translate(" + N(x) + " " + N(y) + ") scale(" + N(s) +
           ")\">"
           "<rect x=\"-220\" y=\"-300\" width=\"440\" height=\"300\" rx=\"40\" fill=\"#fff6fb\"/>"
           "<path d=\"M-260 -280L0 -470L260 -280Z\" fill=\"#ff9cc8\" stroke=\"#ef6aa6\" "
           "stroke-width=\"14\" stroke-linejoin=\"round\"/>"
           "<rect x=\"-60\" y=\"-150\" width=\"120\" height=\"150\" rx=\"56\" fill=\"#c8a8ff\"/>"
           "<rect x=\"-180\" y=\"-230\" width=\"90\" height=\"80\" rx=\"20\" "
           "fill=\"#91d1ff\"/><rect x=\"90\" y=\"-230\" width=\"90\" height=\"80\" rx=\"20\" "
           "fill=\"#91d1ff\"/>"
           "<path d=\"M-200 -300h400\" stroke=\"#ffd6e8\" stroke-width=\"16\"/>"
           "<path d=\"M-25 -390a25 25 0 1 0 50 0a25 25 0 1 0 -50 0\" fill=\"#fff3c2\"/></g>";
}

}  // namespace

std::vector<GeneratedArt> GenerateMapBackgrounds(uint32_t seed, int width, int height) {
    Rng rng(seed);
    // One set of gradients serves all five maps, so their skies match at the joins. The hill and
    // far ramps are measured from the crest of their own shape, and the first colour holds down to
    // their first stop.
    const std::string defs =
        VerticalGradient("sky",
                         {{0, "#cfeaff"}, {0.45, "#eadfff"}, {0.7, "#ffe6f1"}, {1, "#ffe6f1"}}) +
        VerticalGradient("hill", {{0.6, "#bff0da"}, {1, "#9fe3c6"}}) +
        VerticalGradient("far", {{0.5, "#dcd0ff"}, {1, "#cdbdfb"}});
    const char* names[5] = {"polish-bay", "pattern-garden", "home-square", "candy-land",
                            "sticker-sky"};
    std::vector<GeneratedArt> out;
    for (int m = 0; m < 5; ++m) {
        // Cloud centres stay 260 from the sides, and the largest cloud reaches 0.95 * 150 = 142.5,
        // so none is cut at a join. The width must exceed 520 for that range to exist.
        std::string body = Rect(width, height, "url(#sky)");
        // Clouds and hills in the distance stay clear of the edges.
        for (int i = 0; i < 5; ++i)
            body += "<g transform=\"translate(" + N(rng.Uniform(260, width - 260.0f)) + " " +
                    N(rng.Uniform(120, height * 0.35f)) + ")\" opacity=\"0.9\">" +
                    Motif::Cloud(rng.Uniform(80, 150), "#ffffff") + "</g>";
        // Using m + 1 gives the distant ridge a different amplitude row from the ground in front.
        // Its ends lie 90 above the ground's on every map, so the ridge joins up as well.
        body += "<path d=\"" + GroundPath(width, height, m + 1, 90) +
                "\" fill=\"url(#far)\" opacity=\"0.8\"/>";
        std::string props;
        const auto& hues = AllHues();
        for (int i = 0; i < 7; ++i) {
            // Splits the space between the 240 margins into seven slots and places one prop in
            // each. At width 2400 a slot is about 274 wide, and prop 3 lands between about 1090
            // and 1310. Keeping to 0.1 to 0.9 of a slot leaves at least a fifth of one between
            // neighbouring positions.
            const double x = 240 + (width - 480) * (i + rng.Uniform(0.1f, 0.9f)) / 7.0;
            // The 10 extra sinks the foot below the ground line, where the hill painted later
            // covers it.
            const double y = Ground(x, width, height, m) + 10;
            // Adding m starts each map on another hue, and the remainder wraps round when the hues
            // run out.
            const Hue& h = hues[(i + m) % hues.size()];
            switch (m) {
                case 0:
                    props += Bottle(x, y, rng.Uniform(1.8f, 2.6f), h);
                    break;
                case 1:
                    props += Tree(x, y, rng.Uniform(1.5f, 2.1f), h);
                    break;
                case 2:
                    // Slot 3 is tested before the odd slots because it is odd itself. The house
                    // takes the exact middle instead of x, trees go to slots 1 and 5, and even
                    // slots stay empty.
                    if (i == 3)
                        props +=
                            House(width / 2.0, Ground(width / 2.0, width, height, m) + 10, 1.7);
                    else if (i % 2)
                        props += Tree(x, y, 1.5, h);
                    break;
                case 3:
                    props += Lolly(x, y, rng.Uniform(1.3f, 1.9f), h);
                    break;
                default:
                    props +=
                        "<g transform=\"translate(" + N(x) + " " + N(y - rng.Uniform(380, 760)) +
                        ")\"><path d=\"" + Motif::Star(rng.Uniform(50, 80)) + "\" fill=\"" +
                        h.base +
                        "\" stroke=\"#ffffff\" stroke-width=\"10\" stroke-linejoin=\"round\"/></g>";
                    break;
            }
        }
        if (m == 4) {
            // Listed from the outermost band inwards. Each band's ends are twice its radius apart,
            // which makes it an exact half circle: at width 2000 the radii run 600, 566 and so on
            // to 430. The step equals the stroke width, so the bands touch without gaps. The ends
            // lie at 0.72 of the height, below the ground line, where the hill hides them.
            const Hue* bands[] = {&kPink, &kPeach, &kLemon, &kMint, &kSky, &kLilac};
            for (int i = 0; i < 6; ++i)
                body += "<path d=\"M" + N(width * 0.2 + i * 34) + " " + N(height * 0.72) + "A" +
                        N(width * 0.3 - i * 34) + " " + N(width * 0.3 - i * 34) + " 0 0 1 " +
                        N(width * 0.8 - i * 34) + " " + N(height * 0.72) +
                        "\" fill=\"none\" stroke=\"" + bands[i]->base +
                        "\" stroke-width=\"34\" opacity=\"0.85\"/>";
        }
        // The hill must follow the props and the rainbow, as it covers their lower ends; the
        // stones then go on top of it.
        body += props + "<path d=\"" + GroundPath(width, height, m, 0) + "\" fill=\"url(#hill)\"/>";
        // A path of stepping stones, flat at the edges like the ground.
        for (int i = 1; i < 12; ++i) {
            // Runs from 1 to 11, so no stone is centred on a side edge, where the next map would
            // cut it.
            const double x = width * i / 12.0;
            body += "<ellipse cx=\"" + N(x) + "\" cy=\"" + N(Ground(x, width, height, m) + 150) +
                    "\" rx=\"70\" ry=\"22\" fill=\"#ffffff\" opacity=\"0.55\"/>";
        }
        out.push_back({names[m], Document(width, height, defs, body)});
    }
    return out;
}

std::vector<GeneratedArt> GenerateBoardBackgrounds(int width, int height) {
    std::vector<GeneratedArt> out;
    const auto& hues = AllHues();
    const double w = width, h = height, r = 64;
    for (size_t i = 0; i < hues.size(); ++i) {
        const Hue& hue = hues[i];
        // The filter area reaches 10% past the shape at the top and sides and 20% below it,
        // because a blur spreads outwards and is cut off at the area's border.
        const std::string defs = VerticalGradient("panel", {{0, hue.light}, {1, "#ffffff"}}) +
                                 "<filter id=\"soft\" x=\"-10%\" y=\"-10%\" width=\"120%\" "
                                 "height=\"130%\"><feGaussianBlur stdDeviation=\"10\"/></filter>";
        std::string body;
        body += "<rect x=\"24\" y=\"40\" width=\"" + N(w - 48) + "\" height=\"" + N(h - 64) +
                "\" rx=\"" + N(r) + "\" fill=\"" + kInk +
                "\" opacity=\"0.25\" filter=\"url(#soft)\"/>";
        // The rim ends at h - 30 and the shadow under it at h - 24, so the shadow shows along the
        // bottom.
        body += "<rect x=\"20\" y=\"20\" width=\"" + N(w - 40) + "\" height=\"" + N(h - 50) +
                "\" rx=\"" + N(r) + "\" fill=\"" + hue.base + "\"/>";
        // Starting at 110 leaves room for the ribbon, which spans 34 to 96.
        body += "<rect x=\"44\" y=\"110\" width=\"" + N(w - 88) + "\" height=\"" + N(h - 170) +
                "\" rx=\"" + N(r - 20) + "\" fill=\"url(#panel)\"/>";
        // Header ribbon for the board's title, with a little heart at each end.
        body += "<rect x=\"" + N(w * 0.2) + "\" y=\"34\" width=\"" + N(w * 0.6) +
                "\" height=\"62\" rx=\"31\" fill=\"" + hue.deep + "\"/>";
        // The height 65 is the ribbon's middle, 34 + 31. The heart's control points reach 1.25 *
        // 16 = 20 sideways, so at 20 beyond the end it stays clear of the ribbon.
        body += "<g transform=\"translate(" + N(w * 0.2 - 20) + " 65)\"><path d=\"" +
                Motif::Heart(16) + "\" fill=\"#ffffff\"/></g>";
        body += "<g transform=\"translate(" + N(w * 0.8 + 20) + " 65)\"><path d=\"" +
                Motif::Heart(16) + "\" fill=\"#ffffff\"/></g>";
        // Stitched seam just inside the rim.
        body += "<rect x=\"32\" y=\"30\" width=\"" + N(w - 64) + "\" height=\"" + N(h - 70) +
                "\" rx=\"" + N(r - 10) +
                "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"4\" stroke-dasharray=\"14 12\" "
                "opacity=\"0.8\"/>";
        // The id is the hue's position counted from 1, so reordering AllHues gives the numbers to
        // other colours.
        out.push_back({std::to_string(i + 1), Document(width, height, defs, body)});
    }
    return out;
}

}  // namespace Tools::Art
