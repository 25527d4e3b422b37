/*
 * Checks the value holder LData and the settings built on it: setting a different value stores it
 * and then calls the subscribers in the order they were added, while setting an equal value calls
 * nobody.
 */
#include "framework/data/LData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/data/LDataSettings.h"
#include "tests/support/TestWorld.h"

using namespace LFramework;

namespace {

// OnChanged notes the value passed in together with the one the holder has at that moment.
// "blue/blue" thus proves storing comes before reporting; the other order would give "blue/red".
// The holder must be set before OnChanged can run.
struct Watcher {
    const LData<std::string>* holder = nullptr;
    std::vector<std::string> seen;
    void OnChanged(std::string value) { seen.push_back(value + "/" + holder->Data()); }
    void OnChangedToo(std::string value) { seen.push_back("too " + value); }
};

TEST(LDataTest, AChangeIsStoredThenReportedInOrderOfSubscription) {
    LData<std::string> holder("red");
    Watcher watcher{&holder, {}};
    holder.OnDataChanged.Add({&watcher, &Watcher::OnChanged});
    holder.OnDataChanged.Add({&watcher, &Watcher::OnChangedToo});

    holder.SetData("red");
    EXPECT_TRUE(watcher.seen.empty()) << "an equal value is no change";
    holder.SetData("blue");
    EXPECT_EQ(holder.Data(), "blue");
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"blue/blue", "too blue"}));

    // Removal takes the same pair of object and method that was added, and leaves the other
    // subscription of that object in place.
    holder.OnDataChanged.Remove({&watcher, &Watcher::OnChanged});
    holder.SetData("green");
    EXPECT_EQ(watcher.seen.back(), "too green");
    EXPECT_EQ(watcher.seen.size(), 3u);
}

struct Count {
    int calls = 0;
    void OnChanged(bool) { ++calls; }
};

class SettingsTest : public Testing::TestWorld {};

TEST_F(SettingsTest, WritingTheSameSwitchTwiceReportsOnce) {
    Count count;
    LDataSettings::MusicEnabledData().OnDataChanged.Add({&count, &Count::OnChanged});
    // The switch starts on, so the first write is a change and the second is not.
    LDataSettings::SetMusicEnabled(false);
    LDataSettings::SetMusicEnabled(false);
    EXPECT_EQ(count.calls, 1);
    EXPECT_FALSE(LDataSettings::MusicEnabled());
    EXPECT_TRUE(LDataSettings::SoundEnabled()) << "each switch is its own";
}

}  // namespace
