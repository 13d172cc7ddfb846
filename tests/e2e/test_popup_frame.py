"""End-to-end cases for the popup's frame under openbox: kept on a small screen as a whole,
and a title bar with the caption and a close box only."""

import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
# What the widget suites share with these modules: the print scheduler, process groups.
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "helpers"))
from desktop import HELP, MAIN, POPUPS, PROGRAM, Desktop, ProgramTestCase  # noqa: E402

# The Motif window manager hints' bits.
MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = 0x08, 0x10, 0x20
MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 0x20, 0x40


class SmallScreenTest(ProgramTestCase):
    """On 800 x 600 the board moves 66 pixels left of its layout place, and the clock panel's
    place (677 + 204 - 66 = 815) runs past the right edge."""

    def setUp(self):
        self.desktop = Desktop(PROGRAM, 800, 600)
        self.addCleanup(self.desktop.close)
        self.desktop.start()
        self.main = self.desktop.wait_for_window(MAIN)
        self.wait_until_maximised()
        self.desktop.wait_for_window(HELP)
        self.dismiss_help("alt+F4")

    def outer(self, window):
        x, y, w, h = self.desktop.geometry(window)
        left, right, top, bottom = self.desktop.frame_extents(window)
        return x - left, y - top, w + left + right, h + top + bottom

    def test_a_popup_past_the_right_edge_keeps_its_whole_frame_on_the_screen(self):
        popup = self.open_from_menu("Clock Speed")
        self.desktop.placed(popup)
        self.shoot("small-screen-clock")
        x, y, w, h = self.outer(popup)
        self.assertGreater(w, 204, "the frame adds to the client width")
        self.assertEqual(x + w, self.desktop.size[0], "the frame's right edge on the screen's")
        self.assertGreaterEqual(y, 0)

    def test_popups_ask_for_a_close_box_only(self):
        # openbox keeps minimise and maximise on a resizable tool window whatever it is told
        # (mutter honours the hints: test_gnome_session); the hints must be there all the same.
        for caption in POPUPS:
            with self.subTest(popup=caption):
                popup = self.open_from_menu(caption)
                self.assertEqual(self.desktop.xdotool("getwindowname", popup), caption)
                hints = self.property(popup, "_MOTIF_WM_HINTS")
                flags, functions, decorations = (int(n, 16) for n in hints[:3])
                self.assertEqual(flags & 3, 3, "functions and decorations given")
                self.assertEqual(functions & (MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE), 0)
                self.assertTrue(functions & MWM_FUNC_CLOSE)
                self.assertEqual(decorations & (MWM_DECOR_MINIMIZE | MWM_DECOR_MAXIMIZE), 0)
                self.assertIn("_NET_WM_WINDOW_TYPE_UTILITY",
                              self.property(popup, "_NET_WM_WINDOW_TYPE"))
                self.click(*self.button(popup, "Done"))
                self.wait_closed(caption)

    def property(self, window, name):
        out = subprocess.run(["xprop", "-id", str(window), name], env=self.desktop.env,
                             capture_output=True, text=True).stdout
        return [value.strip() for value in out.partition("=")[2].split(",")]


if __name__ == "__main__":
    unittest.main()
