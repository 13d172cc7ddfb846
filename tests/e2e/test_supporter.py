"""End-to-end cases of the title line, the help window and the technical-support window."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
# What the widget suites share with these modules: the print scheduler, process groups.
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "helpers"))
from desktop import HELP, POPUPS, ProgramTestCase, settled  # noqa: E402

SUPPORT = "Technical Support"


class SupporterTest(ProgramTestCase):
    def setUp(self):
        super().setUp()
        self.desktop.move_pointer(1, self.desktop.size[1] - 1)

    def test_help_window_opens_by_itself_centred_with_its_text(self):
        help_window = self.desktop.wait_for_window(HELP)
        self.desktop.wait_for(
            lambda: self.desktop.geometry(self.main)[2] == self.desktop.size[0], "maximised")
        # On a loaded machine the help window may open over the main window before the window
        # manager has maximised it, and follows it a moment later.
        def offsets():
            mx, my, mw, mh = self.desktop.geometry(self.main)
            hx, hy, hw, hh = self.desktop.geometry(help_window)
            return (hx + hw // 2) - (mx + mw // 2), (hy + hh // 2) - (my + mh // 2)
        across, down = settled(offsets, lambda offset: max(map(abs, offset)) <= 30)
        self.assertLessEqual(abs(across), 30)
        self.assertLessEqual(abs(down), 30)
        hx, hy, hw, hh = self.desktop.geometry(help_window)
        # The text box (grey, below the help title) holds dark text.
        box = self.desktop.pixels(hx + 10, hy + hh // 4, hw - 40, hh // 3)
        self.assertIn((0xDD, 0xDD, 0xDD), box)
        self.assertTrue(any(max(p) < 100 for p in box), "no text in the help window")

    def test_title_line_runs_across_the_top(self):
        self.desktop.wait_for_window(HELP)
        self.desktop.wait_for(
            lambda: self.desktop.geometry(self.main)[2] == self.desktop.size[0], "maximised")
        mx, my, mw, mh = self.desktop.geometry(self.main)
        # Near the top, a wide line of black text in the middle of the window (the menu bar's
        # short words lie at its left end).
        strip = self.desktop.pixels(mx, my, mw, 80)
        spans = []
        for row in (strip[i * mw:(i + 1) * mw] for i in range(80)):
            dark = [x for x in range(mw) if max(row[x]) < 60]
            if dark and dark[-1] - dark[0] > 200:
                spans.append((dark[0], dark[-1]))
        self.assertTrue(spans, "no title line")
        left = min(span[0] for span in spans)
        right = max(span[1] for span in spans)
        self.assertLess(abs((left + right) // 2 - mw // 2), 20)

    def test_start_and_escape_hide_the_help_window_and_the_menu_reopens_it(self):
        help_window = self.desktop.wait_for_window(HELP)
        self.desktop.activate(help_window)
        self.desktop.key("Return")
        self.desktop.wait_for(lambda: self.desktop.find_window(HELP) is None, "the help hidden")
        # Start has opened the first circle's popup, which takes the focus.
        self.wait_active(POPUPS[0])

        self.desktop.use_menu(self.main, "alt+h", "o")
        help_window = self.desktop.wait_for_window(HELP)
        self.desktop.activate(help_window)
        self.desktop.key("Escape")
        self.desktop.wait_for(lambda: self.desktop.find_window(HELP) is None, "the help hidden")
        self.assertIsNone(self.desktop.app.poll(), "the program ended")

    def test_technical_support_opens_from_the_help_menu_and_closes(self):
        self.desktop.wait_for_window(HELP)
        self.assertIsNone(self.desktop.find_window(SUPPORT))
        self.desktop.use_menu(self.main, "alt+h", "t")
        support = self.desktop.wait_for_window(SUPPORT)
        self.desktop.activate(support)
        self.desktop.key("alt+F4")
        self.desktop.wait_for(lambda: self.desktop.find_window(SUPPORT) is None,
                              "the support window hidden")
        self.assertIsNone(self.desktop.app.poll(), "closing the support window ended the program")
        self.desktop.use_menu(self.main, "alt+h", "t")
        self.desktop.wait_for_window(SUPPORT)


if __name__ == "__main__":
    unittest.main()
