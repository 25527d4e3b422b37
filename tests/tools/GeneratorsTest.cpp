// The seeded generators: the same seed draws the same documents, and each family is large
// enough and named uniquely.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "tools/art/Generators.h"
#include "tools/bake/PuppetPose.h"

namespace {

using Tools::Art::Generate;

TEST(Generators, SameSeedSameDocumentsAndUniqueIds) {
    struct Case {
        const char* generator;
        size_t atLeast;
    } cases[] = {{"patterns", 30},          {"sliding-patterns", 8}, {"stickers", 72},
                 {"ingame-backgrounds", 6}, {"map-backgrounds", 5},  {"board-backgrounds", 6}};
    for (const auto& c : cases) {
        const auto a = Generate(c.generator, 11, 128, 128), b = Generate(c.generator, 11, 128, 128);
        // An assertion that stops the test, because the loop below indexes `b` with positions from
        // `a`.
        ASSERT_EQ(a.size(), b.size()) << c.generator;
        EXPECT_GE(a.size(), c.atLeast) << c.generator;
        std::set<std::string> ids;
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].svg, b[i].svg) << c.generator << " " << a[i].id;
            // insert() reports false in `second` when the identifier is already in the set.
            EXPECT_TRUE(ids.insert(a[i].id).second) << c.generator << " repeats " << a[i].id;
        }
    }
    // Without this check a generator that ignored its seed would pass the equality checks above.
    EXPECT_NE(Generate("patterns", 1, 64, 64)[3].svg, Generate("patterns", 2, 64, 64)[3].svg)
        << "the scattered patterns follow the seed";
    EXPECT_THROW(Generate("teapots", 1, 8, 8), std::invalid_argument);
}

TEST(PuppetPose, ChannelsInterpolateBetweenKeysAndHoldOutside) {
    // Each key is a time and a value. Time 1.0 lies halfway between 0.5 and 1.5, giving 10 + 0.5 *
    // (30 - 10) = 20.
    const auto keys = nlohmann::json::parse("[[0.5, 10], [1.5, 30]]");
    EXPECT_DOUBLE_EQ(Tools::Bake::SampleChannel(keys, 0.0, 0), 10);
    EXPECT_DOUBLE_EQ(Tools::Bake::SampleChannel(keys, 1.0, 0), 20);
    EXPECT_DOUBLE_EQ(Tools::Bake::SampleChannel(keys, 9.0, 0), 30);
    // With no keys at all the last argument is returned as the channel's value.
    EXPECT_DOUBLE_EQ(Tools::Bake::SampleChannel(nlohmann::json::array(), 1.0, 7), 7);
}

}  // namespace
