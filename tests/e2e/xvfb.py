"""A private virtual X server on the first free display number, for the harnesses and benchmarks.

SETTINGS_DISPLAYS, when set (for example "101-119"), limits the display numbers to that range,
so that test runs sharing a machine each keep to their own."""

import os
import subprocess


def _display_numbers():
    """The display numbers to try in turn; [None] lets the server choose any free one."""
    value = os.environ.get("SETTINGS_DISPLAYS", "").strip()
    if not value:
        return [None]
    first, _, last = value.partition("-")
    return [str(number) for number in range(int(first), int(last or first) + 1)]


def start_xvfb(width, height, new_session=False, number=None):
    """Starts Xvfb and returns (process, display name) once it has chosen its display.

    With a number, the server takes that display (and fails when it is taken) instead of the
    first free one."""
    if number is not None:
        return _start(width, height, new_session, str(number))
    for candidate in _display_numbers():
        try:
            return _start(width, height, new_session, candidate)
        except RuntimeError:
            if candidate is None:
                raise
    raise RuntimeError("no free display among SETTINGS_DISPLAYS=" +
                       os.environ["SETTINGS_DISPLAYS"])


def _start(width, height, new_session, number):
    """Without -noreset the server starts anew whenever its last client leaves, and a client
    that connects meanwhile (a window manager, while xprop looks for it) is refused. With a
    display number that is taken, the server ends at once."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb"] + ([":" + number] if number else []) +
        ["-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (width, height),
         "-nolisten", "tcp", "-noreset"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        start_new_session=new_session)
    os.close(write_end)
    number = b""
    try:
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                server.kill()
                server.wait()
                raise RuntimeError("Xvfb did not start")
            number += chunk
    finally:
        os.close(read_end)
    return server, ":" + number.decode().strip()
