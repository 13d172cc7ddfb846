#!/usr/bin/python3
"""Whole-process start-up figures of the program against the bare Qt main window.

Both run in turns on one private Xvfb without a window manager, so that the X server's MapNotify
of a top-level window (a child of the root) is the exact moment the window appears: nothing
reparents, frames or delays it. A watcher client selects SubstructureNotify on the root and
takes the time of each MapNotify it reads; the clock starts just before the spawn. For each run:
  - main: the first map of a top-level window of the started process (_NET_WM_PID),
  - help (the program only): the map of the help window, counted from the main window's map,
  - peak: the process's peak resident memory, ru_maxrss from wait4 after it is ended.
Rounds alternate which program starts first. The figures are the medians of the per-round
ratios (program / bare), which cancel most of the load that other work puts on the machine.

Needs Debian's /usr/bin/python3 with python3-xlib, and Xvfb.
"""

import argparse
import json
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, Xatom, display, error

# The end-to-end harness's X server and process helpers.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from process_groups import end_process  # noqa: E402
from xvfb import start_xvfb  # noqa: E402

HELP_TITLE = "Instructions for Settings utility"


class Server:
    """A private Xvfb (found through -displayfd) with no window manager."""

    def __init__(self, width, height, number=None):
        self.workdir = tempfile.mkdtemp(prefix="settings-startup-")
        self.process, self.display = start_xvfb(width, height, number=number)

    def close(self):
        end_process(self.process, grace=10)
        shutil.rmtree(self.workdir, ignore_errors=True)


class MapWatcher:
    """Reads the root's SubstructureNotify events and times the maps of top-level windows."""

    def __init__(self, name):
        self.display = display.Display(name)
        self.root = self.display.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.pid_atom = self.display.intern_atom("_NET_WM_PID")
        self.name_atom = self.display.intern_atom("_NET_WM_NAME")
        self.utf8_atom = self.display.intern_atom("UTF8_STRING")
        self.display.sync()
        self.drain()

    def drain(self):
        while self.display.pending_events():
            self.display.next_event()

    def _pid(self, window):
        try:
            prop = window.get_full_property(self.pid_atom, Xatom.CARDINAL)
            return prop.value[0] if prop is not None and len(prop.value) else None
        except error.XError:
            return None

    def _title(self, window):
        try:
            prop = window.get_full_property(self.name_atom, self.utf8_atom)
            return prop.value.decode("utf-8", "replace") if prop is not None else None
        except error.XError:
            return None

    def maps(self, pid, start, count, timeout):
        """(seconds from start, title) of the first count top-level maps of the process's
        windows, override-redirect ones (menus, tooltips) left out."""
        found = []
        deadline = start + timeout
        while len(found) < count:
            if not self.display.pending_events():
                left = deadline - time.monotonic()
                if left <= 0:
                    break
                select.select([self.display.fileno()], [], [], left)
                if not self.display.pending_events():
                    continue
            event = self.display.next_event()
            # The time of reading, before any request below makes a round trip.
            now = time.monotonic()
            if event.type != X.MapNotify or event.override or event.event != self.root:
                continue
            if self._pid(event.window) != pid:
                continue
            found.append((now - start, self._title(event.window), self._size(event.window)))
        return found

    def _size(self, window):
        try:
            geometry = window.get_geometry()
            return geometry.width, geometry.height
        except error.XError:
            return None


def run_once(watcher, env, command, windows, settle, timeout):
    """Starts a program, times its first windows' maps, ends it; (maps, peak MiB, processor
    seconds)."""
    watcher.drain()
    start = time.monotonic()
    pid = os.posix_spawn(command[0], command, env)
    try:
        maps = watcher.maps(pid, start, windows, timeout)
        time.sleep(settle)
    finally:
        os.kill(pid, signal.SIGKILL)
        _, _, usage = os.wait4(pid, 0)
    # Let the server destroy the windows before the next start.
    watcher.display.sync()
    time.sleep(0.15)
    watcher.drain()
    return maps, usage.ru_maxrss / 1024.0, usage.ru_utime + usage.ru_stime


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--settings", required=True, help="the program's executable")
    parser.add_argument("--bare", required=True, help="the bare window's executable")
    parser.add_argument("--runs", type=int, default=11, help="rounds (one start of each)")
    parser.add_argument("--settle", type=float, default=0.3,
                        help="seconds a process runs on after its last awaited window mapped")
    parser.add_argument("--timeout", type=float, default=20.0)
    parser.add_argument("--verbose", action="store_true", help="print every round")
    parser.add_argument("--json", help="also write the figures to this file")
    parser.add_argument("--screen", default="1280x1024", help="the Xvfb screen, WIDTHxHEIGHT")
    parser.add_argument("--scale", help="QT_SCALE_FACTOR for both programs (default: none)")
    parser.add_argument("--same-size", action="store_true",
                        help="give the bare window the size of the program's main window")
    parser.add_argument("--language",
                        help="also start the program in this language (LANGUAGE) in each round, "
                             "and give how much later its main window maps than the English one")
    parser.add_argument("--display", type=int,
                        help="the X display number to use (default: the first free one)")
    args = parser.parse_args()

    width, height = (int(side) for side in args.screen.split("x"))
    server = Server(width, height, args.display)
    try:
        watcher = MapWatcher(server.display)
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("QT_", "WAYLAND_"))}
        env.update(DISPLAY=server.display, XDG_RUNTIME_DIR=server.workdir,
                   QT_QPA_PLATFORM="xcb", LANGUAGE="en")
        if args.scale:
            env["QT_SCALE_FACTOR"] = args.scale
        settings = [os.path.abspath(args.settings)]
        bare = [os.path.abspath(args.bare)]
        scale = float(args.scale) if args.scale else 1.0

        # LANGUAGE counts only under a locale other than C or POSIX, as in gettext.
        locale = next((env[key] for key in ("LC_ALL", "LC_MESSAGES", "LANG") if env.get(key)), "C")
        translated_env = dict(env, LANGUAGE=args.language or "en")
        if locale in ("C", "POSIX"):
            translated_env["LC_ALL"] = "C.UTF-8"

        def program(environment=env):
            maps, peak, cpu = run_once(watcher, environment, settings, 2, args.settle,
                                       args.timeout)
            # The help window's title is translated like every other text.
            english = environment is env
            if len(maps) < 2 or (english and maps[1][1] != HELP_TITLE):
                raise RuntimeError("the program's windows did not appear as expected: %r"
                                   % (maps,))
            return maps[0][0], maps[1][0] - maps[0][0], peak, maps[0][2], cpu

        def floor():
            maps, peak, _ = run_once(watcher, env, bare, 1, args.settle, args.timeout)
            if not maps:
                raise RuntimeError("the bare window did not appear")
            return maps[0][0], peak

        # One start of each fills the file caches (libraries, fonts) before anything counts.
        size = program()[3]
        if args.same_size:
            # The window's size in the server is in device pixels; the bare window takes its
            # size in logical ones.
            bare.append("%dx%d" % (round(size[0] / scale), round(size[1] / scale)))
            print("bare window size %s (program's window %dx%d device pixels)"
                  % (bare[-1], size[0], size[1]), flush=True)
        floor()
        if args.language:
            program(translated_env)
        load_before = os.getloadavg()
        rounds = []
        later = []
        # The processor time of the whole run (start, both windows, the settle time), which a
        # loaded machine changes far less than the time until a window maps.
        more_cpu = []
        for index in range(args.runs):
            # The translated start comes right before or right after the English one, in
            # turns, so that both meet the same load.
            if args.language and index % 2 == 1:
                translated_at, _, _, _, translated_cpu = program(translated_env)
            if index % 2 == 0:
                main_at, help_after, peak, _, english_cpu = program()
                bare_at, bare_peak = floor()
            else:
                bare_at, bare_peak = floor()
                main_at, help_after, peak, _, english_cpu = program()
            rounds.append((main_at, help_after, peak, bare_at, bare_peak))
            if args.language and index % 2 == 0:
                translated_at, _, _, _, translated_cpu = program(translated_env)
            if args.language:
                later.append(translated_at - main_at)
                more_cpu.append(translated_cpu - english_cpu)
            if args.verbose:
                print("round %2d: main %6.1f ms  help +%6.1f ms  peak %5.1f MiB | "
                      "bare %6.1f ms  peak %5.1f MiB | ratios %.3f %.3f"
                      % (index + 1, main_at * 1e3, help_after * 1e3, peak, bare_at * 1e3,
                         bare_peak, main_at / bare_at, peak / bare_peak), flush=True)
        load_after = os.getloadavg()
    finally:
        server.close()

    median = statistics.median
    figures = {
        "rounds": len(rounds),
        "main_window_ms": median(r[0] for r in rounds) * 1e3,
        "bare_window_ms": median(r[3] for r in rounds) * 1e3,
        "start_ratio": median(r[0] / r[3] for r in rounds),
        "help_after_main_ms": median(r[1] for r in rounds) * 1e3,
        "help_after_start_ms": median(r[0] + r[1] for r in rounds) * 1e3,
        "program_peak_mib": median(r[2] for r in rounds),
        "bare_peak_mib": median(r[4] for r in rounds),
        "memory_ratio": median(r[2] / r[4] for r in rounds),
        "load_before": load_before[0],
        "load_after": load_after[0],
    }
    if args.language:
        figures["language"] = args.language
        figures["language_later_ms"] = median(later) * 1e3
        figures["language_more_cpu_ms"] = median(more_cpu) * 1e3
    for key, value in figures.items():
        print("%-20s %s" % (key, ("%.3f" % value) if isinstance(value, float) else value))
    if args.json:
        with open(args.json, "w") as out:
            json.dump(figures, out, indent=2)


if __name__ == "__main__":
    main()
