"""The program as a blind user meets it: keyboard alone, heard through the desktop's real
accessibility bus (AT-SPI) with pyatspi, the library the screen reader uses. After each step
the focused object's role, name and value or description are checked, and the events a screen
reader hears (focus, state and property changes)."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
# What the widget suites share with these modules: the print scheduler, process groups.
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "helpers"))
import a11y  # noqa: E402
import retries  # noqa: E402
import window_requests  # noqa: E402
from desktop import (HELP, MAIN, POPUPS, PROGRAM, SANITIZER_MARKERS,  # noqa: E402
                     Desktop)

# Per popup, in menu order: its two choices, the drawing's role and its shunt's description for
# each choice.
OPTIONS = {
    "Output Termination": (("Terminate on", "Terminate off"), "check box",
                           ("shunt on, Terminate on", "shunt off, Terminate off")),
    "Communication Protocol": (("RS-485", "RS-422"), "push button",
                               ("shunt on left pair, RS-485", "shunt on right pair, RS-422")),
    "Input Termination": (("Terminate on", "Terminate off"), "check box",
                          ("shunt on, Terminate on", "shunt off, Terminate off")),
    "Clock Speed": (("X1", "X4"), "push button",
                    ("shunt on right pair, X1", "shunt on left pair, X4")),
}
# What each option does, as its popup's memo shows it.
DESCRIPTIONS = {
    "Output Termination": "Set this jumper to select output port termination.",
    "Communication Protocol":
        "This NX-SER board allows you to select whether the card will use the RS-485 or RS-422 "
        "protocol. RS-422 is limited to a two node connection.  RS-485 allows multiple nodes, "
        "and is a two-wire connection, making it very flexible.",
    "Input Termination": "Set this jumper to select input port termination.",
    "Clock Speed":
        "A crystal oscillator is located on the card. This oscillator permits selection of "
        "common baud rates up to 115,200 (1X UART clock). 460,800 (4X UART clock) can be "
        "achieved by moving this jumper from the X1 position to the X4 position.",
}
# Roles a screen reader cannot say anything useful about.
GENERIC_ROLES = ("filler", "unknown", "invalid")
SUPPORT = "Technical Support"
# What the toolkit's accessibility bridge writes when it meets an object it cannot answer for.
BRIDGE_WARNING = "qt.accessibility.atspi"

DESKTOP = None
BUS = None


def setUpModule():
    global DESKTOP, BUS
    DESKTOP, BUS = a11y.start_bus(Desktop(PROGRAM))


def tearDownModule():
    a11y.stop_bus(DESKTOP, BUS)


class AccessibilityTest(retries.CountedTestCase):
    def setUp(self):
        self.desktop = DESKTOP
        self.desktop.start("DBUS_SESSION_BUS_ADDRESS=" + BUS.address,
                           "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1")
        self.app = a11y.application("Settings", pid=self.desktop.app.pid)
        self.listener = a11y.Listener(self.desktop.app.pid)
        self.addCleanup(self.listener.close)
        self.main = self.desktop.wait_for_window(MAIN)
        self.desktop.wait_for_window(HELP)

    def tearDown(self):
        # With the bridge on, Qt's accessibility layer holds back each key event and keeps a
        # copy of it until the registry answers whether a screen reader took the key, or the
        # answer's 100 ms timeout runs out; only that answer, handled by the event loop, frees
        # the copy, and nothing frees the copies still waiting when the program ends (an
        # 88-byte QKeyEvent in the sanitizer build's leak report). Alt+F4 left the releases of
        # F4 and Alt waiting so, and so can any key the program reads just before a close
        # request on a loaded machine. So the program is closed without a key, by the window
        # manager's close request, and only after it has read every key sent so far (it has
        # answered a ping sent after them) and has had the time for their answers (a second
        # ping a while later). A screen reader that a case started is stopped first: while it
        # listens, the registry's answers wait for it.
        self.clean_up_now()
        code = self.desktop.end_program(keys_answered=True)
        output = self.desktop.output()
        reports = [marker for marker in SANITIZER_MARKERS if marker in output]
        self.assertEqual(reports, [], "sanitizer report in the program's output:\n" + output)
        # The toolkit's bridge warns when it is asked about objects it cannot answer for: the
        # program handed it objects that no longer exist or are not there to be seen.
        warnings = [line for line in output.splitlines() if BRIDGE_WARNING in line]
        self.assertEqual(warnings, [], "%d warnings of the accessibility bridge, the first: %s"
                         % (len(warnings), warnings[:5]))
        self.assertEqual(code, 0, "exit code; the program's output:\n" + output)

    # What the screen reader hears

    def press(self, *keys):
        self.listener.clear()
        self.desktop.key(*keys)

    def press_to_close(self, window, key="Return"):
        """Presses a key that closes a window the program then destroys (a file dialog, a
        message box), and releases it only once the window is gone. With a screen reader
        listening, the toolkit's bridge holds each key event back until the registry answers,
        and the release would otherwise be held for a widget of the closing window: the bridge
        drops a held event whose widget no longer exists without freeing its copy (the 88-byte
        QKeyEvent that the sanitizer build reports as a leak). A user's release after the
        window has gone reaches the main window, whose widgets live on."""
        self.listener.clear()
        self.desktop.xdotool("keydown", "--clearmodifiers", key)
        try:
            self.desktop.wait_for(lambda: not window_requests.shown(self.desktop.display, window),
                                  "window %s closed" % window, timeout=60)
        finally:
            self.desktop.xdotool("keyup", key)

    def wait_focus(self, role, name, what=None, timeout=15):
        """Waits for the focus event of an object with this role and name, and returns it."""
        def arrived():
            focused = self.listener.last_focus()
            if focused is None or a11y.safe(focused.getRoleName, "") != role:
                return None
            return focused if a11y.safe(lambda: focused.name, "") == name else None
        focused = self.listener.wait_for(arrived, what or "focus on %s %r" % (role, name),
                                         timeout)
        states = focused.getState()
        self.assertTrue(states.contains(self.listener.pyatspi.STATE_FOCUSED),
                        "%s %r heard as focused but is not" % (role, name))
        return focused

    def wait_event(self, kind, source, what):
        def heard():
            return any(event.type.startswith(kind) and event.source == source
                       for event in self.listener.events)
        self.listener.wait_for(heard, what)

    def wait_window(self, role, name):
        return self.listener.wait_active_window(self.app, role, name)

    @staticmethod
    def list_value(box):
        """The choice an editable list shows: the text of its text field, as Orca reads it."""
        for child in a11y.children(box):
            if child.getRoleName() == "text":
                text = child.queryText()
                return text.getText(0, text.characterCount)
        return None

    def jumper_of(self, box):
        panel = box.parent
        for child in a11y.children(panel):
            if child.name.endswith(" jumper"):
                return child
        self.fail("no drawing beside the list %r" % box.name)

    def check_names_and_roles(self, window):
        """No object that the user can reach has an empty name or a generic role; the only
        windows are top-level ones. A container may be a plain filler, as a window's client
        area is, if it holds something."""
        pyatspi = self.listener.pyatspi
        for node in a11y.walk(window):
            states = a11y.safe(node.getState, None)
            if states is None or not states.contains(pyatspi.STATE_SHOWING):
                continue
            role = node.getRoleName()
            if node is not window:
                self.assertNotIn(role, ("frame", "dialog", "window"),
                                 "%r inside %r passes for a window" % (node.name, window.name))
            if states.contains(pyatspi.STATE_FOCUSABLE):
                self.assertNotEqual(node.name, "", "focusable %s without a name in %r"
                                    % (role, window.name))
            # A text's scroll area parts are the text's own, not reachable objects.
            if a11y.safe(lambda: node.parent.getRoleName(), "") in ("text", "filler"):
                continue
            if role in GENERIC_ROLES:
                self.assertNotEqual(window.getRoleName(), role, "%r is no window" % window.name)
                self.assertFalse(states.contains(pyatspi.STATE_FOCUSABLE),
                                 "focusable %s %r" % (role, node.name))
                self.assertTrue(node.childCount > 0 or node.name,
                                "unnamed %s with nothing in it in %r" % (role, window.name))

    # The walk

    def start_from_help(self):
        help_window = self.wait_window("dialog", HELP)
        self.desktop.activate(self.desktop.find_window(HELP))
        self.check_names_and_roles(help_window)
        self.press("Return")
        return self.wait_focus("combo box", POPUPS[0], "the list of the first popup")

    def walk_popup(self, caption, box):
        """Every choice of the list, then Space on the drawing, twice."""
        choices, jumper_role, shunts = OPTIONS[caption]
        window = self.wait_window("frame", caption)
        self.check_names_and_roles(window)
        panel = box.parent
        self.assertEqual((panel.getRoleName(), panel.name), ("panel", caption))
        self.assertEqual(self.list_value(box), choices[0], "entering selects the drawn choice")
        self.assertEqual(box.description, DESCRIPTIONS[caption])
        jumper = self.jumper_of(box)
        self.assertEqual(jumper.description, shunts[0])

        self.press("Down")
        self.listener.wait_for(lambda: self.list_value(box) == choices[1],
                               "%r chosen with Down" % choices[1])
        self.wait_event("object:property-change:accessible-description", jumper,
                        "the drawing's new shunt announced")
        self.assertEqual(jumper.description, shunts[1])
        self.press("Up")
        self.listener.wait_for(lambda: self.list_value(box) == choices[0],
                               "%r chosen with Up" % choices[0])
        self.assertEqual(jumper.description, shunts[0])

        self.press("Tab")
        focused = self.wait_focus(jumper_role, caption + " jumper")
        self.assertEqual(focused.description, shunts[0])
        action = focused.queryAction()
        self.assertIn(action.getName(0).lower(), ("toggle", "press"))
        for step in (1, 0):
            self.press("space")
            self.wait_event("object:property-change:accessible-description", jumper,
                            "Space on the drawing announced")
            self.assertEqual(jumper.description, shunts[step])
            self.assertEqual(self.list_value(box), choices[step], "the list follows")
            if jumper_role == "check box":
                self.wait_event("object:state-changed:checked", jumper, "checked state heard")
                self.assertEqual(jumper.getState().contains(self.listener.pyatspi.STATE_CHECKED),
                                 step == 0)
        self.press("Tab")
        self.wait_focus("push button", "Previous")
        self.press("Tab")
        self.wait_focus("push button", "Next")

    def test_keyboard_walk_through_help_popups_and_circles(self):
        box = self.start_from_help()
        for index, caption in enumerate(POPUPS):
            self.walk_popup(caption, box)
            if index + 1 < len(POPUPS):
                self.press("space")
                box = self.wait_focus("combo box", POPUPS[index + 1], "the list after Next")
        # From the last popup back with Previous: the list shows the drawing's choice.
        self.press("shift+Tab")
        self.wait_focus("push button", "Previous")
        self.press("space")
        box = self.wait_focus("combo box", POPUPS[2], "the list after Previous")
        self.assertEqual(self.list_value(box), OPTIONS[POPUPS[2]][0][0])

        # Escape closes the popup; the focus comes back to its circle, which says it is closed.
        self.press("Escape")
        circle = self.wait_focus("push button", POPUPS[2], "the circle after Escape")
        self.desktop.wait_for_no_window(POPUPS[2])
        self.assertEqual(circle.description, OPTIONS[POPUPS[2]][0][0],
                         "the circle is described by its option's choice")
        self.assertTrue(circle.getState().contains(self.listener.pyatspi.STATE_EXPANDABLE))
        self.assertFalse(circle.getState().contains(self.listener.pyatspi.STATE_EXPANDED))
        main = self.wait_window("frame", MAIN)
        self.check_names_and_roles(main)
        photo = circle.parent
        self.assertEqual((photo.getRoleName(), photo.name),
                         ("image", "Photograph of the NX-SER-1 card"))

        # The circles in menu order with Tab and the arrows; Enter pins a circle's popup.
        self.press("Tab")
        self.wait_focus("push button", POPUPS[3])
        self.press("Right")
        self.wait_focus("push button", POPUPS[0], "the arrows wrap around")
        self.press("Left")
        self.wait_focus("push button", POPUPS[3])
        self.press("Up")
        self.wait_focus("push button", POPUPS[2])
        self.press("Up")
        circle = self.wait_focus("push button", POPUPS[1])
        self.press("Return")
        box = self.wait_focus("combo box", POPUPS[1], "the list after Enter on its circle")
        self.assertEqual(circle.description, OPTIONS[POPUPS[1]][0][0])
        self.assertTrue(circle.getState().contains(self.listener.pyatspi.STATE_EXPANDED))
        for key, name in (("Tab", POPUPS[1] + " jumper"), ("Tab", "Previous"),
                          ("Tab", "Next"), ("Tab", "Done")):
            self.press(key)
            self.wait_focus("check box" if "Termination" in name else "push button", name)
        self.press("space")
        self.wait_focus("push button", POPUPS[1], "the circle after Done")
        self.desktop.wait_for_no_window(POPUPS[1])

    def test_circles_tell_their_choices_from_the_start(self):
        """Right after the start, before any popup has been opened, each circle on the
        photograph is described by its option's present choice."""
        self.assertEqual(a11y.circle_descriptions(self.app),
                         {caption: OPTIONS[caption][0][0] for caption in POPUPS})

    def test_menus_and_support_window_by_keyboard(self):
        self.dismiss_help()
        pyatspi = self.listener.pyatspi
        self.open_menu("alt+s", POPUPS[0])
        self.press("Down")
        self.wait_focus("menu item", POPUPS[1])
        self.press("Return")
        self.wait_focus("combo box", POPUPS[1], "the list of the popup chosen in the menu")
        self.press("Escape")
        self.wait_focus("push button", POPUPS[1], "the circle after Escape")

        # The first entry to use takes the focus; the card list's entry is passed over.
        self.open_menu("alt+f", "Print Jumper Sheet...")
        first = self.menu_entry("File", "Display NX-SER-1 Cards Installed")
        self.assertIsNotNone(first, "the card list's entry is in the File menu")
        self.assertFalse(first.getState().contains(pyatspi.STATE_ENABLED),
                         "the card list is not there to be used: unavailable")
        self.press("Escape")

        self.open_menu("alt+h", "How to use this program")
        self.press("o")
        help_window = self.wait_window("dialog", HELP)
        self.wait_focus("push button", "Start")
        self.check_names_and_roles(help_window)
        self.press("Escape")
        self.wait_focus("combo box", POPUPS[0], "Escape on the help window starts the tour")
        self.press("Escape")
        self.wait_focus("push button", POPUPS[0], "the circle after Escape")

        # Last: a menu opened right after the support window closes is at times closed again
        # by the window manager on a loaded machine.
        self.open_menu("alt+h", "How to use this program")
        self.press("t")
        support = self.wait_window("dialog", SUPPORT)
        self.assertIn("Pacific Time", support.description,
                      "the support text is read as the window opens")
        self.wait_focus("push button", "Close")
        self.check_names_and_roles(support)
        # The support text has a caret that Down moves on, line by line.
        self.press("Tab")
        memo = self.wait_focus("text", "Support details")
        text = memo.queryText()
        start = text.caretOffset
        self.press("Down")
        self.wait_event("object:text-caret-moved", memo, "the caret moved by Down")
        self.assertGreater(text.caretOffset, start)
        self.press("Escape")
        self.desktop.wait_for_no_window(SUPPORT)

    def open_menu(self, key, first_entry):
        """Opens a menu of the menu bar and waits for the focus on its first entry. The main
        window is made active first, and the program has read that it is: a window that the
        window manager made active after the menu opened would close it (the menu's keyboard
        grab activates its window, and an activation that comes after it closes the menu)."""
        self.desktop.activate(self.desktop.find_window(MAIN))
        self.wait_window("frame", MAIN)
        self.desktop.caught_up(self.desktop.find_window(MAIN))
        self.press(key)
        try:
            return self.wait_focus("menu item", first_entry, timeout=5)
        except AssertionError as failure:
            raise AssertionError("%s; the menu %s did not open or closed again; events heard: %s"
                                 % (failure, key, self.listener.events[-20:])) from None

    def dismiss_help(self):
        self.wait_window("dialog", HELP)
        self.desktop.activate(self.desktop.find_window(HELP))
        self.press("Return")
        self.wait_focus("combo box", POPUPS[0])
        self.press("Escape")
        self.wait_focus("push button", POPUPS[0], "the first circle after the tour's popup")
        # The window manager's activation of the main window comes a moment later; a menu
        # opened before it would close again.
        self.wait_window("frame", MAIN)
        self.listener.settle()

    def test_orca_speaks_options_choices_and_drawings(self):
        orca = a11y.Orca(BUS)
        self.addCleanup(orca.stop)
        orca.start()
        heard = [0]

        def hear(*utterances):
            """Waits until Orca has said each utterance, in this order, since the last one."""
            for utterance in utterances:
                utterance = " ".join(utterance.split())

                def said():
                    spoken = orca.spoken()
                    for index in range(heard[0], len(spoken)):
                        if utterance in spoken[index]:
                            return index + 1
                    return None
                # Orca falls behind on a loaded machine; it gets there in the end.
                heard[0] = self.listener.wait_for(
                    said, "Orca saying %r; it said: %s" % (utterance, orca.spoken()[-12:]),
                    timeout=40)

        def key(name, *utterances):
            self.desktop.key(name)
            hear(*utterances)

        def read_line_by_line(name):
            """Tab into a read-only text; Down reads it on, line by line (an empty line is
            read as "blank")."""
            key("Tab", name + " read only text")
            text = self.wait_focus("text", name).queryText()
            whole = " ".join(text.getText(0, -1).split())
            self.assertTrue(whole, "%r has no text" % name)
            lines = []
            for _ in range(8):
                self.desktop.key("Down")
                hear(" ")
                line = orca.spoken()[heard[0] - 1].rstrip(". ")
                if line and line != "blank":
                    self.assertIn(line, whole, "Down in %r read something else" % name)
                    lines.append(line)
                if len(lines) == 2:
                    break
            self.assertEqual(len(lines), 2, "Orca read no two lines of %r: %s"
                             % (name, orca.spoken()[-10:]))

        self.wait_window("dialog", HELP)
        self.desktop.activate(self.desktop.find_window(HELP))
        read_line_by_line("Instructions")
        key("shift+Tab", "Start push button")
        key("Return", POPUPS[0] + " frame", POPUPS[0] + " editable combo box")
        for index, caption in enumerate(POPUPS):
            choices, role, shunts = OPTIONS[caption]
            # The option's description, whole, as its list gets the focus.
            hear(choices[0], DESCRIPTIONS[caption])
            key("Down", choices[1])
            key("Up", choices[0])
            key("Tab", "%s jumper %s" % (caption, role), shunts[0])
            # Every move of the shunt is heard where it now is; a two-pin one as checked too.
            key("space", *(["not checked"] if role == "check box" else []) + [shunts[1]])
            key("space", shunts[0])
            # Back to the list and on again: the list's text is not selected on the way.
            key("shift+Tab", caption + " editable combo box", choices[0])
            key("Tab", "%s jumper %s" % (caption, role))
            key("Tab", "Previous push button")
            key("Tab", "Next push button")
            if index + 1 < len(POPUPS):
                key("space", POPUPS[index + 1] + " frame",
                    POPUPS[index + 1] + " editable combo box")
        # The circle says its option's choice, and that its popup is closed only once.
        key("Escape", MAIN + " frame", POPUPS[-1] + " collapsed push button",
            OPTIONS[POPUPS[-1]][0][0])
        spoken = orca.spoken()
        noise = [line for line in spoken
                 if line.rstrip(".") in ("selected", "popup closed", "popup open")
                 or "unselected" in line]
        self.assertEqual(noise, [], "Orca said: %s" % spoken)

    def test_orca_speaks_the_outcome_of_a_save(self):
        def quiet(orca, seconds=1.0):
            """Waits until Orca has written nothing to its log for a while."""
            last = [None, 0.0]

            def settled():
                size = len(orca.debug_text())
                now = time.monotonic()
                if size != last[0]:
                    last[:] = [size, now]
                return now - last[1] >= seconds
            self.listener.wait_for(settled, "Orca done with what it heard", timeout=60)

        if a11y.Orca.others_running():
            retries.unavailable(self, "a screen reader of its own",
                                ["no other Orca of this user running (Orca refuses a second)"])
        orca = a11y.Orca(BUS)
        self.addCleanup(orca.stop)
        orca.start()
        self.dismiss_help()

        def save_as(path, *utterances):
            count = len(orca.spoken())
            self.desktop.key("ctrl+shift+s")
            dialog = self.desktop.wait_for_window("Save Jumper Sheet as PDF", timeout=20)
            self.desktop.activate(dialog)
            self.desktop.key("ctrl+a")
            self.desktop.xdotool("type", "--delay", "20", path)
            # Orca hears every typed character; on a busy machine it falls behind, and events
            # that reach it during such a flood it drops, a notification's among them.
            quiet(orca)
            self.press_to_close(dialog)
            for utterance in utterances:
                self.listener.wait_for(
                    lambda: any(utterance in line for line in orca.spoken()[count:]),
                    "Orca saying %r; it said: %s" % (utterance, orca.spoken()[-12:]),
                    timeout=60)

        sheet = os.path.join(self.desktop.workdir, "spoken.pdf")
        save_as(sheet, 'Jumper sheet saved as "%s".' % sheet)
        self.assertTrue(os.path.exists(sheet))
        # A failure is said in its message box, then in the status line once it is closed.
        missing = os.path.join(self.desktop.workdir, "missing", "sheet.pdf")
        save_as(missing, "alert Save Jumper Sheet as PDF",
                'The jumper sheet could not be saved as "%s".' % missing)
        count = len(orca.spoken())
        self.press_to_close(self.desktop.find_window("Save Jumper Sheet as PDF"))
        self.listener.wait_for(
            lambda: any("The jumper sheet was not saved." in line
                        for line in orca.spoken()[count:]),
            "Orca saying the save failed; it said: %s" % orca.spoken()[-12:], timeout=60)

    def menu_entry(self, menu, entry):
        for node in a11y.walk(self.app):
            if node.getRoleName() == "menu item" and node.name == entry:
                if a11y.safe(lambda: node.parent.parent.name, "") == menu:
                    return node
        return None


if __name__ == "__main__":
    unittest.main()
