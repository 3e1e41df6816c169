#!/usr/bin/env python3
"""Window-manager messages for the real-window tests, which run without one.

    xclient.py ping WINDOW [SECONDS]   exits 0 once the window's program answers
    xclient.py close WINDOW            asks the window to close, as its close button does

A ping is answered by the program's own event loop (the toolkit sends the
message back to the root window), so an answer says the program is alive and
not stuck, which no query of the X server alone can tell. Only the C library
of X is used, through ctypes, so the tests need no Python package beyond the
standard library.
"""

import ctypes
import ctypes.util
import select
import sys
import time

CLIENT_MESSAGE = 33
STRUCTURE_NOTIFY_MASK = 1 << 17


class ClientMessage(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("client", ClientMessage), ("pad", ctypes.c_long * 24)]


def main():
    command, window = sys.argv[1], int(sys.argv[2], 0)
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 1.0
    x = ctypes.CDLL(ctypes.util.find_library("X11"))
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XPending.argtypes = [ctypes.c_void_p]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
    x.XConnectionNumber.argtypes = [ctypes.c_void_p]

    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    root = x.XDefaultRootWindow(display)
    protocols = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
    what = x.XInternAtom(display, b"_NET_WM_PING" if command == "ping" else b"WM_DELETE_WINDOW", 0)
    if command == "ping":
        # The answer goes to the root window, for whoever listens there for
        # changes of the root window itself.
        x.XSelectInput(display, root, STRUCTURE_NOTIFY_MASK)

    event = Event()
    event.client.type = CLIENT_MESSAGE
    event.client.window = window
    event.client.message_type = protocols
    event.client.format = 32
    event.client.data[0] = what
    event.client.data[1] = 0  # CurrentTime
    event.client.data[2] = window
    x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x.XFlush(display)
    if command != "ping":
        return 0

    deadline = time.monotonic() + seconds
    answer = Event()
    while True:
        while x.XPending(display):
            x.XNextEvent(display, ctypes.byref(answer))
            if (answer.type == CLIENT_MESSAGE and answer.client.data[0] == what
                    and answer.client.data[2] == window):
                return 0
        left = deadline - time.monotonic()
        if left <= 0:
            return 1
        select.select([x.XConnectionNumber(display)], [], [], left)


if __name__ == "__main__":
    sys.exit(main())
