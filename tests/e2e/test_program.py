"""End-to-end cases: the real program in a real X server, driven through xdotool."""

import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
# What the widget suites share with these modules: the print scheduler, process groups.
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "helpers"))
import retries  # noqa: E402
from desktop import (HELP, MAIN, POPUPS, PROGRAM, TOOLS, Desktop,  # noqa: E402
                     ProgramTestCase, missing_tools)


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


class OneCloseRequestTest(unittest.TestCase):
    """The window manager's close request reaches the program once and ends it, also when it
    comes as the help window opens, when the program and the window manager are busiest."""

    STARTS = 10

    def test_one_request_right_after_the_help_window_opens_ends_the_program(self):
        retries.unavailable(self, "a desktop with openbox", missing_tools(TOOLS + ("openbox",)))
        for start in range(self.STARTS):
            with self.subTest(start=start):
                desktop = Desktop(PROGRAM)
                self.addCleanup(desktop.close)
                desktop.start()
                main = desktop.wait_for_window(MAIN)
                desktop.wait_for(lambda: desktop.geometry(main)[2] == desktop.size[0],
                                 "the main window maximised")
                desktop.wait_for_window(HELP)
                self.assertEqual(desktop.end_program(), 0, desktop.output())
                desktop.close()


if __name__ == "__main__":
    unittest.main()


class NoDisplayTest(unittest.TestCase):
    """Started where there is no display at all, the program says so itself and ends."""

    def run_program(self, **env):
        base = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": "/nonexistent"}
        return subprocess.run([PROGRAM], env=dict(base, **env), capture_output=True, text=True,
                              timeout=30)

    def test_one_line_of_its_own_and_exit_status_one(self):
        for env in ({}, {"QT_QPA_PLATFORM": "xcb"}):
            with self.subTest(env=env):
                result = self.run_program(**env)
                self.assertEqual(result.returncode, 1, result.stderr)
                lines = result.stderr.splitlines()
                self.assertEqual(len(lines), 1, result.stderr)
                self.assertIn("DISPLAY", lines[0])
                self.assertIn("WAYLAND_DISPLAY", lines[0])
                self.assertNotIn("reinstall", lines[0])
                self.assertEqual(result.stdout, "")

