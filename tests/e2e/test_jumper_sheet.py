"""End-to-end cases of the jumper sheet: settings chosen in two popups, then the sheet saved as
PDF through the File menu and the file dialog, and printed through the print dialog to a CUPS
queue; both documents are read back."""

import os
import re
import subprocess
import sys
import unittest
from unittest import mock

sys.path.insert(0, os.path.dirname(__file__))
# What the widget suites share with these modules: the print scheduler, process groups.
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "helpers"))
import cups  # noqa: E402
import retries  # noqa: E402
from desktop import ProgramTestCase  # noqa: E402

TITLE = "NX-SER-1 Series Settings Program"
# The options in the order of the Settings menu, with what the sheet says after the cases have
# chosen the second item in the protocol's and the clock's lists.
OPTIONS = ["Output Termination", "Communication Protocol", "Input Termination", "Clock Speed"]
CHOSEN = ["Terminate on", "RS-422", "Terminate on", "X4"]
SAVE_DIALOG = "Save Jumper Sheet as PDF"
PRINT_DIALOG = "Print Jumper Sheet"


def sheet_text(pdf):
    return subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True,
                          check=True).stdout


class SheetTestCase(ProgramTestCase):
    def setUp(self):
        super().setUp()
        self.wait_until_maximised()
        self.dismiss_help("alt+F4")
        self.park()

    def choose_second_item(self, caption):
        """Opens a popup from the Settings menu, chooses its list's second item by keyboard
        and closes the popup with its Done button."""
        # The popup opens with the focus on its list.
        popup = self.open_from_menu(caption)
        before = self.desktop.visible_top_windows()
        self.desktop.key("alt+Down")
        self.desktop.wait_for(lambda: self.desktop.visible_top_windows() - before,
                              "the drop-down list shown", 5)
        self.desktop.key("Down", "Return")
        self.desktop.wait_for(lambda: not (self.desktop.visible_top_windows() - before),
                              "the drop-down list closed", 5)
        self.click(*self.button(popup, "Done"))
        self.wait_closed(caption)
        self.park()

    def choose_settings(self):
        self.choose_second_item("Communication Protocol")
        self.choose_second_item("Clock Speed")

    def check_sheet_title(self, pdf):
        self.assertIn(TITLE, sheet_text(pdf))

    def check_sheet(self, pdf):
        text = sheet_text(pdf)
        self.assertIn(TITLE, text)
        for title in OPTIONS:
            self.assertIn(title, text)
        settings = re.findall(r"Setting: (.*\S)", text)
        self.assertEqual(settings, CHOSEN, text)


class SaveSheetTest(SheetTestCase):
    def dialog_windows(self):
        """The save dialog and any question it asks: both carry the dialog's title."""
        return self.desktop.xdotool("search", "--onlyvisible", "--name",
                                    "^%s$" % re.escape(SAVE_DIALOG)).split()

    def save_as(self, name):
        """Opens the save dialog with Ctrl+Shift+S and types a name, then Return."""
        self.desktop.activate(self.main)
        self.desktop.key("ctrl+shift+s")
        dialog = self.desktop.wait_for_window(SAVE_DIALOG, timeout=20)
        self.desktop.activate(dialog)
        self.desktop.key("ctrl+a")
        self.desktop.xdotool("type", "--delay", "20", os.path.join(self.desktop.workdir, name))
        self.desktop.key("Return")

    def files(self):
        return sorted(name for name in os.listdir(self.desktop.workdir)
                      if name.startswith(("notes", "trail")))

    def test_a_typed_name_gets_one_ending_and_replacing_that_file_is_asked(self):
        notes = os.path.join(self.desktop.workdir, "notes.txt.pdf")
        with open(notes, "wb") as out:
            out.write(b"the user's notes")
        # "notes.txt" is saved as "notes.txt.pdf", which exists: the dialog asks first.
        self.save_as("notes.txt")
        self.desktop.wait_for(lambda: len(self.dialog_windows()) == 2,
                              "the question about replacing notes.txt.pdf", 10)
        self.shoot("replace_question")
        # No (Escape) keeps the file and returns to the dialog, which is then cancelled.
        self.desktop.key("Escape")
        self.desktop.wait_for(lambda: len(self.dialog_windows()) == 1, "the question answered", 10)
        self.desktop.key("Escape")
        self.desktop.wait_for_no_window(SAVE_DIALOG, timeout=10)
        with open(notes, "rb") as kept:
            self.assertEqual(kept.read(), b"the user's notes")
        self.assertEqual(self.files(), ["notes.txt.pdf"])

        # A name ending in a dot gets the ending once.
        self.save_as("trail.")
        self.desktop.wait_for_no_window(SAVE_DIALOG, timeout=20)
        trail = os.path.join(self.desktop.workdir, "trail.pdf")
        self.desktop.wait_for(lambda: os.path.exists(trail), "trail.pdf saved", 30)
        self.assertEqual(self.files(), ["notes.txt.pdf", "trail.pdf"])
        self.check_sheet_title(trail)
        self.shoot("saved_status_line")

    def test_the_sheet_saved_through_the_file_menu_holds_the_chosen_settings(self):
        self.choose_settings()
        target = os.path.join(self.desktop.workdir, "my sheet")
        before = self.desktop.visible_top_windows()
        self.desktop.use_menu(self.main, "alt+f")
        self.desktop.wait_for(lambda: self.desktop.visible_top_windows() - before,
                              "the File menu open", 5)
        self.shoot("file_menu")
        self.desktop.key("s")
        dialog = self.desktop.wait_for_window(SAVE_DIALOG, timeout=20)
        self.desktop.activate(dialog)
        self.shoot("save_dialog")
        # The file name field has the focus; the name typed lacks ".pdf", which is added.
        self.desktop.key("ctrl+a")
        self.desktop.xdotool("type", "--delay", "20", target)
        self.desktop.key("Return")
        self.desktop.wait_for_no_window(SAVE_DIALOG, timeout=20)
        pdf = target + ".pdf"
        self.desktop.wait_for(lambda: os.path.exists(pdf), "the document saved", 30)
        self.check_sheet(pdf)
        self.assertEqual([name for name in os.listdir(self.desktop.workdir)
                          if name.startswith("my sheet")], ["my sheet.pdf"])


class PrintSheetTest(SheetTestCase):
    def setUp(self):
        reason = cups.missing_requirement()
        retries.unavailable(self, "printing to a private scheduler", [reason] if reason else [])
        self.cups = cups.PrivateCups()
        self.addCleanup(self.cups.close)
        # The program finds the private queue, and nothing else, through CUPS_SERVER.
        with mock.patch.dict(os.environ, {"CUPS_SERVER": self.cups.socket}):
            super().setUp()

    def test_the_sheet_printed_to_a_cups_queue_holds_the_chosen_settings(self):
        self.choose_settings()
        self.desktop.use_menu(self.main, "alt+f", "p")
        dialog = self.desktop.wait_for_window(PRINT_DIALOG, timeout=30)
        self.desktop.activate(dialog)
        self.shoot("print_dialog")
        # The private queue is the only printer and the default one: Return prints.
        self.desktop.key("Return")
        self.desktop.wait_for_no_window(PRINT_DIALOG, timeout=20)
        self.check_sheet(self.cups.wait_for_document())

    def test_a_job_the_queue_refuses_is_reported(self):
        self.cups.reject()
        self.desktop.use_menu(self.main, "alt+f", "p")
        dialog = self.desktop.wait_for_window(PRINT_DIALOG, timeout=30)
        self.desktop.activate(dialog)
        self.desktop.key("Return")
        # The print dialog gives way to a message box of the same title.
        box = self.desktop.wait_for(
            lambda: (self.desktop.find_window(PRINT_DIALOG) or dialog) != dialog
            and self.desktop.find_window(PRINT_DIALOG), "the message box", 30)
        self.shoot("print_refused")
        self.desktop.activate(box)
        self.desktop.key("Return")
        self.desktop.wait_for_no_window(PRINT_DIALOG, timeout=10)
        self.assertEqual(self.cups.documents(), [])
        self.assertEqual(self.cups.pending_jobs(), "")


if __name__ == "__main__":
    unittest.main()
