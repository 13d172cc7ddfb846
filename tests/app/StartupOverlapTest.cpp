/*
 * Checks that moving the launch tokens to the end of the process environment changes their place
 * and nothing else. The fixture lays out four variables so that each token has another variable
 * behind it; a test then lists the names, calls the move, and compares the list from before with
 * the one after. The environment belongs to the whole process, so the four are removed again after
 * each test.
 */
#include "StartupOverlap.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The environment's names in the order of its list.
std::vector<std::string> EnvironmentNames() {
    std::vector<std::string> names;
    // environ ends with a null pointer. It is read anew on each call, since setenv may move the
    // list.
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // Cuts at the first '=', as a value may hold one too.
        names.push_back(text.substr(0, text.find('=')));
    }
    return names;
}

// Sets the variables in the order given, each one at the end of the list.
class LaunchTokensTest : public testing::Test {
protected:
    void SetUp() override {
        // setenv replaces a name that exists where it stands, so an inherited variable would spoil
        // the order.
        for (const char* name : kNames)
            unsetenv(name);
        setenv("DESKTOP_STARTUP_ID", "launcher-42_TIME1234", 1);
        setenv("SETTINGS_TEST_BETWEEN", "kept", 1);
        setenv("XDG_ACTIVATION_TOKEN", "token-7", 1);
        setenv("SETTINGS_TEST_AFTER", "kept too", 1);
    }
    void TearDown() override {
        for (const char* name : kNames)
            unsetenv(name);
    }
    static constexpr const char* kNames[] = {"DESKTOP_STARTUP_ID", "SETTINGS_TEST_BETWEEN",
                                             "XDG_ACTIVATION_TOKEN", "SETTINGS_TEST_AFTER"};
};

} // namespace

// Removing a token afterwards only clears the last places of the list: no other variable moves.
TEST_F(LaunchTokensTest, TokensGoLastWithTheirValues) {
    const std::vector<std::string> before = EnvironmentNames();
    startup::StartupOverlap::MoveLaunchTokensLast();
    const std::vector<std::string> after = EnvironmentNames();

    ASSERT_EQ(after.size(), before.size());
    // The two tokens keep their order relative to each other.
    EXPECT_EQ(after[after.size() - 2], "DESKTOP_STARTUP_ID");
    EXPECT_EQ(after[after.size() - 1], "XDG_ACTIVATION_TOKEN");
    std::vector<std::string> others;
    for (const std::string& name : before)
        if (name != "DESKTOP_STARTUP_ID" && name != "XDG_ACTIVATION_TOKEN")
            others.push_back(name);
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.end() - 2), others);
    EXPECT_STREQ(std::getenv("DESKTOP_STARTUP_ID"), "launcher-42_TIME1234");
    EXPECT_STREQ(std::getenv("XDG_ACTIVATION_TOKEN"), "token-7");
    EXPECT_STREQ(std::getenv("SETTINGS_TEST_BETWEEN"), "kept");
}

TEST_F(LaunchTokensTest, NoTokenLeavesTheEnvironmentAsItWas) {
    unsetenv("DESKTOP_STARTUP_ID");
    unsetenv("XDG_ACTIVATION_TOKEN");
    const std::vector<std::string> before = EnvironmentNames();
    startup::StartupOverlap::MoveLaunchTokensLast();
    EXPECT_EQ(EnvironmentNames(), before);
    EXPECT_EQ(std::getenv("DESKTOP_STARTUP_ID"), nullptr);
}
