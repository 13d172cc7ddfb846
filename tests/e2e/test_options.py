"""End-to-end cases of the option panels in the popups: a choice in the drop-down list moves the
jumper drawing's shunt, and a click on the drawing moves the shunt and changes the list's
text."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
# What the widget suites share with these modules: the print scheduler, process groups.
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "helpers"))
from desktop import ProgramTestCase, is_highlight  # noqa: E402

# Per option: its popup, its list's and its jumper drawing's layout places on the panel (which
# lies at the popup's client origin), the drawing's pins and where the shunt stands for the
# list's first and second choice.
OPTIONS = [
    ("Output Termination", (17, 20, 131, 21), (169, 30, 34, 18), 2, ("on", "off")),
    ("Communication Protocol", (15, 20, 96, 21), (139, 31, 43, 18), 3, ("left", "right")),
    ("Input Termination", (18, 20, 131, 21), (168, 30, 34, 18), 2, ("on", "off")),
    ("Clock Speed", (15, 20, 96, 21), (139, 31, 43, 18), 3, ("right", "left")),
]
# The list's arrow button takes the right end of the list.
ARROW = 8


def is_shunt(pixel):
    r, g, b = pixel
    return r > 90 and g < 50 and b < 50


def is_body(pixel):
    return max(pixel) - min(pixel) < 30 and 100 < pixel[0] < 160


class OptionTest(ProgramTestCase):
    def setUp(self):
        super().setUp()
        self.wait_until_maximised()
        self.dismiss_help("alt+F4")
        self.park()

    def open_option(self, caption, list_place, jumper_place):
        popup = self.open_from_menu(caption)
        x, y, _, _ = self.desktop.geometry(popup)
        self.list = (x + list_place[0], y + list_place[1], list_place[2], list_place[3])
        self.jumper = (x + jumper_place[0], y + jumper_place[1], jumper_place[2], jumper_place[3])
        return popup

    def shunt(self, shot, pins):
        """Where the drawing's shunt stands: "on" or "off" for two pins; "left", "right" or
        "open" for three pins, upright. Outside the pins, the shunt is maroon and the uncovered
        header body grey."""
        x, y, width, height = self.jumper
        row = y + height // 2
        if pins == 2:
            ends = [shot.pixel(x + 4, row), shot.pixel(x + width // 2, row)]
            return "on" if all(map(is_shunt, ends)) else "off" if all(map(is_body, ends)) else "?"
        left, right = shot.pixel(x + 4, row), shot.pixel(x + width - 5, row)
        if is_shunt(left) and is_body(right):
            return "left"
        if is_body(left) and is_shunt(right):
            return "right"
        return "open" if is_body(left) and is_body(right) else "?"

    def wait_shunt(self, pins, expected):
        self.desktop.wait_for_screen(lambda shot: self.shunt(shot, pins) == expected,
                                     "the shunt %s" % expected, timeout=3)

    def list_text(self):
        """The pixels of the list's text field, its arrow button left out, once the field
        shows neither a selection nor a focus frame."""
        x, y, width, height = self.list

        def unfocused():
            crop = self.desktop.grab().crop(x + 2, y + 2, width - 2 * ARROW - 4, height - 4)
            return None if any(map(is_highlight, crop)) else crop

        return self.desktop.wait_for(unfocused, "the list's text without focus", 3)

    def choose_by_keyboard(self, focus_key, steps):
        """Moves the focus into the list with a key (none when the list has it), drops the list
        down with Alt+Down and chooses with the arrow keys and Return."""
        if focus_key:
            self.desktop.key(focus_key)
        before = self.desktop.visible_top_windows()
        self.desktop.key("alt+Down")
        self.desktop.wait_for(lambda: self.desktop.visible_top_windows() - before,
                              "the drop-down list shown", 3)
        self.desktop.key(steps, "Return")

    def choose_by_mouse(self, item):
        x, y, width, height = self.list
        before = self.desktop.visible_top_windows()
        self.click(x + width - ARROW, y + height // 2)
        shown = self.desktop.wait_for(lambda: self.desktop.visible_top_windows() - before,
                                      "the drop-down list shown", 3).pop()
        # Two items share the list's height.
        lx, ly, lwidth, lheight = self.desktop.geometry(shown)
        self.click(lx + lwidth // 2, ly + lheight * (2 * item + 1) // 4)
        self.park()

    def leave_list(self):
        """Moves the focus from the list to the next control (the drawing), so that no cursor
        or selection shows in the list's text. A loaded machine may show the list with its
        caret for a while after the key: the drawing's focus mark tells that it has moved."""
        self.desktop.key("Tab")
        x, y, _, _ = self.jumper
        self.desktop.wait_for_screen(lambda shot: is_highlight(shot.pixel(x, y)),
                                     "the drawing's focus mark", timeout=10)

    def click_jumper(self):
        x, y, width, height = self.jumper
        self.click(x + width // 2, y + height // 2)
        self.park()

    def close_popup(self, popup, caption):
        self.click(*self.button(popup, "Done"))
        self.wait_closed(caption)
        self.park()

    def test_a_choice_in_the_list_moves_the_shunt(self):
        for caption, list_place, jumper_place, pins, shunts in OPTIONS:
            with self.subTest(option=caption):
                popup = self.open_option(caption, list_place, jumper_place)
                self.wait_shunt(pins, shunts[0])
                # The popup opens with the focus on its list.
                self.choose_by_keyboard(None, "Down")
                self.wait_shunt(pins, shunts[1])
                self.choose_by_mouse(0)
                self.wait_shunt(pins, shunts[0])
                self.choose_by_mouse(1)
                self.wait_shunt(pins, shunts[1])
                self.close_popup(popup, caption)

    def test_a_click_on_the_drawing_moves_the_shunt_and_the_list_follows(self):
        for caption, list_place, jumper_place, pins, shunts in OPTIONS:
            with self.subTest(option=caption):
                popup = self.open_option(caption, list_place, jumper_place)
                # Opening the popup selects the first choice, which the shunt shows already.
                self.wait_shunt(pins, shunts[0])
                self.leave_list()
                first = self.list_text()

                self.click_jumper()
                self.wait_shunt(pins, shunts[1])
                second = self.list_text()
                self.assertNotEqual(second, first, "the list's text did not change")

                self.click_jumper()
                self.wait_shunt(pins, shunts[0])
                self.assertEqual(self.list_text(), first)

                # The text that the drawing put up is the list's second choice.
                self.choose_by_keyboard("shift+Tab", "Down")
                self.wait_shunt(pins, shunts[1])
                self.leave_list()
                self.assertEqual(self.list_text(), second)
                self.close_popup(popup, caption)


if __name__ == "__main__":
    unittest.main()
