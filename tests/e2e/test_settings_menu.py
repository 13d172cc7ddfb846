"""End-to-end cases of the "Settings" menu that the circles fill, driven by its keyboard
accelerators, and of the ways to close a pinned popup."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
# What the widget suites share with these modules: the print scheduler, process groups.
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "helpers"))
from desktop import POPUPS, ProgramTestCase, is_highlight  # noqa: E402

# A check mark is dark; the empty box of an unchecked entry and the menu's face are light.
DARK = 90
# The check box of an entry lies within this many pixels of the menu's left edge.
CHECK_STRIP = 25


class SettingsMenuTest(ProgramTestCase):
    def setUp(self):
        super().setUp()
        self.wait_until_maximised()
        self.dismiss_help("alt+F4")
        self.park()

    def open_settings_menu(self):
        """Opens the menu from the keyboard; its window's geometry and the height of a row."""
        before = self.desktop.visible_top_windows()
        self.desktop.use_menu(self.main, "alt+s")
        menu = self.desktop.wait_for(lambda: self.desktop.visible_top_windows() - before,
                                     "the Settings menu shown").pop()
        x, y, width, height = self.desktop.geometry(menu)
        return (x, y, width, height), height // len(POPUPS)

    def row_checked(self, shot, menu, row_height, row):
        x, y = menu[0], menu[1] + row * row_height
        strip = shot.crop(x + 1, y, CHECK_STRIP, row_height)
        return any(max(pixel) < DARK for pixel in strip)

    def row_highlighted(self, shot, menu, row_height, row):
        return is_highlight(shot.pixel(menu[0] + 2, menu[1] + row * row_height + row_height // 2))

    def checked_entries(self):
        """The captions of the checked entries of the Settings menu, read off the screen."""
        menu, row_height = self.open_settings_menu()
        # Opened from the keyboard, the menu highlights its first entry, whose check mark would
        # take the highlight's colours: it is read once the highlight has moved on.
        shot = self.desktop.wait_for_screen(
            lambda shot: self.row_highlighted(shot, menu, row_height, 0), "the Settings menu drawn")
        checked = [row for row in range(1, len(POPUPS))
                   if self.row_checked(shot, menu, row_height, row)]
        self.desktop.key("Down")
        shot = self.desktop.wait_for_screen(
            lambda shot: self.row_highlighted(shot, menu, row_height, 1),
            "the highlight on the second entry")
        if self.row_checked(shot, menu, row_height, 0):
            checked.insert(0, 0)
        self.desktop.key("Escape")
        self.desktop.key("Escape")
        return [POPUPS[row] for row in checked]

    def test_each_entry_opens_its_popup_pinned_and_checked_and_closes_it_when_chosen_again(self):
        for caption in POPUPS:
            with self.subTest(entry=caption):
                popup = self.open_from_menu(caption)
                self.assertEqual(self.shown_popups(), [caption])
                self.assertEqual(self.checked_entries(), [caption])
                # Pinned: it stays open while the pointer is elsewhere and another window is
                # active.
                self.desktop.caught_up(popup)
                self.assertEqual(self.shown_popups(), [caption])

                self.choose_entry(caption)
                self.wait_closed(caption)
                self.assertEqual(self.checked_entries(), [])
                self.assertEqual(self.shown_popups(), [])

    def test_done_and_the_close_box_close_a_pinned_popup(self):
        def done(popup):
            self.click(*self.button(popup, "Done"))

        def close_box(popup):
            # The close box is the last button at the right end of openbox's title bar.
            x, y, width, _ = self.desktop.geometry(popup)
            _, right, top, _ = self.desktop.frame_extents(popup)
            self.click(x + width + right - 11, y - top // 2)

        for caption, close in [(POPUPS[1], done), (POPUPS[2], close_box)]:
            with self.subTest(entry=caption, way=close.__name__):
                popup = self.open_from_menu(caption)
                place = self.desktop.geometry(popup)
                close(popup)
                self.wait_closed(caption)
                self.assertTrue(self.desktop.running(), "closing the popup ended the program")
                self.assertEqual(self.checked_entries(), [])
                # Its entry shows it again, where it was.
                self.assertEqual(self.desktop.geometry(self.open_from_menu(caption)), place)
                self.assertEqual(self.checked_entries(), [caption])
                self.choose_entry(caption)
                self.wait_closed(caption)


if __name__ == "__main__":
    unittest.main()
