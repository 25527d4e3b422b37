/*
 * Compares the engine's easing curves with closed formulas evaluated in double precision. Each
 * entry of kCases becomes a test of its own, which checks the two ends and then 39 points between
 * them. A separate test passes explicit shape parameters to the back and elastic curves, which the
 * table uses with their defaults.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "engine/tween/Ease.h"

using namespace Engine;

namespace {

constexpr double kPi = std::numbers::pi;

// The textbook closed forms, written out independently of the engine's code.
double BounceOut(double x) {
    // Four parabolas that meet at height 1. Since 7.5625 is 2.75 squared, the first arc reaches 1
    // exactly at x = 1/d.
    const double n = 7.5625, d = 2.75;
    if (x < 1 / d) return n * x * x;
    // Each later arc is moved so that its low point lies mid-segment. At x = 2/d this one gives
    // 0.25 + 0.75 = 1, where the next arc takes over.
    if (x < 2 / d) return n * (x - 1.5 / d) * (x - 1.5 / d) + 0.75;
    if (x < 2.5 / d) return n * (x - 2.25 / d) * (x - 2.25 / d) + 0.9375;
    return n * (x - 2.625 / d) * (x - 2.625 / d) + 0.984375;
}

struct EaseCase {
    Ease ease;
    // Also used as the suffix of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    std::function<double(double)> closedForm;
};

// c3 is c1 + 1 so that the back curve ends at c3 - c1 = 1. Multiplied by 10x, c4 gives a wave of
// period 0.3; multiplied by 20x, c5 gives one of 0.225.
const double c1 = 1.70158, c2 = c1 * 1.525, c3 = c1 + 1, c4 = 2 * kPi / 3, c5 = 2 * kPi / 4.5;

// The InOut formulas split at 0.5, where both halves must give 0.5 or the curve would jump:
// InOutQuad has 2 * 0.25 on the left and 1 - 1/2 on the right.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", [](double x) { return x; }},
    {Ease::InSine, "InSine", [](double x) { return 1 - std::cos(x * kPi / 2); }},
    {Ease::OutSine, "OutSine", [](double x) { return std::sin(x * kPi / 2); }},
    {Ease::InOutSine, "InOutSine", [](double x) { return -(std::cos(kPi * x) - 1) / 2; }},
    {Ease::InQuad, "InQuad", [](double x) { return x * x; }},
    {Ease::OutQuad, "OutQuad", [](double x) { return 1 - (1 - x) * (1 - x); }},
    {Ease::InOutQuad, "InOutQuad",
     [](double x) { return x < 0.5 ? 2 * x * x : 1 - std::pow(-2 * x + 2, 2) / 2; }},
    {Ease::InCubic, "InCubic", [](double x) { return x * x * x; }},
    {Ease::OutCubic, "OutCubic", [](double x) { return 1 - std::pow(1 - x, 3); }},
    {Ease::InOutCubic, "InOutCubic",
     [](double x) { return x < 0.5 ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3) / 2; }},
    {Ease::InQuart, "InQuart", [](double x) { return std::pow(x, 4); }},
    {Ease::OutQuart, "OutQuart", [](double x) { return 1 - std::pow(1 - x, 4); }},
    {Ease::InOutQuart, "InOutQuart",
     [](double x) { return x < 0.5 ? 8 * std::pow(x, 4) : 1 - std::pow(-2 * x + 2, 4) / 2; }},
    {Ease::InQuint, "InQuint", [](double x) { return std::pow(x, 5); }},
    {Ease::OutQuint, "OutQuint", [](double x) { return 1 - std::pow(1 - x, 5); }},
    {Ease::InOutQuint, "InOutQuint",
     [](double x) { return x < 0.5 ? 16 * std::pow(x, 5) : 1 - std::pow(-2 * x + 2, 5) / 2; }},
    {Ease::InExpo, "InExpo", [](double x) { return x == 0 ? 0 : std::pow(2, 10 * x - 10); }},
    {Ease::OutExpo, "OutExpo", [](double x) { return x == 1 ? 1 : 1 - std::pow(2, -10 * x); }},
    {Ease::InOutExpo, "InOutExpo",
     [](double x) {
         // The power never reaches 0, so without this the curve would start at about 0.0005 and
         // end as far below 1.
         if (x == 0 || x == 1) return x;
         return x < 0.5 ? std::pow(2, 20 * x - 10) / 2 : (2 - std::pow(2, -20 * x + 10)) / 2;
     }},
    {Ease::InCirc, "InCirc", [](double x) { return 1 - std::sqrt(1 - x * x); }},
    {Ease::OutCirc, "OutCirc", [](double x) { return std::sqrt(1 - (x - 1) * (x - 1)); }},
    {Ease::InOutCirc, "InOutCirc",
     [](double x) {
         // The split keeps both square roots real: 4x² stays below 1 in the first half, and (-2x +
         // 2)² is at most 1 in the second.
         return x < 0.5 ? (1 - std::sqrt(1 - 4 * x * x)) / 2
                        : (std::sqrt(1 - std::pow(-2 * x + 2, 2)) + 1) / 2;
     }},
    {Ease::InBack, "InBack", [](double x) { return c3 * x * x * x - c1 * x * x; }},
    {Ease::OutBack, "OutBack",
     [](double x) { return 1 + c3 * std::pow(x - 1, 3) + c1 * std::pow(x - 1, 2); }},
    {Ease::InOutBack, "InOutBack",
     [](double x) {
         // Goes below 0 early on: at x = 0.25 the result is about -0.1.
         return x < 0.5 ? (std::pow(2 * x, 2) * ((c2 + 1) * 2 * x - c2)) / 2
                        : (std::pow(2 * x - 2, 2) * ((c2 + 1) * (x * 2 - 2) + c2) + 2) / 2;
     }},
    {Ease::InElastic, "InElastic",
     [](double x) {
         if (x == 0 || x == 1) return x;
         // As x nears 1 the sine's argument nears -0.75 * c4 = -pi/2, so the sine is -1 and the
         // leading minus brings the curve to 1.
         return -std::pow(2, 10 * x - 10) * std::sin((x * 10 - 10.75) * c4);
     }},
    {Ease::OutElastic, "OutElastic",
     [](double x) {
         if (x == 0 || x == 1) return x;
         return std::pow(2, -10 * x) * std::sin((x * 10 - 0.75) * c4) + 1;
     }},
    {Ease::InOutElastic, "InOutElastic",
     [](double x) {
         if (x == 0 || x == 1) return x;
         // At x = 0.5 the sine is -1 and the power 1, so both halves give 0.5.
         return x < 0.5 ? -(std::pow(2, 20 * x - 10) * std::sin((20 * x - 11.125) * c5)) / 2
                        : (std::pow(2, -20 * x + 10) * std::sin((20 * x - 11.125) * c5)) / 2 + 1;
     }},
    {Ease::InBounce, "InBounce", [](double x) { return 1 - BounceOut(1 - x); }},
    {Ease::OutBounce, "OutBounce", BounceOut},
    {Ease::InOutBounce, "InOutBounce",
     [](double x) {
         // Two half-size bounces, the first one mirrored: at x = 0.25, BounceOut(0.5) is 0.765625,
         // which gives about 0.117.
         return x < 0.5 ? (1 - BounceOut(1 - 2 * x)) / 2 : (1 + BounceOut(2 * x - 1)) / 2;
     }},
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, MatchesClosedFormAndEndsAtZeroAndOne) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(EaseValue(c.ease, 0), 0, 1e-6);
    EXPECT_NEAR(EaseValue(c.ease, 1), 1, 1e-6);
    // The ends are held to 1e-6 and the inner points to 2e-5, since the engine gets x as a float
    // and the formula gets it as a double. At i = 20 the sample falls exactly on the split of the
    // InOut curves.
    for (int i = 1; i < 40; ++i) {
        const double x = i / 40.0;
        EXPECT_NEAR(EaseValue(c.ease, static_cast<float>(x)), c.closedForm(x), 2e-5) << "t=" << x;
    }
}

INSTANTIATE_TEST_SUITE_P(AllEases, EaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EaseShapeTest, BackOvershootAndElasticShapeAreAdjustable) {
    // OutBack peaks at 1 + overshoot-dependent height; a bigger overshoot swings further.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f, {3.0f, 0}), EaseValue(Ease::OutBack, 0.7f));
    // With an overshoot of 1 the formula is 2x³ - x², which is exactly 0 at one half.
    EXPECT_NEAR(EaseValue(Ease::InBack, 0.5f, {1.0f, 0}), 0.125 * 2 - 0.25, 1e-6);
    // Penner's elastic with amplitude 2 and period 0.5.
    const double a = 2, p = 0.5, s = p / (2 * kPi) * std::asin(1 / a), x = 0.3;
    const double expected = a * std::pow(2, -10 * x) * std::sin((x - s) * 2 * kPi / p) + 1;
    EXPECT_NEAR(EaseValue(Ease::OutElastic, 0.3f, {2.0f, 0.5f}), expected, 1e-5);
}

}  // namespace
