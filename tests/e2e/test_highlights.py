"""End-to-end cases for the highlight circles: the real pointer on each circle and popup."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
# What the widget suites share with these modules: the print scheduler, process groups.
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "helpers"))
from desktop import HELP, WHITE, ProgramTestCase  # noqa: E402

# The board image's layout place and size; each circle's name, popup caption, layout bounds
# on the board and its option panel's layout place.
BOARD = (166, 66, 600, 542)
CIRCLES = [
    ("TermOutHighlight", "Output Termination", (125, 224, 32, 20), (9, 104)),
    ("ComHighlight", "Communication Protocol", (159, 224, 42, 20), (237, 102)),
    ("TermInHighlight", "Input Termination", (202, 224, 28, 20), (442, 102)),
    ("ClockHighlight", "Clock Speed", (232, 224, 38, 20), (677, 102)),
]


class HighlightTest(ProgramTestCase):
    def setUp(self):
        super().setUp()
        main = self.main
        # The help window opens by itself over the board.
        self.desktop.wait_for_window(HELP)
        self.wait_until_maximised()
        # The board image centres itself once the program has handled the window's new size.
        self.desktop.caught_up(main)
        self.park()
        (x, y, w, h), (left, right, top, bottom) = self.outer(main)
        # The board image centres itself in the window's outer size, inside the central area,
        # which begins where the white client shows below the menu bar.
        shot = self.desktop.grab()
        client_top = next((row for row in range(y, y + 80) if shot.pixel(x + 3, row) == WHITE),
                          None)
        self.assertIsNotNone(client_top, "white client area below the menu bar")
        self.board = ((w + left + right - BOARD[2]) // 2, (h + top + bottom - BOARD[3]) // 2)
        self.centres = {
            name: (x + self.board[0] + cx + cw // 2, client_top + self.board[1] + cy + ch // 2)
            for name, _, (cx, cy, cw, ch), _ in CIRCLES}

    # Helpers

    def outer(self, window):
        """Client rectangle on the screen and the window manager's frame extents
        (left, right, top, bottom)."""
        return self.desktop.geometry(window), self.desktop.frame_extents(window)

    def open_by_pointing(self, name, caption):
        self.park()
        self.wait_closed(caption)
        self.move(*self.centres[name])
        return self.desktop.wait_for(lambda: self.popup(caption), caption + " shown", 3)

    # Cases

    def test_start_in_the_help_window_opens_the_first_circle_pinned(self):
        self.dismiss_help("Return")
        popup = self.desktop.wait_for(lambda: self.popup("Output Termination"),
                                      "the first circle's popup", 3)
        self.assertEqual(self.desktop.active_window_title(), "Output Termination")
        self.move(*self.centres["ComHighlight"])
        self.desktop.caught_up(self.main)
        self.park()
        # Once the popup of the circle the pointer passed has closed, or never opened, and the
        # program has handled the pointer's leaving, the pinned one has had every reason to
        # close.
        self.desktop.wait_for(lambda: self.popup("Communication Protocol") is None,
                              "the passed circle's popup closed when left")
        self.desktop.caught_up(self.main)
        self.shoot("guided-start")
        self.assertEqual(self.popup("Output Termination"), popup, "pinned: it stays open")
        self.assertIsNone(self.popup("Communication Protocol"), "closed when left")

    def test_pointing_at_a_circle_opens_its_popup_where_its_panel_was_laid_out(self):
        self.dismiss_help("alt+F4")
        for name, caption, _, panel in CIRCLES:
            with self.subTest(circle=name):
                popup = self.open_by_pointing(name, caption)
                self.desktop.placed(popup)
                self.shoot(name + "-pointed")
                (x, y, w, h), (left, _, top, _) = self.outer(popup)
                screen_w, screen_h = self.desktop.size
                expected = (min(max(self.board[0] - BOARD[0] + panel[0], 0), screen_w - w - left),
                            min(max(self.board[1] - BOARD[1] + panel[1], 0), screen_h - h - top))
                self.assertEqual((x - left, y - top), expected)

    def test_leaving_a_circle_closes_its_popup(self):
        self.dismiss_help("alt+F4")
        for name, caption, _, _ in CIRCLES:
            with self.subTest(circle=name):
                self.open_by_pointing(name, caption)
                self.park()
                self.wait_closed(caption)

    def test_popup_stays_while_the_pointer_is_on_it_and_closes_past_its_frame(self):
        self.dismiss_help("alt+F4")
        for name, caption, _, _ in CIRCLES:
            with self.subTest(circle=name):
                popup = self.open_by_pointing(name, caption)
                (x, y, w, h), (_, _, top, _) = self.outer(popup)
                self.move(x + 10, y + h - 40)
                self.desktop.caught_up(popup)
                self.assertIsNotNone(self.popup(caption), "open with the pointer inside it")
                # The title bar belongs to the window manager: no leave event reaches the
                # program while the pointer crosses it.
                self.move(x + 10, y - top // 2)
                self.desktop.caught_up(popup)
                self.assertIsNotNone(self.popup(caption), "open while the pointer is on it")
                self.park()
                self.wait_closed(caption)

    def test_a_click_keeps_the_popup_open_until_done(self):
        self.dismiss_help("alt+F4")
        for name, caption, _, _ in CIRCLES:
            with self.subTest(circle=name):
                self.open_by_pointing(name, caption)
                popup = self.popup(caption)
                self.desktop.xdotool("click", 1)
                self.desktop.caught_up(popup)
                self.park()
                self.desktop.caught_up(popup)
                popup = self.popup(caption)
                self.assertIsNotNone(popup, "open after the click and the pointer's leaving")
                self.shoot(name + "-pinned")
                self.click(*self.button(popup, "Done"))
                self.wait_closed(caption)


if __name__ == "__main__":
    unittest.main()
