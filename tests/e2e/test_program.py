"""End-to-end cases: the real program in a real X server, driven through xdotool."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from desktop import POPUPS, ProgramTestCase  # noqa: E402


class ProgramTest(ProgramTestCase):
    def test_starts_maximised_with_the_photograph_centred(self):
        self.wait_until_maximised()
        # The photograph lies on white and its centre column is not white.
        x, y, w, h = self.desktop.geometry(self.main)
        self.assertEqual(w, self.desktop.size[0])
        self.desktop.wait_for(lambda: self.desktop.pixel(x + w // 2, y + h // 2) != (255, 255, 255),
                              "the photograph drawn")
        self.assertEqual(self.desktop.pixel(x + 5, y + h - 5), (255, 255, 255))

    def test_file_exit_ends_the_program_with_exit_code_zero(self):
        self.wait_until_settled()
        self.desktop.use_menu(self.main, "alt+f", "e")
        self.assertEqual(self.desktop.exit_code(), 0)

    def test_close_box_ends_the_program_with_exit_code_zero(self):
        self.wait_until_settled()
        # Alt+F4 makes openbox send the same close request as the title bar's close box.
        self.desktop.key("alt+F4")
        self.assertEqual(self.desktop.exit_code(), 0)

    def test_close_box_with_pinned_popups_and_a_list_being_edited_ends_the_program(self):
        self.wait_until_settled()
        self.dismiss_help("alt+F4")
        for caption in (POPUPS[1], POPUPS[3]):
            self.open_from_menu(caption)
        # The popup opens with the focus on its list; the text typed there in another case
        # than the item's becomes the list's choice when the focus leaves it.
        self.desktop.xdotool("type", "x4")
        # The real close box at the right end of the main window's title bar.
        x, y, width, _ = self.desktop.geometry(self.main)
        _, right, top, _ = self.desktop.frame_extents(self.main)
        self.click(x + width + right - 11, y - top // 2)
        self.assertEqual(self.desktop.exit_code(), 0)


if __name__ == "__main__":
    unittest.main()
