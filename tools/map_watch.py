#!/usr/bin/env python3
"""When a window is mapped, for the start-up measure (tools/measure_startup.sh).

    map_watch.py NAME_PATTERN

Watches the root window of $DISPLAY for top-level windows being mapped. Prints
"ready" once it listens, so that the program to be timed is started only then,
and "mapped NS" when a window whose name matches NAME_PATTERN (a Python regular
expression) is mapped: NS is the monotonic clock in nanoseconds at the server's
notice, the clock the measure takes the program's start on. With no window
manager, mapped is on the screen. Only the C library of X is used, through
ctypes, as in tests/window/xclient.py.
"""

import ctypes
import ctypes.util
import re
import select
import sys
import time

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class MapEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("event", ctypes.c_ulong),
        ("window", ctypes.c_ulong),
        ("override_redirect", ctypes.c_int),
    ]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("map", MapEvent), ("pad", ctypes.c_long * 24)]


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    pattern = re.compile(sys.argv[1])
    x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x.XPending.argtypes = [ctypes.c_void_p]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
    display = x.XOpenDisplay(None)
    if not display:
        print("map_watch: cannot open the display", file=sys.stderr)
        return 1
    x.XSelectInput(display, x.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY_MASK)
    x.XFlush(display)
    print("ready", flush=True)
    event = Event()
    while True:
        if not x.XPending(display):
            select.select([x.XConnectionNumber(display)], [], [], 1.0)
            continue
        x.XNextEvent(display, ctypes.byref(event))
        if event.type != MAP_NOTIFY:
            continue
        stamp = time.monotonic_ns()
        name = ctypes.c_char_p()
        # The name is set before the map; a window that has none is not ours.
        if x.XFetchName(display, event.map.window, ctypes.byref(name)) and name.value is not None:
            if pattern.search(name.value.decode("utf-8", "replace")):
                print("mapped", stamp, flush=True)
                return 0


if __name__ == "__main__":
    sys.exit(main())
