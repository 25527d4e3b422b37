/*
 * Checks how the content tool writes JSON as text and how it words the differences between two
 * documents. Both tests build their documents in memory and compare exact strings, so a change of
 * spacing, wording or order shows up here.
 */
#include <gtest/gtest.h>

#include "tools/content/JsonChanges.h"
#include "tools/content/JsonFormat.h"

using Game::ContentJson;
using Tools::Content::FormatContentJson;
using Tools::Content::JsonChanges;

namespace {

TEST(JsonFormat, KeepsShortPartsOnOneLineAndReadsBackTheSame) {
    ContentJson document = {
        {"id", 3}, {"pose", {{"x", 0.07}, {"y", -1}}}, {"list", ContentJson::array()}};
    // push_back turns the missing field, which starts as null, into an array. Forty entries make
    // it too long for one line, so the layout has to break it.
    for (int i = 0; i < 40; ++i) document["long"].push_back("sticker/" + std::to_string(i));
    const std::string text = FormatContentJson(document);
    EXPECT_NE(text.find("  \"pose\": {\"x\": 0.07, \"y\": -1},\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  \"long\": [\n    \"sticker/0\",\n"), std::string::npos);
    EXPECT_NE(text.find("\"list\": []"), std::string::npos);
    EXPECT_EQ(ContentJson::parse(text), document);
    EXPECT_LT(text.find("\"id\""), text.find("\"pose\"")) << "fields keep their order";
}

TEST(JsonChanges, NamesEachChangedFieldAsContentMessagesDo) {
    const ContentJson before = {{"nails", {{{"colorID", 0.07}}, {{"colorID", 0.1}}}},
                                {"gone", true}};
    const ContentJson after = {
        {"nails", {{{"colorID", 0.07}}, {{"colorID", 0.12}}, {{"colorID", 0}}}}, {"added", "x"}};
    // Array elements are matched by index, so the third nail counts as added. Lines for fields of
    // the old document come first, then those found only in the new one.
    EXPECT_EQ(JsonChanges(before, after), (std::vector<std::string>{
                                              "nails[1].colorID: 0.1 -> 0.12",
                                              "nails[2]: added {\"colorID\":0}",
                                              "gone: removed",
                                              "added: added \"x\"",
                                          }));
    EXPECT_TRUE(JsonChanges(before, before).empty());
}

}  // namespace
