/*
 * Checks the text an analytics parameter makes of its value: decimal integers, enumerations by
 * name, fractions of limited length, and strings unchanged. The tests build a FirebaseParam from
 * one value and compare Value() with the exact text, while the table of fractions calls
 * AnalyticsText directly. One test swaps the process-wide locale through a guard object, so the
 * change ends with that test.
 */
#include "game/services/FirebaseParam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>

namespace {

enum class EShade { Small = 1, Nail0 = 7 };
// The underlying values 1 and 7 look nothing like the names, so a number written in place of a
// name would fail the test.
constexpr std::string_view ToString(EShade shade) {
    return shade == EShade::Small ? "Small" : "Nail0";
}

// A language that writes decimal commas and groups thousands.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // One group size of three, repeated leftwards: a stream using this locale writes 12345 as
    // 12.345 and 1234.5 as 1.234,5.
    std::string do_grouping() const override { return "\3"; }
};

class ScopedGlobalLocale {
public:
    // std::locale::global returns the locale it replaces, which the destructor puts back however
    // the test ends.
    explicit ScopedGlobalLocale(const std::locale& locale)
        : previous_(std::locale::global(locale)) {}
    ~ScopedGlobalLocale() { std::locale::global(previous_); }

private:
    std::locale previous_;
};

TEST(FirebaseParamTest, IntegersAreDecimal) {
    EXPECT_EQ(Game::FirebaseParam("level", 0).Value(), "0");
    EXPECT_EQ(Game::FirebaseParam("level", 42).Value(), "42");
    EXPECT_EQ(Game::FirebaseParam("level", -1).Value(), "-1");
    EXPECT_EQ(Game::FirebaseParam("gold", std::numeric_limits<std::int64_t>::min()).Value(),
              "-9223372036854775808");
    // Beyond the signed 64-bit range: a conversion through std::int64_t would print -1.
    EXPECT_EQ(Game::FirebaseParam("gold", std::numeric_limits<std::uint64_t>::max()).Value(),
              "18446744073709551615");
}

TEST(FirebaseParamTest, EnumerationValuesGoByMemberName) {
    EXPECT_EQ(Game::FirebaseParam("zt_id", EShade::Small).Value(), "Small");
    EXPECT_EQ(Game::FirebaseParam("position", EShade::Nail0).Value(), "Nail0");
}

TEST(FirebaseParamTest, FractionsAreShortestWithADotAndAtMostSevenSignificantDigits) {
    // Rounding comes before trimming: 12345678 has eight digits, so it becomes 12345680, and
    // 0.99999996 rounds up to a plain 1. Small values keep the fixed notation instead of an
    // exponent, and negative zero loses its sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1.5f, "1.5"},
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {2.0f, "2"},
        {100.0f, "100"},
        {-0.25f, "-0.25"},
        {1.0f / 3.0f, "0.3333333"},
        {2.0f / 3.0f, "0.6666667"},
        {3.14159265f, "3.141593"},
        {1234567.0f, "1234567"},
        {12345678.0f, "12345680"},
        {0.000001f, "0.000001"},
        {1.0e-7f, "0.0000001"},
        {9.999999f, "9.999999"},
        {0.99999996, "1"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {std::nan(""), "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Game::AnalyticsText(c.value), c.text) << c.text;
    }
    EXPECT_EQ(Game::FirebaseParam("zt_value", 1.5f).Value(), "1.5");
    EXPECT_EQ(Game::FirebaseParam("zt_value", 0.2).Value(), "0.2");
}

TEST(FirebaseParamTest, TheDevicesLanguageChangesNoNumber) {
    // std::locale owns the facet it is given.
    ScopedGlobalLocale comma(std::locale(std::locale::classic(), new CommaDecimals));
    EXPECT_EQ(Game::FirebaseParam("zt_value", 1.5f).Value(), "1.5");
    EXPECT_EQ(Game::FirebaseParam("zt_value", 1234.5f).Value(), "1234.5");
    EXPECT_EQ(Game::FirebaseParam("zt_id", 12345).Value(), "12345");
}

TEST(FirebaseParamTest, TextIsKeptAndEverythingCanBeChanged) {
    Game::FirebaseParam param("position", std::string("Home"));
    EXPECT_EQ(param.Key(), "position");
    EXPECT_EQ(param.Value(), "Home");
    param.SetKey("zt_value");
    param.SetValue("Free Mode");
    EXPECT_EQ(param, Game::FirebaseParam("zt_value", "Free Mode"));
    EXPECT_EQ(Game::FirebaseParam(), Game::FirebaseParam("", ""));
}

}  // namespace
