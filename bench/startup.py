#!/usr/bin/python3
"""Whole-process figures of the program against a bare Qt main window, in one Xvfb + openbox.

For each round it starts the program and the bare window (in turns, so that load from other
work on the machine falls on both alike) and measures, from just before the spawn:
  - until the main window is viewable (mapped with its window-manager frame),
  - for the program, until the help window is viewable,
  - the peak resident memory of the process (ru_maxrss from wait4 after it is ended).
Mapping is seen through X events (SubstructureNotify on the root and on every new frame), not
by polling. Prints medians and ratios; --json writes them to a file as well.
"""

import argparse
import json
import os
import select
import signal
import statistics
import sys
import time

from Xlib import X, display, error

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from desktop import Desktop  # noqa: E402

MAIN_TITLE = "Setup"
HELP_TITLE = "Instructions for Settings utility"
BARE_TITLE = "Bare"


class MapWatcher:
    """Reports the moment a top-level window with a given title becomes viewable."""

    def __init__(self, name):
        self.display = display.Display(name)
        self.root = self.display.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.name_atom = self.display.intern_atom("_NET_WM_NAME")
        self.utf8_atom = self.display.intern_atom("UTF8_STRING")
        self.display.sync()
        self.drain()

    def drain(self):
        while self.display.pending_events():
            self.display.next_event()

    def title(self, window):
        try:
            prop = window.get_full_property(self.name_atom, self.utf8_atom)
            if prop is not None:
                return prop.value.decode("utf-8", "replace")
            name = window.get_wm_name()
            return name if isinstance(name, str) else None
        except error.XError:
            return None

    def viewable_titles(self, window, depth=0):
        """Titles of viewable client windows at or below a window (frames hold clients)."""
        found = []
        try:
            if window.get_attributes().map_state != X.IsViewable:
                return found
            title = self.title(window)
            if title:
                found.append(title)
            if depth < 3:
                for child in window.query_tree().children:
                    found.extend(self.viewable_titles(child, depth + 1))
        except error.XError:
            pass
        return found

    def wait(self, titles, start, timeout):
        """Seconds from start until each title is viewable; None for those never seen."""
        seen = {}
        deadline = start + timeout
        while len(seen) < len(titles):
            if not self.display.pending_events():
                left = deadline - time.monotonic()
                if left <= 0:
                    break
                select.select([self.display.fileno()], [], [], left)
                if not self.display.pending_events():
                    continue
            event = self.display.next_event()
            now = time.monotonic()
            if event.type == X.CreateNotify:
                # A new frame (or client): watch what is mapped inside it.
                try:
                    event.window.change_attributes(
                        event_mask=X.SubstructureNotifyMask | X.StructureNotifyMask)
                except error.XError:
                    pass
            elif event.type == X.MapNotify:
                for title in self.viewable_titles(event.window):
                    if title in titles and title not in seen:
                        seen[title] = now - start
        return [seen.get(title) for title in titles]


def run_once(watcher, env, command, titles, settle):
    watcher.drain()
    start = time.monotonic()
    pid = os.posix_spawn(command[0], command, env)
    times = watcher.wait(titles, start, timeout=15)
    time.sleep(settle)
    os.kill(pid, signal.SIGKILL)
    _, _, usage = os.wait4(pid, 0)
    # Let the server destroy the windows before the next start.
    watcher.display.sync()
    time.sleep(0.2)
    watcher.drain()
    return times, usage.ru_maxrss / 1024.0


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--settings", required=True, help="the program's executable")
    parser.add_argument("--bare", required=True, help="the bare window's executable")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--settle", type=float, default=0.5,
                        help="seconds the process runs on after its last window mapped")
    parser.add_argument("--json", help="also write the figures to this file")
    args = parser.parse_args()

    desktop = Desktop(None)
    try:
        watcher = MapWatcher(desktop.display)
        env = dict(desktop.env)
        env["QT_QPA_PLATFORM"] = "xcb"
        settings, bare, menu = [args.settings], [args.bare], [args.bare, "--menu"]
        # One start of each fills the caches (fonts, libraries) before anything counts.
        run_once(watcher, env, settings, [MAIN_TITLE, HELP_TITLE], args.settle)
        run_once(watcher, env, bare, [BARE_TITLE], args.settle)
        run_once(watcher, env, menu, [BARE_TITLE], args.settle)
        main_times, help_times, program_rss, bare_times, bare_rss = [], [], [], [], []
        menu_times, menu_rss = [], []
        for _ in range(args.runs):
            (main_at, help_at), rss = run_once(watcher, env, settings,
                                               [MAIN_TITLE, HELP_TITLE], args.settle)
            (bare_at,), brss = run_once(watcher, env, bare, [BARE_TITLE], args.settle)
            (menu_at,), mrss = run_once(watcher, env, menu, [BARE_TITLE], args.settle)
            if None in (main_at, help_at, bare_at, menu_at):
                print("a window did not appear; round dropped", file=sys.stderr)
                continue
            main_times.append(main_at)
            help_times.append(help_at - main_at)
            program_rss.append(rss)
            bare_times.append(bare_at)
            bare_rss.append(brss)
            menu_times.append(menu_at)
            menu_rss.append(mrss)
    finally:
        desktop.close()

    if not main_times:
        sys.exit("no complete round")
    ms = lambda values: statistics.median(values) * 1000.0  # noqa: E731
    figures = {
        "rounds": len(main_times),
        "main_window_ms": ms(main_times),
        "bare_window_ms": ms(bare_times),
        "start_ratio": statistics.median(main_times) / statistics.median(bare_times),
        "start_ratio_per_round": statistics.median(
            m / b for m, b in zip(main_times, bare_times)),
        "help_after_main_ms": ms(help_times),
        "program_peak_mib": statistics.median(program_rss),
        "bare_peak_mib": statistics.median(bare_rss),
        "memory_ratio": statistics.median(program_rss) / statistics.median(bare_rss),
        # The bare window with a menu bar: the floor of a window that shows any text.
        "bare_menu_window_ms": ms(menu_times),
        "bare_menu_peak_mib": statistics.median(menu_rss),
        "start_ratio_to_menu": statistics.median(main_times) / statistics.median(menu_times),
        "memory_ratio_to_menu": statistics.median(program_rss) / statistics.median(menu_rss),
    }
    for key, value in figures.items():
        print("%-24s %s" % (key, ("%.3f" % value) if isinstance(value, float) else value))
    if args.json:
        with open(args.json, "w") as out:
            json.dump(figures, out, indent=2)


if __name__ == "__main__":
    main()
