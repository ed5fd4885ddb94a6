#!/usr/bin/env python3
"""Start-up of Corvane against the least Qt window, under Xvfb.

Each program is started in turn, RUNS times; a run is the time from exec to the map of the
program's first top-level window (mapped on the root, so viewable), seen as a MapNotify on the
root window. The script itself stays connected to the display throughout: a bare Xvfb resets
when its last client leaves, which would make every start pay for the server's set-up.

    cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_BENCHMARKS=ON
    cmake --build build-release --target corvane least_qt_window
    tools/startup_ratio.py build-release            # starts its own Xvfb
    tools/startup_ratio.py build-release --runs 9   # more runs for a noisy machine

Prints each program's times, the medians and the ratio of the medians.
"""
import argparse
import ctypes
import ctypes.util
import os
import select
import shutil
import statistics
import subprocess
import sys
import time

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong),
                ("window", ctypes.c_ulong), ("override_redirect", ctypes.c_int)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", XMapEvent), ("pad", ctypes.c_long * 24)]


class Display:
    def __init__(self):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        for name in ("XDefaultRootWindow",):
            getattr(self.x, name).restype = ctypes.c_ulong
            getattr(self.x, name).argtypes = [ctypes.c_void_p]
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x.XPending.argtypes = [ctypes.c_void_p]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.dpy = self.x.XOpenDisplay(None)
        if not self.dpy:
            sys.exit("cannot open the display " + os.environ.get("DISPLAY", ""))
        self.root = self.x.XDefaultRootWindow(self.dpy)
        self.x.XSelectInput(self.dpy, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        self.x.XFlush(self.dpy)
        self.fd = self.x.XConnectionNumber(self.dpy)

    def drain(self):
        event = XEvent()
        while self.x.XPending(self.dpy):
            self.x.XNextEvent(self.dpy, ctypes.byref(event))

    def await_top_level_map(self, deadline):
        """Seconds on the monotonic clock when a top-level window is mapped, or None."""
        event = XEvent()
        while True:
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, ctypes.byref(event))
                if (event.type == MAP_NOTIFY and event.xmap.event == self.root
                        and not event.xmap.override_redirect):
                    return time.monotonic()
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            select.select([self.fd], [], [], left)


def start_once(display, program):
    display.drain()
    env = dict(os.environ, QT_QPA_PLATFORM="xcb")
    start = time.monotonic()
    child = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    mapped = display.await_top_level_map(start + 30)
    child.terminate()
    child.wait()
    if mapped is None:
        sys.exit(program + ": no window within 30 s")
    time.sleep(0.2)  # the server forgets the windows before the next start
    return (mapped - start) * 1000


def measure(build, runs):
    programs = {"least Qt window": os.path.join(build, "bench", "least_qt_window"),
                "Corvane": os.path.join(build, "corvane")}
    for name, path in programs.items():
        if not os.access(path, os.X_OK):
            sys.exit(f"{name}: no {path} (build with -DCORVANE_BENCHMARKS=ON)")
    display = Display()
    for path in programs.values():  # once each, unmeasured: the files come into the cache
        start_once(display, path)
    times = {name: [] for name in programs}
    for _ in range(runs):
        for name, path in programs.items():
            times[name].append(start_once(display, path))
    medians = {name: statistics.median(t) for name, t in times.items()}
    for name, t in times.items():
        print(f"{name:16} median {medians[name]:7.1f} ms   runs: "
              + " ".join(f"{v:.1f}" for v in t))
    print(f"ratio            {medians['Corvane'] / medians['least Qt window']:.2f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="a Release build folder, configured with benchmarks")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--inner", action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if not args.inner and not os.environ.get("DISPLAY"):
        if not shutil.which("xvfb-run"):
            sys.exit("no DISPLAY and no xvfb-run")
        command = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", sys.executable,
                   os.path.abspath(__file__), args.build, "--runs", str(args.runs), "--inner"]
        sys.exit(subprocess.call(command))
    measure(os.path.abspath(args.build), args.runs)


if __name__ == "__main__":
    main()
