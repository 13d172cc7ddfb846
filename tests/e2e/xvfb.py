"""A private virtual X server on the first free display number, for the harnesses and benchmarks."""

import os
import subprocess


def _display_numbers():
    """The display numbers to try in turn: SETTINGS_X_DISPLAYS ("220-239") keeps the servers of
    one run within a range of its own on a shared machine; without it the server takes the
    first free number itself."""
    spec = os.environ.get("SETTINGS_X_DISPLAYS", "")
    if not spec:
        return [None]
    first, _, last = spec.partition("-")
    return list(range(int(first), int(last or first) + 1))


def start_xvfb(width, height, new_session=False):
    """Starts Xvfb and returns (process, display name) once it has chosen its display.

    Without -noreset the server starts anew whenever its last client leaves, and a client that
    connects meanwhile (a window manager, while xprop looks for it) is refused."""
    for number in _display_numbers():
        started = _try_xvfb(width, height, new_session, number)
        if started is not None:
            return started
    raise RuntimeError("Xvfb did not start")


def _try_xvfb(width, height, new_session, number):
    read_end, write_end = os.pipe()
    args = ["Xvfb"] + ([":%d" % number] if number is not None else [])
    server = subprocess.Popen(
        args + ["-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (width, height),
                "-nolisten", "tcp", "-noreset"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        start_new_session=new_session)
    os.close(write_end)
    chosen = b""
    try:
        while not chosen.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                # The number is taken (or the server failed): the next one is tried.
                server.kill()
                server.wait()
                return None
            chosen += chunk
    finally:
        os.close(read_end)
    return server, ":" + chosen.decode().strip()
