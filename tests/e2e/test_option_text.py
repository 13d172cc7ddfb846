"""Text typed into an option's list, heard over the desktop's accessibility bus as a screen
reader hears it: only text that names a choice moves the jumper drawing, and once the focus
leaves the list it shows the drawing's choice again. Escape with the list's drop-down open
closes the drop-down, and only the next Escape the popup."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
# What the widget suites share with these modules: the print scheduler, process groups.
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "helpers"))
import a11y  # noqa: E402
import retries  # noqa: E402
from desktop import HELP, MAIN, POPUPS, PROGRAM, SANITIZER_MARKERS, Desktop  # noqa: E402

COM = "Communication Protocol"
SHUNT_485 = "shunt on left pair, RS-485"
SHUNT_422 = "shunt on right pair, RS-422"

DESKTOP = None
BUS = None


def setUpModule():
    global DESKTOP, BUS
    DESKTOP, BUS = a11y.start_bus(Desktop(PROGRAM))


def tearDownModule():
    a11y.stop_bus(DESKTOP, BUS)


class OptionTextTest(retries.CountedTestCase):
    def setUp(self):
        self.desktop = DESKTOP
        self.desktop.start("DBUS_SESSION_BUS_ADDRESS=" + BUS.address,
                           "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1")
        self.app = a11y.application("Settings", pid=self.desktop.app.pid)
        self.listener = a11y.Listener(self.desktop.app.pid)
        self.addCleanup(self.listener.close)
        self.desktop.wait_for_window(MAIN)
        self.desktop.wait_for_window(HELP)
        self.dismiss_help()

    def tearDown(self):
        # Closed by the window manager's close request, without a key, as the accessibility
        # module does: the toolkit's bridge keeps a copy of a key event past the program's end.
        code = self.desktop.end_program(keys_answered=True)
        output = self.desktop.output()
        self.assertEqual([m for m in SANITIZER_MARKERS if m in output], [],
                         "sanitizer report in the program's output:\n" + output)
        self.assertEqual(code, 0, "exit code; the program's output:\n" + output)

    def press(self, *keys):
        self.listener.clear()
        self.desktop.key(*keys)

    def wait_focus(self, role, name, what=None):
        def arrived():
            focused = self.listener.last_focus()
            if focused is None or a11y.safe(focused.getRoleName, "") != role:
                return None
            return focused if a11y.safe(lambda: focused.name, "") == name else None
        return self.listener.wait_for(arrived, what or "focus on %s %r" % (role, name))

    def dismiss_help(self):
        """Enter on the help window starts the tour, Escape closes its first popup."""
        self.desktop.activate(self.desktop.find_window(HELP))
        self.press("Return")
        self.wait_focus("combo box", POPUPS[0], "the tour's first popup")
        self.press("Escape")
        self.wait_focus("push button", POPUPS[0], "the first circle after Escape")
        self.desktop.wait_for_no_window(POPUPS[0])
        self.listener.settle()

    def open_com(self):
        """Alt+S, P: the popup opens with the focus on its list. The main window is made
        active first, and the program has read that it is: an activation that comes after the
        menu opened would close it."""
        main = self.desktop.find_window(MAIN)
        self.desktop.activate(main)
        self.listener.wait_active_window(self.app, "frame", MAIN)
        self.desktop.caught_up(main)
        self.press("alt+s")
        self.wait_focus("menu item", POPUPS[0], "the Settings menu")
        self.press("p")
        return self.wait_focus("combo box", COM, "the list of %s" % COM)

    @staticmethod
    def text_of(box):
        for child in a11y.children(box):
            if child.getRoleName() == "text":
                text = child.queryText()
                return text.getText(0, text.characterCount)
        return None

    def jumper(self, box):
        for child in a11y.children(box.parent):
            if child.name == COM + " jumper":
                return child
        self.fail("no drawing beside the list")

    def wait_text(self, box, expected, what):
        self.listener.wait_for(lambda: self.text_of(box) == expected,
                               "%s: the list saying %r, not %r"
                               % (what, expected, self.text_of(box)))

    def test_text_naming_no_choice_moves_nothing_and_gives_way_to_the_drawing(self):
        box = self.open_com()
        jumper = self.jumper(box)
        self.wait_text(box, "RS-485", "opened")
        self.assertEqual(jumper.description, SHUNT_485)

        self.press("ctrl+a")
        self.press("z", "z", "z")
        self.wait_text(box, "zzz", "typed")
        self.listener.settle(quiet=0.3)
        self.assertEqual(jumper.description, SHUNT_485, "text naming no choice moved the shunt")
        self.press("Tab")
        self.wait_focus("push button", COM + " jumper")
        self.wait_text(box, "RS-485", "the focus left the list")
        self.assertEqual(jumper.description, SHUNT_485)

        # A choice completed from its first letters: the drawing shows what the list shows.
        self.press("shift+Tab")
        self.wait_focus("combo box", COM)
        self.press("ctrl+a")
        self.press("R", "S", "minus", "4", "2")
        self.wait_text(box, "RS-422", "completed")
        self.listener.wait_for(lambda: jumper.description == SHUNT_422,
                               "the shunt on the completed choice")
        self.press("BackSpace", "BackSpace")
        self.wait_text(box, "RS-4", "the completion and a character taken back")
        self.listener.settle(quiet=0.3)
        self.assertEqual(jumper.description, SHUNT_422, "a partial name moved the shunt")
        self.press("Return")
        self.wait_text(box, "RS-422", "Enter")
        self.assertEqual(jumper.description, SHUNT_422)

    def test_escape_closes_the_open_drop_down_first_then_the_popup(self):
        box = self.open_com()
        before = self.desktop.visible_top_windows()
        self.press("alt+Down")
        self.desktop.wait_for(lambda: self.desktop.visible_top_windows() - before,
                              "the drop-down list shown", 5)
        self.press("Escape")
        self.desktop.wait_for(lambda: not (self.desktop.visible_top_windows() - before),
                              "the drop-down list closed", 5)
        self.listener.settle(quiet=0.3)
        self.assertIsNotNone(self.desktop.find_window(COM), "Escape closed the popup too")
        self.assertEqual(self.text_of(box), "RS-485")

        self.press("Escape")
        self.desktop.wait_for_no_window(COM)
        self.wait_focus("push button", COM, "the circle after the second Escape")


if __name__ == "__main__":
    unittest.main()
