/*
 * Checks two decisions taken before a window opens: which Qt platform to ask for, and whether to
 * report that no display can be reached. Both functions get the arguments and environment values
 * as parameters, so the tables cover sessions of many kinds without touching the real environment.
 * In both, an empty result means that nothing needs doing: Qt keeps its own choice, or there is
 * nothing to report.
 */
#include "DisplayPlatform.h"

#include <gtest/gtest.h>

namespace {

struct PlatformCase {
    // Becomes the end of the test's name, so it must be unique in its table and hold only letters,
    // digits and underscores.
    const char* name;
    QList<QByteArray> arguments;
    QByteArray chosenPlatform; // QT_QPA_PLATFORM
    QByteArray display;        // DISPLAY
    // In "PlainX11" DISPLAY is ":0" and nothing is chosen, so "xcb;wayland" is expected: X11
    // first, Wayland if that fails to load.
    QByteArray expected;       // empty: Qt decides
};

class PreferredPlatformTest : public ::testing::TestWithParam<PlatformCase> {};

} // namespace

// An explicit choice wins whether it comes from QT_QPA_PLATFORM or from the command line: with
// DISPLAY ":1" and "-platform wayland" the result is empty, which leaves the argument to Qt.
TEST_P(PreferredPlatformTest, X11WhereverReachableUnlessTheUserChose) {
    const PlatformCase& c = GetParam();
    EXPECT_EQ(desktop::PreferredPlatform(c.arguments, c.chosenPlatform, c.display), c.expected);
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

namespace {

struct DisplayCase {
    const char* name;
    QList<QByteArray> arguments;
    QByteArray chosenPlatform; // QT_QPA_PLATFORM
    QByteArray display;        // DISPLAY
    QByteArray wayland;        // WAYLAND_DISPLAY
    // True where the platform in effect needs a display server and none is named.
    bool missing;
};

class MissingDisplayTest : public ::testing::TestWithParam<DisplayCase> {};

} // namespace

TEST_P(MissingDisplayTest, SaysSoInOneLineWhenNoWindowCanOpen) {
    const DisplayCase& c = GetParam();
    const QByteArray line =
        desktop::MissingDisplay(c.arguments, c.chosenPlatform, c.display, c.wayland);
    // The checks below describe the text of a message and would fail on an empty line, so cases
    // without a message end here.
    if (!c.missing) {
        EXPECT_EQ(line, QByteArray()) << "nothing stands in the way";
        return;
    }
    EXPECT_TRUE(line.startsWith("nx-settings: ")) << line.constData();
    EXPECT_TRUE(line.contains("DISPLAY") && line.contains("WAYLAND_DISPLAY"))
        << "what it looked for";
    EXPECT_TRUE(line.contains("set DISPLAY")) << "what to set";
    EXPECT_FALSE(line.contains('\n')) << "one line";
}

// "xcb;wayland" with both variables empty still counts as missing, since neither plugin has a
// server. "offscreen:configfile=/x.json" does not, because only the name before the colon matters.
// "-display :3" names a server by argument, so no message is due although all three variables are
// empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissingDisplayTest,
    ::testing::Values(
        DisplayCase{"Nothing", {"/usr/bin/nx-settings"}, "", "", "", true},
        DisplayCase{"X11", {"/usr/bin/nx-settings"}, "", ":0", "", false},
        DisplayCase{"Wayland", {"/usr/bin/nx-settings"}, "", "", "wayland-0", false},
        DisplayCase{"XcbNamedWithoutServer", {"nx-settings"}, "xcb", "", "", true},
        DisplayCase{"PluginListWithoutServer", {"nx-settings"}, "xcb;wayland", "", "", true},
        DisplayCase{"Offscreen", {"nx-settings"}, "offscreen", "", "", false},
        DisplayCase{
            "OffscreenWithOptions", {"nx-settings"}, "offscreen:configfile=/x.json", "", "", false},
        DisplayCase{"MinimalArgument", {"nx-settings", "-platform", "minimal"}, "", "", "", false},
        // The argument wins over the environment, as in Qt.
        DisplayCase{"ArgumentOverOffscreen",
                    {"nx-settings", "-platform", "xcb"},
                    "offscreen",
                    "",
                    "",
                    true},
        DisplayCase{"DisplayArgument", {"nx-settings", "-display", ":3"}, "", "", "", false}),
    [](const auto& info) { return std::string(info.param.name); });
