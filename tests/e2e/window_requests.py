"""What a window manager or a screen reader's desktop asks of the program's windows, sent as
they send it, through the X protocol (python-xlib: the modules that talk to the accessibility
bus run with the system's Python, which has it)."""

import select
import time

from Xlib import X, display, protocol
from Xlib import error as Xerror


def close_by_window_manager(display_name, window):
    """Asks the window manager to close the window, as its close box does (EWMH
    _NET_CLOSE_WINDOW): the program gets the window manager's delete request."""
    connection = display.Display(display_name)
    try:
        target = connection.create_resource_object("window", int(window))
        request = protocol.event.ClientMessage(
            window=target, client_type=connection.intern_atom("_NET_CLOSE_WINDOW"),
            data=(32, [X.CurrentTime, 2, 0, 0, 0]))
        connection.screen().root.send_event(
            request, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        # A round trip, not a flush: a loaded server that finds the request and the
        # connection's end together drops the request, and the window manager never sees it.
        connection.sync()
    finally:
        connection.close()


def ping(display_name, window, timeout=30):
    """Sends the window the window manager's ping (EWMH _NET_WM_PING) and waits for the
    program's answer on the root window: once it has come, the program has read every event
    sent to it before, the keys included. False if no answer came in time."""
    connection = display.Display(display_name)
    try:
        root = connection.screen().root
        root.change_attributes(event_mask=X.StructureNotifyMask)
        protocols = connection.intern_atom("WM_PROTOCOLS")
        ping_atom = connection.intern_atom("_NET_WM_PING")
        stamp = int(time.monotonic() * 1000) & 0x7FFFFFFF
        target = connection.create_resource_object("window", int(window))
        target.send_event(protocol.event.ClientMessage(
            window=target, client_type=protocols,
            data=(32, [ping_atom, stamp, int(window), 0, 0])), event_mask=X.NoEventMask)
        connection.flush()
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            while connection.pending_events():
                event = connection.next_event()
                if (event.type == X.ClientMessage and event.client_type == protocols
                        and list(event.data[1][:2]) == [ping_atom, stamp]):
                    return True
            select.select([connection.fileno()], [], [], 0.1)
        return False
    finally:
        connection.close()


def shown(display_name, window):
    """Whether the window exists and is mapped."""
    connection = display.Display(display_name)
    try:
        target = connection.create_resource_object("window", int(window))
        return target.get_attributes().map_state == X.IsViewable
    except Xerror.BadWindow:
        return False
    finally:
        connection.close()


# How long the toolkit's accessibility bridge may hold a key event while it waits for the
# registry's answer (it gives up after 100 ms), with room for a loaded machine.
ANSWER_TIME = 1.0


def close_once_keys_answered(display_name, window):
    """Asks the window manager to close the window once the program has read every key sent
    so far (it has answered a ping sent after them) and has had the time for the registry's
    answers to them (a second ping a while later): the bridge keeps a copy of each key event
    until the answer comes, and one still held when the program ends is never freed. False
    when the program did not answer."""
    if not ping(display_name, window):
        return False
    time.sleep(ANSWER_TIME)
    if not ping(display_name, window):
        return False
    close_by_window_manager(display_name, window)
    return True
