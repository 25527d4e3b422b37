/*
 * Turns a size r into SVG text for small shapes centred near the origin, with negative y pointing
 * up. Heart, Star, Sparkle, Crescent, Drop, Leaf and Diamond return bare path data, which the
 * caller puts into a path element with its own paint. Flower, Cloud, Paw and Snowflake return
 * finished elements with their colours inside. Callers place and turn a shape through a
 * surrounding transform.
 */
#include "tools/art/Motifs.h"

#include <cmath>

#include "tools/art/SvgKit.h"

namespace Tools::Art::Motif {

namespace {
constexpr double kPi = 3.14159265358979323846;
std::string P(double x, double y) {
    return N(x) + " " + N(y);
}
}  // namespace

// Runs from the lower tip round the left lobe to the notch, then back round the right. The two
// halves mirror each other, so a change to one needs the same in the other.
std::string Heart(double r) {
    return Cat("M", P(0, 0.92 * r), "C", P(-1.25 * r, 0.05 * r), " ", P(-0.75 * r, -0.95 * r), " ",
               P(0, -0.38 * r), "C", P(0.75 * r, -0.95 * r), " ", P(1.25 * r, 0.05 * r), " ",
               P(0, 0.92 * r), "Z");
}

std::string Star(double r, int points, double inner) {
    std::string d;
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between r and inner * r, starting at the top. Star(10) steps by 36
        // degrees: first (0, -10), then about (2.82, -3.88) at radius 4.8.
        const double a = -kPi / 2 + i * kPi / points;
        const double rr = (i % 2 ? inner : 1.0) * r;
        d += i ? "L" : "M";
        d += P(std::cos(a) * rr, std::sin(a) * rr);
    }
    return d + "Z";
}

std::string Sparkle(double r) {
    // Control points this close to the centre pull the sides inwards; a smaller factor gives
    // thinner rays.
    const double k = 0.16 * r;
    return Cat("M", P(0, -r), "Q", P(k, -k), " ", P(r, 0), "Q", P(k, k), " ", P(0, r), "Q",
               P(-k, k), " ", P(-r, 0), "Q", P(-k, -k), " ", P(0, -r), "Z");
}

std::string Crescent(double r) {
    // Outer circle from top to bottom round the left, inner arc back with a flatter curve.
    return Cat("M", P(0.35 * r, -0.94 * r), "A", N(r), " ", N(r), " 0 1 0 ", P(0.35 * r, 0.94 * r),
               "A", N(1.05 * r), " ", N(1.05 * r), " 0 0 1 ", P(0.35 * r, -0.94 * r), "Z");
}

// The round base has radius 0.7r about y = 0.3r, so it ends exactly at r.
std::string Drop(double r) {
    return Cat("M", P(0, -r), "C", P(0.35 * r, -0.45 * r), " ", P(0.7 * r, -0.05 * r), " ",
               P(0.7 * r, 0.3 * r), "A", N(0.7 * r), " ", N(0.7 * r), " 0 0 1 ",
               P(-0.7 * r, 0.3 * r), "C", P(-0.7 * r, -0.05 * r), " ", P(-0.35 * r, -0.45 * r), " ",
               P(0, -r), "Z");
}

std::string Leaf(double r) {
    return Cat("M", P(0, -r), "C", P(0.75 * r, -0.5 * r), " ", P(0.7 * r, 0.5 * r), " ", P(0, r),
               "C", P(-0.7 * r, 0.5 * r), " ", P(-0.75 * r, -0.5 * r), " ", P(0, -r), "Z");
}

std::string Flower(double r, int petals, const std::string& petal, const std::string& middle) {
    std::string g;
    for (int i = 0; i < petals; ++i) {
        // Petals turn about the origin, and the middle is drawn last to cover their inner ends.
        const double a = i * 360.0 / petals;
        g += "<ellipse cx=\"0\" cy=\"" + N(-0.55 * r) + "\" rx=\"" + N(0.36 * r) + "\" ry=\"" +
             N(0.5 * r) + "\" fill=\"" + petal + "\" transform=\"rotate(" + N(a) + ")\"/>";
    }
    return g + "<circle r=\"" + N(0.3 * r) + "\" fill=\"" + middle + "\"/>";
}

// Both outer circles and the rectangle end at 0.52r, which gives the cloud its flat base.
std::string Cloud(double r, const std::string& fill) {
    return "<g fill=\"" + fill + "\"><circle cx=\"" + N(-0.5 * r) + "\" cy=\"" + N(0.1 * r) +
           "\" r=\"" + N(0.42 * r) + "\"/><circle cx=\"" + N(0.05 * r) + "\" cy=\"" + N(-0.2 * r) +
           "\" r=\"" + N(0.55 * r) + "\"/><circle cx=\"" + N(0.55 * r) + "\" cy=\"" + N(0.12 * r) +
           "\" r=\"" + N(0.4 * r) + "\"/><rect x=\"" + N(-0.5 * r) + "\" y=\"" + N(0.05 * r) +
           "\" width=\"" + N(1.05 * r) + "\" height=\"" + N(0.47 * r) + "\" rx=\"" + N(0.2 * r) +
           "\"/></g>";
}

std::string Diamond(double r) {
    return Cat("M", P(0, -r), "L", P(0.62 * r, 0), "L", P(0, r), "L", P(-0.62 * r, 0), "Z");
}

std::string Paw(double r, const std::string& fill) {
    std::string g = "<g fill=\"" + fill + "\"><ellipse cx=\"0\" cy=\"" + N(0.28 * r) + "\" rx=\"" +
                    N(0.48 * r) + "\" ry=\"" + N(0.4 * r) + "\"/>";
    const double toes[4][2] = {{-0.62, -0.2}, {-0.24, -0.58}, {0.24, -0.58}, {0.62, -0.2}};
    for (const auto& t : toes)
        g += "<ellipse cx=\"" + N(t[0] * r) + "\" cy=\"" + N(t[1] * r) + "\" rx=\"" + N(0.2 * r) +
             "\" ry=\"" + N(0.25 * r) + "\"/>";
    return g + "</g>";
}

std::string Snowflake(double r, const std::string& stroke) {
    std::string g = "<g stroke=\"" + stroke + "\" stroke-width=\"" + N(0.14 * r) +
                    "\" stroke-linecap=\"round\" fill=\"none\">";
    // One upright arm with two side twigs is repeated every 60 degrees.
    for (int i = 0; i < 6; ++i) {
        g += "<g transform=\"rotate(" + N(i * 60.0) + ")\"><path d=\"M0 0V" + N(-r) + "M0 " +
             N(-0.55 * r) + "L" + P(0.25 * r, -0.78 * r) + "M0 " + N(-0.55 * r) + "L" +
             P(-0.25 * r, -0.78 * r) + "\"/></g>";
    }
    return g + "</g>";
}

}  // namespace Tools::Art::Motif
