"""The program in German and in Japanese, as a buyer who reads them meets it: started with
LANGUAGE set, its menus, a popup and the help window are read over the desktop's accessibility
bus, Qt's own file dialog speaks German too, and the saved jumper sheet is German."""

import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
# What the widget suites share with these modules: the print scheduler, process groups.
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "helpers"))
import a11y  # noqa: E402
from desktop import HELP, MAIN, PROGRAM, Desktop  # noqa: E402
import retries  # noqa: E402

DESKTOP = None
BUS = None
SHOTS = os.environ.get("SETTINGS_SHOTS", "")


def setUpModule():
    global DESKTOP, BUS
    DESKTOP, BUS = a11y.start_bus(Desktop(PROGRAM))


def tearDownModule():
    a11y.stop_bus(DESKTOP, BUS)


def names(root, role):
    return [a11y.safe(lambda: node.name, "") for node in a11y.walk(root)
            if a11y.safe(node.getRoleName, "") == role]


class LanguageTestCase(retries.CountedTestCase):
    LANGUAGE = None
    MAIN = None
    HELP = None
    # More of the program's environment, as "NAME=value" items.
    ENVIRONMENT = ()

    def setUp(self):
        self.desktop = DESKTOP
        self.desktop.start("LANGUAGE=" + self.LANGUAGE, "LANG=C.UTF-8", *self.ENVIRONMENT,
                           "DBUS_SESSION_BUS_ADDRESS=" + BUS.address,
                           "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1")
        self.app = a11y.application("Settings", pid=self.desktop.app.pid)
        self.main = self.desktop.wait_for_window(self.MAIN)
        self.help = self.desktop.wait_for_window(self.HELP)

    def tearDown(self):
        if SHOTS:
            os.makedirs(SHOTS, exist_ok=True)
            self.desktop.screenshot(os.path.join(SHOTS, self.id().split(".")[-1] + ".png"))
        # Closed as the window manager's close box closes it, by its own title: the English
        # title that the other modules look for is not there.
        try:
            code = self.desktop.end_program(self.MAIN, keys_answered=True)
        except AssertionError as failure:
            # Where the program stands, for the report.
            stacks = subprocess.run(
                ["gdb", "-p", str(self.desktop.app.pid), "-batch", "-ex", "thread apply all bt"],
                capture_output=True, text=True, timeout=120).stdout
            self.desktop.app.kill()
            self.desktop.app.wait()
            raise AssertionError("%s; the program's output:\n%s\nits threads:\n%s"
                                 % (failure, self.desktop.output(), stacks)) from None
        self.assertEqual(code, 0, "exit code; the program's output:\n" + self.desktop.output())

    def wait_for_names(self, role, expected, timeout=15):
        """Waits until the program's objects of a role include every expected name."""
        return self.desktop.wait_for(
            lambda: set(expected) <= set(names(self.app, role)),
            "%s named %s (heard: %s)" % (role, expected, names(self.app, role)), timeout)


class GermanTest(LanguageTestCase):
    LANGUAGE = "de"
    MAIN = "Einrichtung"
    HELP = "Anleitung zum Einstellungsprogramm"

    def test_menus_popup_help_file_dialog_and_sheet_read_in_german(self):
        self.wait_for_names("menu item", ["Datei", "Einstellungen", "Hilfe",
                                          "Jumper-Blatt drucken...",
                                          "Jumper-Blatt als PDF speichern...", "Beenden",
                                          "So benutzen Sie dieses Programm",
                                          "Technischer Support", "Ausgangsterminierung",
                                          "Kommunikationsprotokoll", "Eingangsterminierung",
                                          "Taktfrequenz"])
        # The help window: its title, its text and its button.
        self.wait_for_names("label", ["So benutzen Sie dieses Programm"])
        help_texts = [a11y.safe(lambda: node.queryText().getText(0, -1), "")
                      for node in a11y.walk(self.app)
                      if a11y.safe(lambda: node.name, "") == "Anleitung"]
        self.assertTrue(any(text.startswith("Einstellungsprogramm für KIRVO NX-SER-1-Serie")
                            for text in help_texts), help_texts)
        self.assertIn("Gelbe Kreise", " ".join(help_texts))

        # Start opens the first popup, German throughout.
        self.desktop.activate(self.help)
        self.desktop.key("Return")
        popup = self.desktop.wait_for_window("Ausgangsterminierung")
        self.wait_for_names("push button", ["Zurück", "Weiter", "Fertig"])
        self.assertIn("Terminierung ein", names(self.app, "combo box") +
                      names(self.app, "list item") + [
                          a11y.safe(lambda: node.queryText().getText(0, -1), "")
                          for node in a11y.walk(self.app)
                          if a11y.safe(node.getRoleName, "") == "text"])
        if SHOTS:
            self.desktop.screenshot(os.path.join(SHOTS, "de_popup.png"))
        self.desktop.activate(popup)
        self.desktop.key("Escape")
        self.desktop.wait_for_no_window("Ausgangsterminierung")

        # File > Save: Qt's own file dialog in German, and the saved sheet German.
        self.desktop.use_menu(self.main, "alt+d", "s")
        dialog = self.desktop.wait_for_window("Jumper-Blatt als PDF speichern", timeout=20)
        self.wait_for_names("push button", ["Speichern", "Abbrechen"])
        self.desktop.activate(dialog)
        target = os.path.join(self.desktop.workdir, "blatt")
        self.desktop.key("ctrl+a")
        self.desktop.xdotool("type", "--delay", "20", target)
        self.desktop.key("Return")
        self.desktop.wait_for_no_window("Jumper-Blatt als PDF speichern", timeout=20)
        pdf = target + ".pdf"
        self.desktop.wait_for(lambda: os.path.exists(pdf), "the document saved", 30)
        text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True,
                              check=True).stdout
        self.assertIn("Einstellungsprogramm für NX-SER-1-Serie", text)
        self.assertIn("Einstellung: Terminierung ein", text)
        self.assertIn("Kommunikationsprotokoll", text)

    def test_circles_tell_their_choices_in_german_from_the_start(self):
        self.assertEqual(a11y.circle_descriptions(self.app), {
            "Ausgangsterminierung": "Terminierung ein", "Kommunikationsprotokoll": "RS-485",
            "Eingangsterminierung": "Terminierung ein", "Taktfrequenz": "X1"})


# fontconfig told of DejaVu alone, as on a machine whose font for Japanese is missing.
FONTLESS_DIR = tempfile.mkdtemp(prefix="settings-fonts-")
FONTLESS_CONFIG = os.path.join(FONTLESS_DIR, "fonts.conf")
with open(FONTLESS_CONFIG, "w") as config:
    config.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n'
                 "<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir>"
                 "<cachedir>%s</cachedir></fontconfig>\n" % os.path.join(FONTLESS_DIR, "cache"))


class JapaneseWithoutFontTest(LanguageTestCase):
    LANGUAGE = "ja"
    MAIN = MAIN
    HELP = HELP
    ENVIRONMENT = ("FONTCONFIG_FILE=" + FONTLESS_CONFIG,)

    def test_says_what_to_install_on_one_line_and_runs_in_english(self):
        self.wait_for_names("menu item", ["File", "Settings", "Help", "Exit"])
        lines = [line for line in self.desktop.output().splitlines() if "fonts-wqy-microhei" in line]
        self.assertEqual(len(lines), 1, self.desktop.output())
        self.assertIn("Japanese (ja)", lines[0])
        self.assertIn("English", lines[0])


class JapaneseTest(LanguageTestCase):
    LANGUAGE = "ja"
    MAIN = "セットアップ"
    HELP = "設定ユーティリティの説明"

    def test_menus_read_in_japanese(self):
        self.wait_for_names("menu item", ["ファイル(F)", "設定(S)", "ヘルプ(H)",
                                          "ジャンパー設定表を印刷(P)...", "終了(X)",
                                          "出力終端(O)", "通信プロトコル(P)"])
        self.desktop.activate(self.help)
        self.desktop.key("Return")
        self.desktop.wait_for_window("出力終端")
        self.wait_for_names("push button", ["前へ", "次へ", "完了"])
        if SHOTS:
            self.desktop.screenshot(os.path.join(SHOTS, "ja_popup.png"))


if __name__ == "__main__":
    unittest.main()
