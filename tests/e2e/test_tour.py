"""End-to-end cases of the guided tour: the help window's Start, then the popups' Next and
Previous buttons through every circle."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
# What the widget suites share with these modules: the print scheduler, process groups.
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "helpers"))
from desktop import POPUPS, ProgramTestCase  # noqa: E402


class TourTest(ProgramTestCase):
    def setUp(self):
        super().setUp()
        self.wait_until_maximised()
        self.park()

    def assert_alone_and_pinned(self, caption):
        """The popup is shown and active, every other popup is closed, and it stays open when
        the pointer goes far away from it."""
        popup = self.wait_popup(caption)
        self.wait_active(caption)
        self.park()
        self.desktop.caught_up(popup)
        self.assertEqual(self.shown_popups(), [caption])
        return popup

    def start_tour(self):
        self.dismiss_help("Return")
        return self.assert_alone_and_pinned(POPUPS[0])

    def walk(self, popup, button, captions):
        for caption in captions:
            self.click(*self.button(popup, button))
            popup = self.assert_alone_and_pinned(caption)

    def test_next_walks_through_every_popup_and_wraps_to_the_first(self):
        popup = self.start_tour()
        self.walk(popup, "Next", POPUPS[1:] + POPUPS[:1])

    def test_previous_walks_back_and_wraps_to_the_last(self):
        popup = self.start_tour()
        self.walk(popup, "Previous", POPUPS[::-1])


if __name__ == "__main__":
    unittest.main()
