/*
 * Runs a table of valid and malformed byte strings through DecodeUtf8 and compares the resulting
 * code points.
 */
#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

using namespace Engine;

namespace {

TEST(Utf8Test, DecodesAndReplacesMalformedSequences) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    const char32_t R = kReplacementCharacter;
    // A malformed sequence gives one replacement character, not one per byte. The "b" is a
    // separate literal because \x80b would be read as a single hex escape.
    const Case cases[] = {
        {"ascii", "01:00:05", U"01:00:05"},
        {"two, three and four bytes", "\xC3\xA9\xE2\x80\xA6\xF0\x9F\x92\x85",
         U"\u00E9\u2026\U0001F485"},
        {"stray continuation",
         "a\x80"
         "b",
         {U'a', R, U'b'}},
        {"truncated sequence", "\xE2\x80", {R}},
        {"interrupted sequence", "\xE2\x80x", {R, U'x'}},
        {"overlong slash", "\xC0\xAF", {R}},
        {"surrogate", "\xED\xA0\x80", {R}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {R}},
        {"invalid lead", "\xFF", {R}},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.name;
}

}  // namespace
