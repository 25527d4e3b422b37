/*
 * Checks that ParseJson gives the parsed value for good text and, for bad text, an error that
 * starts with the file name, line and column. The name passed in serves as a label, and no file is
 * read.
 */
#include "engine/core/ParseJson.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(ParseJsonTest, ParsesJson) {
    const JsonResult result = ParseJson(R"({"a": [1, 2.5, "x"]})", "f.json");
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.value["a"][1], 2.5);
}

TEST(ParseJsonTest, PlacesMistakesByLineAndColumn) {
    struct Case {
        const char* text;
        const char* prefix;  // file:line:column: and the start of the complaint
    };
    // Lines and columns count from 1 and point at the character where parsing stops. In {"a": tru}
    // that is the brace in column 10, and in text that ends too early it is the place just past
    // the end.
    const Case cases[] = {
        {"{\n  \"a\": 1,\n  x\n}", "Levels/level_3.json:3:3: syntax error"},
        {"[1,\n2,,3]", "Levels/level_3.json:2:3: syntax error"},
        {"{\"a\": tru}", "Levels/level_3.json:1:10: syntax error"},
        {"", "Levels/level_3.json:1:1: syntax error"},
        {"{\n", "Levels/level_3.json:2:1: syntax error"},
        {"\"ab\ncd\"", "Levels/level_3.json:1:4: syntax error"},
        {"[1] 2", "Levels/level_3.json:1:5: syntax error"},
    };
    for (const Case& c : cases) {
        const JsonResult result = ParseJson(c.text, "Levels/level_3.json");
        ASSERT_FALSE(result.Ok()) << c.text;
        // rfind from position 0 finds the prefix at the very start or not at all. The rest of the
        // wording is left open, except that the library's own exception tag must not show through.
        EXPECT_EQ(result.error.rfind(c.prefix, 0), 0u) << c.text << "\n" << result.error;
        EXPECT_EQ(result.error.find("json.exception"), std::string::npos) << result.error;
    }
}

}  // namespace
