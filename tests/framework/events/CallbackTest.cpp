/*
 * Checks that callbacks behave as immutable-style lists: combining and subtracting give a result,
 * equality compares target and method, and a call works through the list as it stood at the start.
 */
#include "framework/events/Callback.h"

#include <gtest/gtest.h>

#include <string>

using namespace LFramework;

namespace {

struct Target {
    std::string* log;
    void A() { *log += "A"; }
    void B() { *log += "B"; }
};

TEST(CallbackTest, ListsCombineAndLoseTheirLastEqualRun) {
    std::string log;
    Target t{&log}, other{&log};
    const Callback<> a(&t, &Target::A), b(&t, &Target::B);

    const Callback<> list = a + b + a + b;
    EXPECT_EQ(list.Count(), 4u);
    // From a, b, a, b the last matching pair is taken off, which leaves a, b.
    EXPECT_EQ(list - (a + b), a + b);
    (list - (b + a))();
    EXPECT_EQ(log, "AB") << "the run b, a in the middle goes";
    EXPECT_EQ(list - (b + b), list) << "no such run: unchanged";
    EXPECT_EQ(list - Callback<>(&other, &Target::A), list) << "another target is another entry";
    EXPECT_FALSE(a - a) << "removing the only entry leaves no list";
    EXPECT_EQ(Callback<>() + a, a);
}

TEST(CallbackTest, ACallRunsTheListItStartedWith) {
    std::string log;
    Target t{&log};
    Callback<> list;
    struct Editor {
        Callback<>* list;
        Target* t;
        void Clear() { *list = {}; }
    } editor{&list, &t};
    // Clear runs first and empties the list under the running call, yet A still follows.
    list += Callback<>(&editor, &Editor::Clear);
    list += Callback<>(&t, &Target::A);
    list();
    EXPECT_EQ(log, "A");
    EXPECT_FALSE(list);
}

TEST(CallbackTest, AHandlerNeedsATarget) {
    Target* none = nullptr;
    EXPECT_THROW(Callback<>(none, &Target::A), std::invalid_argument);
    // A null function gives an empty callback, whereas a null target for a method throws.
    EXPECT_FALSE(Callback<int>(static_cast<void (*)(int)>(nullptr)));
}

}  // namespace
