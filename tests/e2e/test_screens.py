"""End-to-end cases for windows that follow their main window and its screen: a restored and
moved main window, two monitors side by side, and a screen that shrinks. The monitors are RandR
outputs of a real X server (Xorg with the dummy driver) started by the cases."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
# What the widget suites share with these modules: the print scheduler, process groups.
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "helpers"))
import desktop as openbox  # noqa: E402
import monitors  # noqa: E402
import retries  # noqa: E402
from desktop import HELP, MAIN, PROGRAM, SANITIZER_MARKERS, SHOTS, WHITE, Desktop  # noqa: E402
from monitors import MonitorsDesktop, set_maximised  # noqa: E402

SUPPORT = "Technical Support"
BOARD = (166, 66, 600, 542)
# A circle's popup caption, its layout bounds on the board and its option panel's layout place.
COM = ("Communication Protocol", (159, 224, 42, 20), (237, 102))
TERM_OUT = ("Output Termination", (125, 224, 32, 20), (9, 104))


def contains(outer, inner):
    ox, oy, ow, oh = outer
    ix, iy, iw, ih = inner
    return ox <= ix and oy <= iy and ix + iw <= ox + ow and iy + ih <= oy + oh


class ScreensTestCase(retries.CountedTestCase):
    desktop_class = MonitorsDesktop
    # The monitors: (output, width, height, x, y, primary).
    outputs = ()

    def setUp(self):
        if self.desktop_class is MonitorsDesktop:
            retries.unavailable(self, "several monitors or a screen that changes size",
                                monitors.missing_tools())
        else:
            retries.unavailable(self, "an openbox desktop",
                                openbox.missing_tools(openbox.TOOLS + ("openbox",)))
        self.desktop = self.desktop_class(PROGRAM)
        self.addCleanup(self.desktop.close)
        if self.outputs:
            self.desktop.arrange(*self.outputs)
        self.desktop.start()
        try:
            self.main = self.desktop.wait_for_window(MAIN, timeout=30)
        except AssertionError as failure:
            raise AssertionError("%s; the program's output:\n%s"
                                 % (failure, self.desktop.output())) from None

    def tearDown(self):
        self.shoot(self.id().split(".")[-1])
        code = self.desktop.end_program()
        output = self.desktop.output()
        self.assertEqual([m for m in SANITIZER_MARKERS if m in output], [], output)
        self.assertEqual(code, 0, "exit code; the program's output:\n" + output)

    def shoot(self, name):
        if SHOTS:
            os.makedirs(SHOTS, exist_ok=True)
            self.desktop.screenshot(os.path.join(SHOTS, "screens-" + name + ".png"))

    # Geometry

    def frame(self, window):
        x, y, w, h = self.desktop.geometry(window)
        left, right, top, bottom = self.desktop.frame_extents(window)
        return x - left, y - top, w + left + right, h + top + bottom

    def framed(self, window):
        """A window's client area with the frame's left border and title bar: the part that the
        program places. openbox draws a one-pixel right border and a bottom handle of a few
        pixels outside what the toolkit counts as the frame, which may pass the screen's edge
        by as much, as with a popup that opens at the edge."""
        x, y, w, h = self.desktop.geometry(window)
        left, _, top, _ = self.desktop.frame_extents(window)
        return x - left, y - top, w + left, h + top

    def monitor_of(self, window):
        """The monitor that holds the middle of a window's frame."""
        x, y, w, h = self.frame(window)
        for monitor in self.monitors().values():
            if contains(monitor, (x + w // 2, y + h // 2, 0, 0)):
                return monitor
        self.fail("window %s lies on no monitor" % window)

    def monitors(self):
        if isinstance(self.desktop, MonitorsDesktop):
            return self.desktop.monitors()
        return {"screen": (0, 0) + self.desktop.size}

    def wait_maximised_on(self, monitor, request=False):
        """Waits until the main window is maximised on the monitor, with request asking the
        window manager for it (again, as a counted retry, when it did not take a request),
        and until the program has handled its new size (the board centres itself)."""
        def maximised():
            frame = self.frame(self.main)
            return frame[:3] == monitor[:3] and frame[3] >= monitor[3] - 2
        try:
            if request:
                retries.until(lambda: set_maximised(self.desktop, self.main, True), maximised,
                              "asking the window manager to maximise the main window on %s"
                              % (monitor,), timeout=5, attempts=3)
            else:
                self.desktop.wait_for(maximised, "maximised")
        except AssertionError:
            self.fail("the main window not maximised on %s: its frame is %s"
                      % (monitor, self.frame(self.main)))
        self.desktop.caught_up(self.main)

    def board_and_client_top(self):
        """The board image's place in the main window's frame, and the client area's top row
        on the screen."""
        x, y, w, h = self.desktop.geometry(self.main)
        left, right, top, bottom = self.desktop.frame_extents(self.main)
        shot = self.desktop.grab()
        client_top = next((row for row in range(y, y + 80) if shot.pixel(x + 3, row) == WHITE),
                          None)
        self.assertIsNotNone(client_top, "white client area below the menu bar")
        return ((w + left + right - BOARD[2]) // 2, (h + top + bottom - BOARD[3]) // 2), client_top

    def layout_place(self, panel):
        """Where a popup opens: its panel's layout place, moved with the board image, taken
        from the main window's frame."""
        fx, fy, _, _ = self.frame(self.main)
        (bx, by), _ = self.board_and_client_top()
        return fx + bx - BOARD[0] + panel[0], fy + by - BOARD[1] + panel[1]

    def circle_centre(self, bounds):
        x, _, _, _ = self.desktop.geometry(self.main)
        (bx, by), client_top = self.board_and_client_top()
        cx, cy, cw, ch = bounds
        return x + bx + cx + cw // 2, client_top + by + cy + ch // 2

    # Input

    def park(self, monitor):
        # The main window's white area at the monitor's bottom right, away from every popup.
        mx, my, mw, mh = monitor
        self.desktop.xdotool("mousemove", mx + mw - 10, my + mh - 10)

    def point_at(self, circle, monitor):
        caption, bounds, _ = circle
        self.park(monitor)
        self.desktop.wait_for(lambda: not self.desktop.find_window(caption), caption + " closed")
        self.desktop.xdotool("mousemove", *self.circle_centre(bounds))
        return self.desktop.wait_for(lambda: self.desktop.find_window(caption), caption + " shown")

    def assert_popup_beside_its_circle(self, circle, popup, monitor):
        caption, _, panel = circle
        px, py, pw, ph = self.framed(popup)
        self.assertTrue(contains(monitor, (px, py, pw, ph)),
                        "%s %s wholly on the main window's monitor %s"
                        % (caption, (px, py, pw, ph), monitor))
        ex, ey = self.layout_place(panel)
        mx, my, mw, mh = monitor
        expected = (min(max(ex, mx), mx + mw - pw), min(max(ey, my), my + mh - ph))
        # Across within a border; down within a title bar, by which the toolkit's idea of the
        # frame of a window just maximised again on another monitor may lag the window
        # manager's.
        title_bar = self.desktop.frame_extents(self.main)[2]
        self.assertLessEqual(abs(px - expected[0]), 3, caption + " across")
        self.assertLessEqual(abs(py - expected[1]), title_bar + 2,
                             "%s at %s, its panel's place %s" % (caption, (px, py), expected))

    def move_main_to(self, monitor):
        """Restores the main window, moves it onto the monitor and maximises it there."""
        self.restore_and_move(monitor[0] + 60, monitor[1] + 60)
        self.desktop.wait_for(lambda: self.monitor_of(self.main) == monitor,
                              "the main window on %s" % (monitor,))
        self.wait_maximised_on(monitor, request=True)

    def restore_and_move(self, x, y):
        """Restores the main window to 1000 x 720 with its frame at (x, y), and waits until
        the program has handled it. The window manager takes the new size only once it has
        restored the window: the requests are made again, as a counted retry, when it has not
        taken them."""
        def ask():
            set_maximised(self.desktop, self.main, False)
            # A size asked for before the window manager has restored it is not taken.
            openbox.settled(lambda: self.frame(self.main)[2], lambda width: width < 1100,
                            timeout=5)
            self.desktop.xdotool("windowsize", self.main, 1000, 720)
            self.desktop.xdotool("windowmove", self.main, x, y)

        def placed():
            fx, fy, fw, _ = self.frame(self.main)
            return abs(fx - x) <= 30 and abs(fy - y) <= 30 and fw < 1100
        try:
            retries.until(ask, placed, "asking the window manager to restore the main window "
                          "at (%d, %d)" % (x, y), timeout=5, attempts=3)
        except AssertionError:
            self.fail("the main window not restored at (%d, %d): its frame is %s"
                      % (x, y, self.frame(self.main)))
        self.desktop.placed(self.main)

    def use_menu(self, *keys):
        self.desktop.use_menu(self.main, *keys)


class PrimaryRightOfTheOtherTest(ScreensTestCase):
    """The primary monitor at the right of a larger one."""

    outputs = (("DUMMY0", 1280, 1024, 1920, 0, True), ("DUMMY1", 1920, 1080, 0, 0, False))

    def test_popups_help_and_support_follow_the_main_window_between_monitors(self):
        desktop = self.desktop
        monitors = self.monitors()
        first = self.monitor_of(self.main)
        self.wait_maximised_on(first)
        other = next(m for m in monitors.values() if m != first)

        # The help window opens by itself, centred over the main window.
        help_window = desktop.wait_for_window(HELP)
        desktop.placed(help_window)
        hx, hy, hw, hh = self.frame(help_window)
        self.assertTrue(contains(first, (hx, hy, hw, hh)), "help on the main window's monitor")
        # Its centring is the help window's own cases' business: it opens while the window
        # manager may still be maximising the main window.
        desktop.activate(help_window)
        desktop.key("alt+F4")
        desktop.wait_for_no_window(HELP)

        # A popup shown again keeps its place: each monitor opens a popup of its own.
        for monitor, circle in ((first, COM), (other, TERM_OUT)):
            with self.subTest(monitor=monitor):
                if monitor != first:
                    self.move_main_to(monitor)
                popup = self.point_at(circle, monitor)
                desktop.placed(popup)
                self.shoot("popup-%d" % monitor[0])
                self.assert_popup_beside_its_circle(circle, popup, monitor)
                self.park(monitor)

        # The support window opens on the main window's monitor, below its menus.
        self.use_menu("alt+h", "t")
        support = desktop.wait_for_window(SUPPORT)
        desktop.placed(support)
        sx, sy, sw, sh = self.frame(support)
        self.assertTrue(contains(other, (sx, sy, sw, sh)), "support on the main window's monitor")
        _, client_top = self.board_and_client_top()
        # The client area's first row is a line of the menu bar's colour.
        self.assertGreaterEqual(sy, client_top - 1, "support below the main window's menus")


class PrimaryLeftOfTheOtherTest(PrimaryRightOfTheOtherTest):
    """The primary monitor at the left of a larger one."""

    outputs = (("DUMMY0", 1280, 1024, 0, 0, True), ("DUMMY1", 1920, 1080, 1280, 0, False))


class ShrinkingScreenTest(ScreensTestCase):
    """A laptop leaving a large monitor: 1920 x 1080 becomes 1024 x 768."""

    outputs = (("DUMMY0", 1920, 1080, 0, 0, True),)

    def test_every_window_comes_onto_the_smaller_screen(self):
        desktop = self.desktop
        large = (0, 0, 1920, 1080)
        small = (0, 0, 1024, 768)
        self.wait_maximised_on(large)
        help_window = desktop.wait_for_window(HELP)
        # The support window opened and closed again, far right.
        self.use_menu("alt+h", "t")
        support = desktop.wait_for_window(SUPPORT)
        desktop.xdotool("windowmove", support, 1500, 700)
        desktop.wait_for(lambda: self.frame(support)[0] >= 1400, "support moved right")
        desktop.activate(support)
        desktop.key("Escape")
        desktop.wait_for_no_window(SUPPORT)
        # A pinned popup, as the Settings menu opens it.
        self.use_menu("alt+s", "o")
        popup = desktop.wait_for_window(TERM_OUT[0])
        desktop.placed(popup)
        self.shoot("large")

        desktop.arrange(("DUMMY0", 1024, 768, 0, 0, True))
        self.wait_maximised_on(small)
        for caption in (MAIN, HELP, TERM_OUT[0]):
            window = desktop.find_window(caption)
            self.assertIsNotNone(window, caption + " still shown")
            desktop.wait_for(lambda: contains(small, self.framed(window)),
                             "%s wholly on the screen" % caption)
        self.shoot("small")
        # The pinned popup kept its place beside the photograph as the photograph re-centred.
        self.assert_popup_beside_its_circle(TERM_OUT, popup, small)

        # Closed and opened again from the menus, each window is on the screen.
        desktop.activate(help_window)
        desktop.key("alt+F4")
        desktop.wait_for_no_window(HELP)
        self.use_menu("alt+h", "o")
        help_window = desktop.wait_for_window(HELP)
        self.use_menu("alt+h", "t")
        support = desktop.wait_for_window(SUPPORT)
        desktop.placed(support)
        for window in (help_window, support):
            self.assertTrue(contains(small, self.framed(window)),
                            "%s %s wholly on the screen" % (window, self.framed(window)))


class RestoredWindowTest(ScreensTestCase):
    """One screen (Xvfb) and openbox: the main window not maximised."""

    desktop_class = Desktop

    def test_a_moved_window_opens_its_popups_beside_their_circles(self):
        desktop = self.desktop
        screen = (0, 0) + desktop.size
        self.wait_maximised_on(screen)
        help_window = desktop.wait_for_window(HELP)
        desktop.activate(help_window)
        desktop.key("alt+F4")
        desktop.wait_for_no_window(HELP)
        self.restore_and_move(260, 140)
        popup = self.point_at(COM, screen)
        desktop.placed(popup)
        self.shoot("restored")
        self.assert_popup_beside_its_circle(COM, popup, screen)

    def test_the_help_window_moved_by_the_user_stays_put_when_the_main_window_moves(self):
        # The help window follows a main window that the window manager is still maximising;
        # once the user has moved it, even right after it was placed, it stays where it was put.
        desktop = self.desktop
        screen = (0, 0) + desktop.size
        self.wait_maximised_on(screen)
        help_window = desktop.wait_for_window(HELP)
        shown_at = time.monotonic()
        desktop.wait_for(lambda: self.frame(help_window)[:2] != (0, 0), "the help window placed")
        desktop.placed(help_window)
        desktop.xdotool("windowmove", help_window, 40, 520)
        put = desktop.wait_for(lambda: self.near(self.framed(help_window), 40, 520, 30)
                               and self.framed(help_window), "the help window moved")
        desktop.placed(help_window)
        self.restore_and_move(360, 60)
        # The main window has moved and the program has handled it: a help window that still
        # followed would be on its way.
        desktop.placed(help_window)
        self.assertLess(time.monotonic() - shown_at, 14,
                        "ran past the seconds in which the help window follows the main window")
        self.shoot("help-moved-by-the-user")
        self.assertEqual(self.framed(help_window)[:2], put[:2],
                         "the help window left the place the user put it")

    def near(self, frame, x, y, within):
        return abs(frame[0] - x) <= within and abs(frame[1] - y) <= within

    def test_a_popup_moved_off_the_screen_comes_back_on_it(self):
        desktop = self.desktop
        screen = (0, 0) + desktop.size
        self.wait_maximised_on(screen)
        self.use_menu("alt+s", "p")
        popup = desktop.wait_for_window(COM[0])
        desktop.xdotool("windowmove", popup, 1180, 960)
        desktop.wait_for(lambda: not contains(screen, self.frame(popup)), "popup off the screen")
        desktop.activate(popup)
        desktop.key("Escape")
        desktop.wait_for_no_window(COM[0])
        self.use_menu("alt+s", "p")
        popup = desktop.wait_for_window(COM[0])
        desktop.placed(popup)
        x, y, w, h = self.framed(popup)
        self.assertTrue(contains(screen, (x, y, w, h)), "popup %s on the screen" % ((x, y, w, h),))
        # Moved just enough: into the corner, up to openbox's right border and bottom handle.
        _, right, _, bottom = self.desktop.frame_extents(popup)
        self.assertLessEqual(abs(x + w + right - screen[2]), right + 1, "just enough across")
        self.assertLessEqual(abs(y + h + bottom - screen[3]), bottom + 1, "just enough down")


if __name__ == "__main__":
    unittest.main()
