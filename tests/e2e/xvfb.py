"""A private virtual X server on the first free display number, for the harnesses and benchmarks."""

import os
import subprocess


def start_xvfb(width, height, new_session=False, number=None):
    """Starts Xvfb and returns (process, display name) once it has chosen its display.

    With a number, the server takes that display (and fails when it is taken) instead of the
    first free one.

    Without -noreset the server starts anew whenever its last client leaves, and a client that
    connects meanwhile (a window manager, while xprop looks for it) is refused."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb"] + ([":%d" % number] if number is not None else []) +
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
