#include "platform/DisplayPlatform.h"

#include <gtest/gtest.h>

namespace {

struct PlatformCase {
    const char* name;
    QList<QByteArray> arguments;
    QByteArray chosenPlatform; // QT_QPA_PLATFORM
    QByteArray display;        // DISPLAY
    QByteArray expected;       // empty: Qt decides
};

class PreferredPlatformTest : public ::testing::TestWithParam<PlatformCase> {};

} // namespace

TEST_P(PreferredPlatformTest, X11WhereverReachableUnlessTheUserChose) {
    const PlatformCase& c = GetParam();
    EXPECT_EQ(platform::PreferredPlatform(c.arguments, c.chosenPlatform, c.display), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreferredPlatformTest,
    ::testing::Values(
        // A Wayland session with Xwayland, as GNOME and Plasma run them.
        PlatformCase{"WaylandSessionWithXwayland", {"Settings"}, "", ":1", "xcb;wayland"},
        PlatformCase{"PlainX11", {"Settings"}, "", ":0", "xcb;wayland"},
        // No X server: Qt's own choice (Wayland where a compositor runs).
        PlatformCase{"NoXServer", {"Settings"}, "", "", ""},
        PlatformCase{"UserForcedWayland", {"Settings"}, "wayland", ":1", ""},
        PlatformCase{"TestChoseOffscreen", {"Settings"}, "offscreen", ":1", ""},
        PlatformCase{"PlatformArgument", {"Settings", "-platform", "wayland"}, "", ":1", ""},
        PlatformCase{
            "PlatformArgumentTwoDashes", {"Settings", "--platform", "wayland"}, "", ":1", ""},
        // Qt ignores "-platform" without a name after it, and so does the choice.
        PlatformCase{
            "PlatformArgumentWithoutName", {"Settings", "-platform"}, "", ":1", "xcb;wayland"},
        // The program's own name is no argument.
        PlatformCase{"ProgramNamedPlatform", {"-platform", "x"}, "", ":1", "xcb;wayland"},
        PlatformCase{"OtherArguments", {"Settings", "-style", "fusion"}, "", ":1", "xcb;wayland"}),
    [](const auto& info) { return std::string(info.param.name); });
