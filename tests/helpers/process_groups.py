"""Ending the helper programs that the harnesses start as leaders of their own process groups
(a session bus, a compositor, a screen reader), together with whatever they started."""

import os
import signal
import subprocess


def end_group(process, grace):
    """Asks the whole group to end, and kills it when its leader has not ended in time."""
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    try:
        process.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()


def end_process(process, grace):
    """Asks a single process to end, and kills it when it has not ended in time."""
    if process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
