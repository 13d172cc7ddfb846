"""End-to-end cases: the popups and the help and support windows are helpers of the main
window, not programs of their own, so they stay out of taskbars and pagers, under openbox and
under icewm (which has a taskbar and a pager of its own); the main window stays in them. The
popups keep their place on top and their tool-window type; the support window opened from the
menu still gets the focus."""

import os
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
# What the widget suites share with these modules: the print scheduler, process groups.
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "helpers"))
from desktop import HELP, POPUPS, ProgramTestCase  # noqa: E402

SKIP = {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}
SUPPORT = "Technical Support"


class TaskbarCases:
    def atoms(self, window, name):
        out = subprocess.run(["xprop", "-id", str(window), name], env=self.desktop.env,
                             capture_output=True, text=True).stdout
        return set(re.findall(r"_NET_WM_[A-Z_]+", out.partition("=")[2]))

    def wait_states(self, window, wanted, what):
        """The window manager sets the states it keeps shortly after it maps the window."""
        def present():
            return wanted <= self.atoms(window, "_NET_WM_STATE")
        self.desktop.wait_for(present, what, timeout=5)

    def test_popups_skip_taskbar_and_pager_and_the_main_window_does_not(self):
        self.wait_until_settled()
        self.assertFalse(self.atoms(self.main, "_NET_WM_STATE") & SKIP,
                         "the main window stays in the taskbar")

        caption = POPUPS[1]
        popup = self.open_from_menu(caption)
        self.wait_states(popup, SKIP | {"_NET_WM_STATE_ABOVE"}, "the popup's states")
        self.assertIn("_NET_WM_WINDOW_TYPE_UTILITY", self.atoms(popup, "_NET_WM_WINDOW_TYPE"),
                      "the popup is still a tool window")
        self.shoot("taskbar-%s-popup" % self.WINDOW_MANAGER)

        # Hidden, a window loses its states; shown again, it has them again.
        self.desktop.key("Escape")
        self.wait_closed(caption)
        popup = self.open_from_menu(caption)
        self.wait_states(popup, SKIP | {"_NET_WM_STATE_ABOVE"}, "the reopened popup's states")


    def test_help_and_support_windows_skip_taskbar_and_pager_and_take_the_focus(self):
        self.wait_until_settled()
        help_window = self.desktop.wait_for_window(HELP)
        self.wait_states(help_window, SKIP, "the help window's states")

        self.desktop.use_menu(self.main, "alt+h", "t")
        support = self.desktop.wait_for_window(SUPPORT)
        self.wait_states(support, SKIP, "the support window's states")
        self.wait_active(SUPPORT)
        self.shoot("taskbar-%s-support" % self.WINDOW_MANAGER)

        # Closed and opened again, it skips them again and is active again.
        self.desktop.key("alt+F4")
        self.desktop.wait_for(lambda: self.desktop.find_window(SUPPORT) is None,
                              "the support window hidden")
        self.desktop.use_menu(self.main, "alt+h", "t")
        support = self.desktop.wait_for_window(SUPPORT)
        self.wait_states(support, SKIP, "the reopened support window's states")
        self.wait_active(SUPPORT)


class OpenboxTaskbarTest(TaskbarCases, ProgramTestCase):
    WINDOW_MANAGER = "openbox"


class IcewmTaskbarTest(TaskbarCases, ProgramTestCase):
    WINDOW_MANAGER = "icewm"


if __name__ == "__main__":
    unittest.main()
