"""End-to-end cases in a GNOME Wayland session: mutter nested in Xvfb, with Xwayland."""

import glob
import os
import re
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
# What the widget suites share with these modules: the print scheduler, process groups.
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "helpers"))
import window_requests  # noqa: E402
from desktop import (HELP, MAIN, PROGRAM, SANITIZER_MARKERS, SHOTS, WHITE,  # noqa: E402
                     settled)
from gnome import GnomeSession, changed_box, missing_tools  # noqa: E402
import retries  # noqa: E402

BOARD = (166, 66, 600, 542)
# A circle's name, its popup caption, its layout bounds on the board, its panel's layout place
# and the popup's client size.
COM = ("ComHighlight", "Communication Protocol", (159, 224, 42, 20), (237, 102), (204, 177))
# Where the pointer rests between steps: the main window's white area, right of the board.
PARK = (1200, 900)
# A point of the main window's white area under where mutter opens the help window.
HELP_SPOT = (200, 150)
# The desktop entry's file name, less ".desktop": what a Wayland compositor looks for.
DESKTOP_ID = os.path.basename(glob.glob(os.path.join(
    os.path.dirname(__file__), "..", "..", "resources", "*.desktop"))[0])[:-len(".desktop")]
# What Qt prints when it cannot do what the program asks of the windowing system.
ALARMS = ("does not support", "Warning", "Failed", "error")

class GnomeSessionTestCase(retries.CountedTestCase):
    def setUp(self):
        retries.unavailable(self, "a GNOME session", missing_tools())
        self.session = GnomeSession(PROGRAM)
        self.addCleanup(self.session.close)

    def shoot(self, name):
        if SHOTS:
            os.makedirs(SHOTS, exist_ok=True)
            self.session.screenshot(os.path.join(SHOTS, name + ".png"))

    def assert_quiet_exit(self, code):
        output = self.session.output()
        self.assertEqual([m for m in SANITIZER_MARKERS if m in output], [], output)
        self.assertEqual(code, 0, "exit code; the program's output:\n" + output)

    def client_top(self, shot, x, y_from, rows=120):
        """The first row of the white client area below the menu bar."""
        row = next((y for y in range(y_from, y_from + rows) if shot.pixel(x, y) == WHITE), None)
        self.assertIsNotNone(row, "white client area below the menu bar")
        return row


class X11ThroughXwaylandTest(GnomeSessionTestCase):
    """Both WAYLAND_DISPLAY and DISPLAY set, no platform named: the program takes X11."""

    def setUp(self):
        super().setUp()
        self.session.start()
        try:
            self.main = self.session.wait_for(lambda: self.session.find_window(MAIN),
                                              "the main window on Xwayland", timeout=30)
        except AssertionError as failure:
            raise AssertionError("%s (the program runs on Wayland?); its output:\n%s"
                                 % (failure, self.session.output())) from None
        width = self.session.size[0]
        self.session.wait_for(lambda: self.session.geometry(self.main)[2] == width,
                              "the main window maximised")

    def end_program(self):
        self.session.click(*PARK)
        self.session.key("alt+F4")
        self.assert_quiet_exit(self.session.exit_code())

    def frame(self, window):
        x, y, w, h = self.session.geometry(window)
        left, right, top, bottom = self.session.frame_extents(window)
        return x - left, y - top, w + left + right, h + top + bottom

    def test_help_centred_and_a_hovered_popup_beside_its_circle(self):
        session = self.session
        help_window = session.wait_for(lambda: session.find_window(HELP), "the help window")

        # Centred over the main window's frame, by the frame mutter put around the help
        # window once it framed it (the first placement can only estimate it), and over the
        # main window as mutter leaves it maximised: on a loaded machine both settle a moment
        # after the help window appears.
        def offsets():
            mx, my, mw, mh = self.frame(self.main)
            hx, hy, hw, hh = self.frame(help_window)
            return (hx + hw // 2) - (mx + mw // 2), (hy + hh // 2) - (my + mh // 2)
        across, down = settled(offsets, lambda offset: max(map(abs, offset)) <= 2)
        self.shoot("gnome-x11-help")
        self.assertLessEqual(abs(across), 2, "help centred across")
        self.assertLessEqual(abs(down), 2, "help centred down")

        # The close box only hides the help window: the window manager's close request, as
        # mutter sends it for the close box, asked once and with a round trip.
        with session._x_authority():
            window_requests.close_by_window_manager(session.display, help_window)
        session.wait_for(lambda: session.find_window(HELP) is None, "the help window closed")
        self.assertIsNotNone(session.find_window(MAIN), "closing the help window closed the program")
        session.click(*PARK)

        x, y, w, h = session.geometry(self.main)
        left, right, top, bottom = session.frame_extents(self.main)
        client_top = self.client_top(session.grab(), x + 3, y)
        board = ((w + left + right - BOARD[2]) // 2, (h + top + bottom - BOARD[3]) // 2)
        name, caption, (cx, cy, cw, ch), panel, client = COM
        centre = (x + board[0] + cx + cw // 2, client_top + board[1] + cy + ch // 2)

        # Hover: the popup opens with its frame at the panel's place, moved with the board.
        session.move(*centre)
        popup = session.wait_for(lambda: session.find_window(caption), caption + " shown")
        session.placed(popup)
        self.shoot("gnome-x11-popup")
        px, py, pw, ph = self.frame(popup)
        self.assertEqual((px, py), (board[0] - BOARD[0] + panel[0], board[1] - BOARD[1] + panel[1]))
        self.assertEqual(session.geometry(popup)[2:], client)
        # A tool window offers its close box, not minimise or maximise.
        actions = session.allowed_actions(popup)
        self.assertIn("_NET_WM_ACTION_CLOSE", actions)
        self.assertNotIn("MAXIMIZE", actions)
        self.assertNotIn("MINIMIZE", actions)

        # Leaving the circle for the board closes it.
        session.move(*PARK)
        session.wait_for(lambda: session.find_window(caption) is None, caption + " closed")

        # Moving from the circle into the popup keeps it; leaving the popup closes it.
        session.move(*centre)
        session.wait_for(lambda: session.find_window(caption), caption + " shown again")
        session.move(centre[0], centre[1] - 60)
        session.move(px + 20, py + ph - 50)
        session.caught_up(popup)
        self.assertIsNotNone(session.find_window(caption), "open while the pointer is on it")
        session.move(*PARK)
        session.wait_for(lambda: session.find_window(caption) is None, caption + " closed")
        self.end_program()


class WaylandForcedTest(GnomeSessionTestCase):
    """QT_QPA_PLATFORM=wayland: the compositor places every window; a popup opened by pointing
    stays open until Done, so the pointer can reach it wherever it opened."""

    def wait_still(self, what, timeout=30):
        """Screenshots until two in a row, half a second apart, are the same."""
        last = [self.session.grab()]

        def still():
            time.sleep(0.5)
            shot = self.session.grab()
            same = shot.data == last[0].data
            last[0] = shot
            return shot if same else None
        return self.session.wait_for(still, what, timeout=timeout)

    def test_pointed_popup_can_be_reached_used_and_closed_with_done(self):
        session = self.session
        session.start(QT_QPA_PLATFORM="wayland", DISPLAY=None)
        session.move(*PARK)
        # The main window, maximised and white right of the board, and the help window that
        # opens by itself a moment after the start; mutter puts it at the top left.
        def started():
            shot = session.grab()
            return (shot.pixel(PARK[0] + 50, PARK[1]) == WHITE
                    and shot.pixel(*HELP_SPOT) != WHITE)
        session.wait_for(started, "the main window and the help window", timeout=30)
        self.assertIsNone(session.find_window(MAIN), "a Wayland window, not an X one")
        # The session takes the pointer after a first click.
        session.click(*PARK)
        before = self.wait_still("the start to settle")
        self.shoot("gnome-wayland-start")

        # The board lies in the middle of the maximised window, below its title and menu.
        width, height = session.size
        client_top = self.client_top(before, 3, 0)
        name, caption, (cx, cy, cw, ch), panel, (pw, ph) = COM
        centre = ((width - BOARD[2]) // 2 + cx + cw // 2,
                  client_top + (height - BOARD[3]) // 2 + cy + ch // 2)
        # Around the circle and the pointer, pixels change whatever the popup does.
        ignore = [(centre[0] - 40, centre[1] - 40, centre[0] + 40, centre[1] + 40),
                  (PARK[0] - 40, PARK[1] - 40, PARK[0] + 40, PARK[1] + 40),
                  (0, 0, width, client_top)]
        session.move(*centre)
        # A Wayland window is no X window to ask: the screen tells when the popup is there.
        session.wait_for_screen(lambda shot: changed_box(before, shot, ignore) is not None,
                                "the popup shown beside the circle", timeout=30)
        session.move(*PARK)
        opened = self.wait_still("the popup drawn")
        box = changed_box(before, opened, ignore)
        self.shoot("gnome-wayland-popup")
        self.assertIsNotNone(box, "a popup opened by pointing stays open after the pointer left")
        left, top, right, bottom = box
        self.assertGreaterEqual(right - left, pw, "popup at least its client width")
        self.assertGreaterEqual(bottom - top, ph, "popup at least its client height")
        # Qt draws the frame: even sides and bottom, the title bar on top.
        side = (right - left - pw) // 2
        client = (left + side, bottom - side - ph)

        # Reached and used: a click on the jumper drawing moves the shunt.
        jumper = (client[0] + 139 + 32, client[1] + 31 + 9)
        session.click(*jumper)
        session.wait_for_screen(lambda shot: changed_box(opened, shot, ignore) is not None,
                                "the jumper redrawn after the click", timeout=30)
        session.move(*PARK)
        used = self.wait_still("the jumper redrawn")
        self.assertIsNotNone(changed_box(opened, used, ignore), "the click changed the jumper")
        self.shoot("gnome-wayland-used")

        # Done closes it: what lay under the popup shows again.
        session.click(client[0] + pw - 64 + 29, client[1] + ph - 44 + 12)
        session.move(*PARK)
        session.wait_for_screen(lambda shot: changed_box(used, shot, ignore) is not None,
                                "the popup closed by Done", timeout=30)
        closed = self.wait_still("the popup closed")
        still_changed = changed_box(before, closed, ignore + [(0, 0, width, client[1] - 60)])
        self.assertTrue(still_changed is None or still_changed[3] < top + 60,
                        "the popup is gone: %s" % (still_changed,))

        session.click(*PARK)
        session.key("alt+F4")
        self.assert_quiet_exit(session.exit_code())
        output = session.output()
        self.assertEqual([a for a in ALARMS if a in output], [], "printed:\n" + output)


class WaylandAppIdTest(GnomeSessionTestCase):
    """On Wayland the compositor ties a window to its launcher and icon by the app id."""

    def test_app_id_names_the_desktop_entry(self):
        session = self.session
        session.start(QT_QPA_PLATFORM="wayland", DISPLAY=None, WAYLAND_DEBUG="1")

        def app_id():
            return re.search(r'xdg_toplevel@\d+\.set_app_id\("([^"]*)"\)', session.output())
        match = session.wait_for(app_id, "the main window's app id", timeout=30)
        self.assertEqual(match.group(1), DESKTOP_ID)


if __name__ == "__main__":
    unittest.main()
