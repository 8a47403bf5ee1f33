"""Runs the real qorva binary on a private Xvfb display and looks at it from
outside: window geometry (xwininfo), pixels (import/convert), the settings
file's bytes, and input through xdotool (XTEST).

Everything a test starts is registered with its Session and is ended when the
test ends, failed or not.
"""

import ctypes
import ctypes.util
import glob
import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import threading
import time
import unittest

SCREEN_WIDTH = 1920
SCREEN_HEIGHT = 1080

# Generous bounds: the binary is built with sanitizers and the machine is
# shared. Every wait polls and returns as soon as its condition holds.
START_TIMEOUT = 30.0
STEP_TIMEOUT = 10.0
POLL = 0.05

SANITIZER_REPORT = re.compile(
    r"ERROR: (AddressSanitizer|LeakSanitizer)|UndefinedBehaviorSanitizer|runtime error")


def binary_path():
    path = os.environ.get("QORVA_BIN")
    if not path or not os.path.isfile(path):
        raise RuntimeError("QORVA_BIN must name the built qorva executable (ctest sets it)")
    return path


def source_dir():
    path = os.environ.get("QORVA_SOURCE_DIR")
    if not path:
        path = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
    return path


def faketime_library():
    for pattern in ("/usr/lib/*/faketime/libfaketime.so.1", "/usr/lib/faketime/libfaketime.so.1",
                    "/usr/local/lib/faketime/libfaketime.so.1"):
        found = sorted(glob.glob(pattern))
        if found:
            return found[0]
    raise RuntimeError("libfaketime not found (scripts/install-deps installs faketime)")


def orphan_guard(argv):
    """Prefixes argv so the child is killed when this test process dies
    without cleaning up (a crash, or ctest's time-out)."""
    setpriv = shutil.which("setpriv")
    return [setpriv, "--pdeathsig", "KILL", "--"] + argv if setpriv else argv


def wait_until(predicate, timeout=STEP_TIMEOUT, what="condition"):
    """Polls predicate until it returns a true value, which is returned."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(POLL)


# --- Settings file --------------------------------------------------------

def encode_settings(lines):
    """The program's file form: UTF-16LE with a byte-order mark, CR LF after
    every line."""
    return b"\xff\xfe" + "".join(line + "\r\n" for line in lines).encode("utf-16-le")


def decode_settings(data):
    if not data.startswith(b"\xff\xfe"):
        raise AssertionError(f"settings file without UTF-16LE mark: {data[:16]!r}")
    text = data[2:].decode("utf-16-le")
    if not text.endswith("\r\n"):
        raise AssertionError(f"last line not ended by CR LF: {text[-20:]!r}")
    return text[:-2].split("\r\n")


DEFAULTS = {
    "Top": 100, "Left": 200, "MoonHeight": 40, "DispMoonAge": 1, "FormColor": 9981440,
    "MoonColor": 65535, "MoonShadowColor": 3158064, "TimeColor": 14215660, "TopMost": 1,
}
KEYS = list(DEFAULTS)


def settings_lines(**values):
    """The ten lines the program writes, defaults replaced by values."""
    merged = dict(DEFAULTS, **values)
    return ["Qorva=0.3"] + [f"{k}={merged[k]}" for k in KEYS]


# --- Processes ------------------------------------------------------------

class Process:
    """A child with its output collected by reader threads (pipes, so no file
    size limit of the child applies to them)."""

    def __init__(self, argv, env, cwd=None, name=None):
        self.name = name or os.path.basename(argv[0])
        self.popen = subprocess.Popen(orphan_guard(argv), env=env, cwd=cwd,
                                      stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                      stderr=subprocess.PIPE, start_new_session=True)
        self.pid = self.popen.pid
        self._out = bytearray()
        self._err = bytearray()
        self._readers = [threading.Thread(target=self._drain, args=(s, b), daemon=True)
                         for s, b in ((self.popen.stdout, self._out),
                                      (self.popen.stderr, self._err))]
        for t in self._readers:
            t.start()

    @staticmethod
    def _drain(stream, buf):
        for chunk in iter(lambda: stream.read1(65536), b""):
            buf.extend(chunk)

    @property
    def stdout(self):
        return self._out.decode("utf-8", "replace")

    @property
    def stderr(self):
        return self._err.decode("utf-8", "replace")

    def alive(self):
        return self.popen.poll() is None

    def signal(self, sig):
        if self.alive():
            os.kill(self.pid, sig)

    def wait(self, timeout=STEP_TIMEOUT):
        try:
            rc = self.popen.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"{self.name} (pid {self.pid}) still running after "
                                 f"{timeout:.0f} s") from None
        for t in self._readers:
            t.join(5)
        return rc

    def stop(self):
        """Ends the child and whatever it started in its session."""
        if self.popen.poll() is None:
            for sig, grace in ((signal.SIGTERM, 3.0), (signal.SIGKILL, 5.0)):
                try:
                    os.killpg(self.pid, sig)
                except ProcessLookupError:
                    break
                try:
                    self.popen.wait(grace)
                    break
                except subprocess.TimeoutExpired:
                    continue
        else:
            # The child is gone; children it left in its session go too.
            try:
                os.killpg(self.pid, signal.SIGKILL)
            except (ProcessLookupError, PermissionError):
                pass
        for t in self._readers:
            t.join(5)
        for s in (self.popen.stdout, self.popen.stderr):
            s.close()

    def children(self):
        """Pids of the child's own children."""
        try:
            with open(f"/proc/{self.pid}/task/{self.pid}/children") as f:
                return [int(p) for p in f.read().split()]
        except OSError:
            return []


# --- X server and tools ---------------------------------------------------

class XServer:
    """Xvfb on a display it picks itself (-displayfd), so parallel tests
    never collide."""

    def __init__(self, session, depth=24):
        self.log_path = os.path.join(session.root, f"xvfb-{depth}.log")
        self._log = open(self.log_path, "wb")
        session.on_close(self._log.close)
        read_fd, write_fd = os.pipe()
        try:
            self.process = subprocess.Popen(orphan_guard(
                ["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
                 f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x{depth}", "-nolisten", "tcp",
                 # Without it the server resets whenever its last client
                 # leaves and drops connections made meanwhile.
                 "-noreset"]),
                pass_fds=(write_fd,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                stderr=self._log, start_new_session=True)
        finally:
            os.close(write_fd)
        session.on_close(self.stop)
        number = b""
        deadline = time.monotonic() + START_TIMEOUT
        with os.fdopen(read_fd, "rb", buffering=0) as pipe:
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or self.process.poll() is not None:
                    raise AssertionError("Xvfb did not start")
                ready, _, _ = select.select([pipe], [], [], left)
                if ready:
                    chunk = pipe.read(16)
                    if not chunk:
                        raise AssertionError("Xvfb closed its display pipe")
                    number += chunk
        self.display = ":" + number.decode().strip()
        wait_until(lambda: self.run(["xwininfo", "-root"], check=False).returncode == 0,
                   START_TIMEOUT, "the X server to accept connections")

    def env(self):
        # The tools print window names in UTF-8.
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": self.display,
               "LC_ALL": "C.UTF-8"}
        return env

    def run(self, argv, check=True, timeout=STEP_TIMEOUT):
        r = subprocess.run(argv, env=self.env(), capture_output=True, timeout=timeout)
        if check and r.returncode != 0:
            raise AssertionError(f"{' '.join(argv)} failed ({r.returncode}): "
                                 f"{r.stderr.decode(errors='replace')}")
        return r

    def xdotool(self, *args):
        return self.run(["xdotool", *[str(a) for a in args]]).stdout.decode()

    def alive(self):
        return self.process.poll() is None

    def kill(self):
        self.process.kill()
        self.process.wait(10)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(5)

    # Windows ---------------------------------------------------------------

    _CHILD = re.compile(r'^\s+(0x[0-9a-f]+) (?:"(.*)"|\(has no name\)): \((.*)\)\s+'
                        r'(\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+\+?(-?\d+)\+?(-?\d+)\s*$')

    def top_windows(self):
        """Children of the root, bottom to top: dicts with id, name, cls
        (WM_CLASS class part or None), x, y, width, height."""
        out = self.run(["xwininfo", "-root", "-children"]).stdout.decode("utf-8", "replace")
        windows = []
        for line in out.splitlines():
            m = self._CHILD.match(line)
            if not m:
                continue
            classes = re.findall(r'"([^"]*)"', m.group(3))
            windows.append({
                "id": int(m.group(1), 16), "name": m.group(2),
                "cls": classes[1] if len(classes) == 2 else None,
                "width": int(m.group(4)), "height": int(m.group(5)),
                "x": int(m.group(6)), "y": int(m.group(7)),
            })
        windows.reverse()  # xwininfo lists the top of the stack first
        return windows

    def embedded_windows(self, cls):
        """Viewable windows of a WM_CLASS class that are not children of the
        root (a tray icon reparented into a panel): (id, x, y, width,
        height), absolute."""
        found = []
        for wid, depth, _, wcls in window_tree(self):
            if depth >= 2 and wcls == cls:
                info = self.window_info(wid)
                if info and info["viewable"]:
                    found.append((wid, info["x"], info["y"], info["width"], info["height"]))
        return found

    def window_info(self, wid):
        """Absolute position, size, map state and override-redirect of a
        window; None when it is gone."""
        r = self.run(["xwininfo", "-id", str(wid)], check=False)
        if r.returncode != 0:
            return None
        text = r.stdout.decode("utf-8", "replace")

        def field(label):
            m = re.search(rf"^\s*{label}:\s*(-?\d+)", text, re.M)
            return int(m.group(1)) if m else None
        return {
            "x": field("Absolute upper-left X"), "y": field("Absolute upper-left Y"),
            "width": field("Width"), "height": field("Height"),
            "viewable": "Map State: IsViewable" in text,
            "override": "Override Redirect State: yes" in text,
        }

    def geometry(self, wid):
        info = self.window_info(wid)
        if info is None:
            raise AssertionError(f"window {wid:#x} is gone")
        return (info["x"], info["y"], info["width"], info["height"])

    def wait_geometry(self, wid, expected, timeout=STEP_TIMEOUT):
        """Waits until the window's (x, y, width, height) is expected; on
        time-out the assertion names the last geometry seen."""
        seen = []

        def matches():
            seen.append(self.geometry(wid))
            return seen[-1] == tuple(expected)
        try:
            wait_until(matches, timeout, f"geometry {tuple(expected)}")
        except AssertionError:
            raise AssertionError(f"window geometry {seen[-1]}, expected {tuple(expected)}")

    def wait_gone(self, wid, timeout=STEP_TIMEOUT):
        """Waits until a window is destroyed: a modal box or dialog is gone
        only when its event loop has returned, after which input reaches the
        main window again."""
        wait_until(lambda: self.window_info(wid) is None, timeout, f"window {wid:#x} to go")

    def message_boxes(self):
        """Viewable top-level windows titled "Qorva" of the program's
        ordinary window class (message boxes; the gadget is TFQorva and the
        popup menu is override-redirect)."""
        boxes = []
        for w in self.top_windows():
            if w["name"] == "Qorva" and w["cls"] == "Qorva":
                info = self.window_info(w["id"])
                if info and info["viewable"] and not info["override"]:
                    boxes.append(w["id"])
        return boxes

    def wait_message_box(self, exclude=(), timeout=STEP_TIMEOUT):
        found = wait_until(lambda: [b for b in self.message_boxes() if b not in exclude],
                           timeout, "a message box titled Qorva")
        return found[0]

    def popup_menus(self):
        menus = []
        for w in self.top_windows():
            if w["cls"] == "Qorva":
                info = self.window_info(w["id"])
                if info and info["viewable"] and info["override"]:
                    menus.append(w["id"])
        return menus

    def windows_named(self, name):
        """Viewable windows with that name at any depth, so clients framed
        by a window manager are found too."""
        found = []
        for wid, _, wname, _ in window_tree(self):
            if wname == name:
                info = self.window_info(wid)
                if info and info["viewable"]:
                    found.append(wid)
        return found

    def net_wm_state(self, wid):
        return self.run(["xprop", "-id", str(wid), "_NET_WM_STATE"]).stdout.decode()

    def focus(self, wid):
        self.xdotool("windowfocus", "--sync", wid)

    def press(self, wid, *keys):
        """Focuses a window and types keys into it (XTEST)."""
        self.focus(wid)
        self.xdotool("key", "--clearmodifiers", *keys)

    def screenshot(self):
        return Screenshot(self)


class Screenshot:
    """The root window as 8-bit RGB."""

    def __init__(self, x):
        with tempfile.TemporaryDirectory(prefix="qorva-shot-") as d:
            shot = os.path.join(d, "root.ppm")
            x.run(["import", "-window", "root", shot], timeout=60)
            self.data = x.run(["convert", shot, "-depth", "8", "rgb:-"], timeout=60).stdout
        if len(self.data) != SCREEN_WIDTH * SCREEN_HEIGHT * 3:
            raise AssertionError(f"screenshot of {len(self.data)} bytes")

    def pixel(self, x, y):
        i = (y * SCREEN_WIDTH + x) * 3
        return tuple(self.data[i:i + 3])


# --- Window event watcher ---------------------------------------------------

class _XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong),
                ("window", ctypes.c_ulong), ("override_redirect", ctypes.c_int)]


class _XConfigureEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong),
                ("window", ctypes.c_ulong), ("x", ctypes.c_int), ("y", ctypes.c_int),
                ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("above", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class _XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    # Unmap and destroy events share the map event's first fields.
    _fields_ = [("type", ctypes.c_int), ("xmap", _XMapEvent), ("xconfigure", _XConfigureEvent),
                ("xclient", _XClientMessageEvent), ("pad", ctypes.c_long * 24)]


class _XClassHint(ctypes.Structure):
    # Raw pointers: Xlib allocated them and XFree must get them back.
    _fields_ = [("res_name", ctypes.c_void_p), ("res_class", ctypes.c_void_p)]


_DESTROY_NOTIFY = 17
_UNMAP_NOTIFY = 18
_MAP_NOTIFY = 19
_CONFIGURE_NOTIFY = 22
_CLIENT_MESSAGE = 33
_STRUCTURE_NOTIFY_MASK = 1 << 17
_SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
_xlib = None
_error_handler = None


def _load_xlib():
    global _xlib, _error_handler
    if _xlib is None:
        lib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        lib.XOpenDisplay.restype = ctypes.c_void_p
        lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        lib.XDefaultRootWindow.restype = ctypes.c_ulong
        lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        lib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        lib.XConnectionNumber.argtypes = [ctypes.c_void_p]
        lib.XPending.argtypes = [ctypes.c_void_p]
        lib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_XEvent)]
        lib.XGetClassHint.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                      ctypes.POINTER(_XClassHint)]
        lib.XInternAtom.restype = ctypes.c_ulong
        lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        lib.XGetSelectionOwner.restype = ctypes.c_ulong
        lib.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        lib.XFree.argtypes = [ctypes.c_void_p]
        lib.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                   ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                   ctypes.POINTER(ctypes.c_uint)]
        lib.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
            ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        lib.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                   ctypes.POINTER(ctypes.c_void_p)]
        lib.XFlush.argtypes = [ctypes.c_void_p]
        lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        lib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                   ctypes.POINTER(_XEvent)]
        lib.XCreateSimpleWindow.restype = ctypes.c_ulong
        lib.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                            ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                            ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
        lib.XMoveWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int]
        lib.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
        # A window may vanish before we ask for its class: not an error here.
        _error_handler = handler_type(lambda display, event: 0)
        lib.XSetErrorHandler.argtypes = [handler_type]
        lib.XSetErrorHandler(_error_handler)
        _xlib = lib
    return _xlib


def selection_owner(x, selection):
    """The window owning an X selection, 0 when none does."""
    lib = _load_xlib()
    dpy = lib.XOpenDisplay(x.display.encode())
    if not dpy:
        return 0
    try:
        return lib.XGetSelectionOwner(dpy, lib.XInternAtom(dpy, selection.encode(), 0))
    finally:
        lib.XCloseDisplay(dpy)


def _class_of(lib, dpy, window):
    """The class part of WM_CLASS; None when unset or the window is gone."""
    hint = _XClassHint()
    if not lib.XGetClassHint(dpy, window, ctypes.byref(hint)):
        return None
    cls = ctypes.string_at(hint.res_class).decode("utf-8", "replace") if hint.res_class else ""
    for p in (hint.res_name, hint.res_class):
        if p:
            lib.XFree(p)
    return cls


def _name_of(lib, dpy, window, net_wm_name, utf8_string):
    """_NET_WM_NAME, else WM_NAME, as xwininfo shows it; None when neither is
    set or the window is gone."""
    actual_type = ctypes.c_ulong()
    actual_format = ctypes.c_int()
    count = ctypes.c_ulong()
    after = ctypes.c_ulong()
    data = ctypes.c_void_p()
    if lib.XGetWindowProperty(dpy, window, net_wm_name, 0, 4096, 0, utf8_string,
                              ctypes.byref(actual_type), ctypes.byref(actual_format),
                              ctypes.byref(count), ctypes.byref(after),
                              ctypes.byref(data)) == 0 and data.value:
        try:
            if actual_type.value == utf8_string and actual_format.value == 8:
                return ctypes.string_at(data.value, count.value).decode("utf-8", "replace")
        finally:
            lib.XFree(data)
    name = ctypes.c_void_p()
    if lib.XFetchName(dpy, window, ctypes.byref(name)) and name.value:
        try:
            return ctypes.string_at(name.value).decode("utf-8", "replace")
        finally:
            lib.XFree(name)
    return None


def window_tree(x):
    """Every window below the root, top of each stack first and parents
    before their children: (id, depth, name, class), depth 1 for children
    of the root. Walked here with Xlib rather than by xwininfo -tree, which
    fails outright (BadWindow) when a window goes while it walks: here that
    window's own queries fail quietly and it is left out with its subtree."""
    if not x.alive():
        # Xlib ends the process on I/O errors.
        raise AssertionError("the X server is gone")
    lib = _load_xlib()
    dpy = lib.XOpenDisplay(x.display.encode())
    if not dpy:
        raise AssertionError(f"cannot open {x.display} (server running: {x.alive()})")
    try:
        net_wm_name = lib.XInternAtom(dpy, b"_NET_WM_NAME", 0)
        utf8_string = lib.XInternAtom(dpy, b"UTF8_STRING", 0)
        found = []

        def walk(window, depth):
            root, parent = ctypes.c_ulong(), ctypes.c_ulong()
            children = ctypes.POINTER(ctypes.c_ulong)()
            count = ctypes.c_uint()
            if not lib.XQueryTree(dpy, window, ctypes.byref(root), ctypes.byref(parent),
                                  ctypes.byref(children), ctypes.byref(count)):
                return
            ids = [children[i] for i in range(count.value)]
            if children:
                lib.XFree(children)
            for child in reversed(ids):  # the server lists the bottom first
                found.append((child, depth, _name_of(lib, dpy, child, net_wm_name, utf8_string),
                              _class_of(lib, dpy, child)))
                walk(child, depth + 1)

        walk(lib.XDefaultRootWindow(dpy), 1)
        return found
    finally:
        lib.XCloseDisplay(dpy)


class WindowWatcher:
    """Records, in the server's order, the maps (with the window's WM_CLASS
    class as it was then), unmaps, destructions and geometry changes of
    top-level windows."""

    def __init__(self, x):
        self.lib = _load_xlib()
        self._x = x
        self.dpy = self.lib.XOpenDisplay(x.display.encode())
        if not self.dpy:
            raise AssertionError(f"cannot open {x.display} (server running: {x.alive()})")
        # Structure notify too: the toolkit answers a ping to the root with
        # that mask.
        self.lib.XSelectInput(self.dpy, self.lib.XDefaultRootWindow(self.dpy),
                              _SUBSTRUCTURE_NOTIFY_MASK | _STRUCTURE_NOTIFY_MASK)
        self.lib.XFlush(self.dpy)
        # A second connection for requests, so the reader thread has its own.
        self._sender = self.lib.XOpenDisplay(x.display.encode())
        if not self._sender:
            raise AssertionError(f"cannot open {x.display} (server running: {x.alive()})")
        self._serial = 0
        self._probe = 0
        # ("map", window, override_redirect, class or None), ("unmap", window),
        # ("destroy", window), ("configure", window, x, y, width, height),
        # ("client", window, message type atom, data as five longs)
        self.events = []
        self._lock = threading.Lock()
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._run, daemon=True)
        self._thread.start()

    def _class_of(self, window):
        return _class_of(self.lib, self.dpy, window)

    def _record(self, event):
        t = event.type
        if t == _MAP_NOTIFY:
            m = event.xmap
            return ("map", m.window, bool(m.override_redirect), self._class_of(m.window))
        if t == _UNMAP_NOTIFY:
            return ("unmap", event.xmap.window)
        if t == _DESTROY_NOTIFY:
            return ("destroy", event.xmap.window)
        if t == _CONFIGURE_NOTIFY:
            c = event.xconfigure
            return ("configure", c.window, c.x, c.y, c.width, c.height)
        if t == _CLIENT_MESSAGE:
            c = event.xclient
            return ("client", c.window, c.message_type, tuple(c.data))
        return None

    def _run(self):
        fd = self.lib.XConnectionNumber(self.dpy)
        event = _XEvent()
        while not self._stop.is_set():
            while self.lib.XPending(self.dpy) > 0:
                self.lib.XNextEvent(self.dpy, ctypes.byref(event))
                entry = self._record(event)
                if entry:
                    with self._lock:
                        self.events.append(entry)
            try:
                select.select([fd], [], [], 0.05)
            except (OSError, ValueError):
                return

    def log(self):
        with self._lock:
            return list(self.events)

    def maps(self):
        """(window, override_redirect, class) of every map seen."""
        return [e[1:] for e in self.log() if e[0] == "map"]

    def sync_with_client(self, window, timeout=STEP_TIMEOUT):
        """Returns once the client owning window has handled every event
        sent to it before this call, and what it queued on them: a
        _NET_WM_PING it answers on the root, twice, since the toolkit may
        answer the first before its queued work runs."""
        lib = self.lib
        wm_protocols = lib.XInternAtom(self._sender, b"WM_PROTOCOLS", 0)
        ping = lib.XInternAtom(self._sender, b"_NET_WM_PING", 0)
        for _ in range(2):
            self._serial += 1
            serial = self._serial
            event = _XEvent()
            c = event.xclient
            c.type, c.send_event, c.window = _CLIENT_MESSAGE, 1, window
            c.message_type, c.format = wm_protocols, 32
            c.data[0], c.data[1], c.data[2] = ping, serial, window
            lib.XSendEvent(self._sender, window, 0, 0, ctypes.byref(event))
            lib.XSync(self._sender, 0)
            wait_until(lambda: any(e[0] == "client" and e[3][0] == ping and e[3][1] == serial
                                   for e in self.log()), timeout, f"window {window:#x} to answer")

    def sync_with_window_manager(self, timeout=STEP_TIMEOUT):
        """Returns once the window manager (if any) has handled every request
        it was handed before this call: a move of an unmapped window of ours,
        which reaches the window manager as a request after those."""
        lib = self.lib
        if not self._probe:
            root = lib.XDefaultRootWindow(self._sender)
            self._probe = lib.XCreateSimpleWindow(self._sender, root, -100, -100, 1, 1, 0, 0, 0)
        self._serial += 1
        x = -100 - self._serial
        probe = self._probe
        lib.XMoveWindow(self._sender, probe, x, -100)
        lib.XSync(self._sender, 0)
        wait_until(lambda: any(e[0] == "configure" and e[1] == probe and e[2] == x
                               for e in self.log()), timeout, "the window manager")

    def close(self):
        if self.dpy is None:
            return
        if self._x.alive():
            self.lib.XCloseDisplay(self._sender)
        self._stop.set()
        self._thread.join(5)
        # Xlib ends the process on I/O errors: a connection to a server that
        # is gone is left alone.
        if self._x.alive():
            self.lib.XCloseDisplay(self.dpy)
        self.dpy = None


# --- The program under test -----------------------------------------------

class Gadget:
    """One copy of the program in a folder of its own."""

    def __init__(self, session, name="qorva", settings=None, date=None, speed=None,
                 with_help=True, wrapper=None, extra_env=None):
        self.session = session
        self.folder = os.path.join(session.root, name)
        os.makedirs(self.folder)
        self.exe = os.path.join(self.folder, "qorva")
        shutil.copy2(binary_path(), self.exe)
        # What an installation puts beside the program: the translations
        # always, the help pages (qorva.html, qorva.<language>.html) unless
        # a test wants them missing.
        built = os.path.dirname(binary_path())
        self.program_files = ["qorva"]
        for f in sorted(os.listdir(built)):
            if (f.startswith("qorva_") and f.endswith(".qm")) or (
                    with_help and f.startswith("qorva.") and f.endswith(".html")):
                shutil.copy2(os.path.join(built, f), self.folder)
                self.program_files.append(f)
        self.ini = os.path.join(self.folder, "qorva.ini")
        if settings is not None:
            with open(self.ini, "wb") as f:
                f.write(settings if isinstance(settings, bytes) else encode_settings(settings))
        # The program's clock starts at date and runs speed times as fast as
        # the real one (libfaketime).
        self.date = date
        self.speed = speed
        self.wrapper = wrapper or []
        self.extra_env = extra_env or {}
        self.process = None
        self.window = None

    def env(self):
        s = self.session
        supp = os.path.join(source_dir(), "tests", "lsan.supp")
        asan = ["detect_leaks=1", "abort_on_error=0", "detect_stack_use_after_return=1"]
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "DISPLAY": s.x.display,
            "HOME": s.home, "XDG_CONFIG_HOME": s.config_home, "XDG_RUNTIME_DIR": s.runtime_dir,
            # The user's language (C: the program's own Japanese, with the
            # toolkit's Japanese standard buttons はい(&Y) / いいえ(&N)).
            "LANG": s.locale, "LC_ALL": s.locale, "TZ": "Asia/Tokyo",
            "DBUS_SESSION_BUS_ADDRESS": s.bus_address,
            "LSAN_OPTIONS": f"suppressions={supp}:print_suppressions=0",
            "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1",
        }
        if self.date or self.speed:
            asan.append("verify_asan_link_order=0")
            env["LD_PRELOAD"] = faketime_library()
            # "@" starts the clock there and lets it run, so timers fire;
            # "+0" keeps the real time.
            start = "@" + self.date if self.date else "+0"
            env["FAKETIME"] = start + (f" x{self.speed}" if self.speed else "")
            env["FAKETIME_DONT_RESET"] = "1"
        env["ASAN_OPTIONS"] = ":".join(asan)
        env.update(self.extra_env)
        return env

    def start(self, wait=True):
        self.process = Process(self.wrapper + [self.exe], self.env(), cwd=self.folder,
                               name="qorva")
        self.session.on_close(self.process.stop)
        if wait:
            self.wait_window()
        return self

    def wait_program_seconds(self, seconds, since):
        """Waits until the program's clock, running speed times as fast as
        the real one, has moved on seconds since the real instant since
        (time.monotonic())."""
        speed = self.speed or 1
        wait_until(lambda: (time.monotonic() - since) * speed >= seconds,
                   seconds / speed + STEP_TIMEOUT, f"{seconds} s of the program's clock")

    def wait_window(self, timeout=START_TIMEOUT):
        """The mapped gadget window of this process (class TFQorva)."""
        x = self.session.x
        argv = ["xdotool", "search", "--sync", "--all", "--onlyvisible",
                "--pid", str(self.process.pid), "--class", "^TFQorva$"]
        try:
            r = x.run(argv, check=False, timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"no TFQorva window within {timeout:.0f} s; the process's "
                                 f"viewable windows: {self.visible_windows()}; stderr:\n"
                                 f"{self.process.stderr}") from None
        ids = [int(i) for i in r.stdout.split()]
        if r.returncode != 0 or len(ids) != 1:
            raise AssertionError(f"window search gave {r.stdout!r}; stderr:\n"
                                 f"{self.process.stderr}")
        self.window = ids[0]
        return self.window

    def visible_windows(self):
        """The process's viewable windows as (id, WM_CLASS), for messages."""
        x = self.session.x
        r = x.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                  check=False)
        found = []
        for wid in r.stdout.split():
            cls = x.run(["xprop", "-id", wid.decode(), "WM_CLASS"], check=False).stdout
            found.append((hex(int(wid)), cls.decode().split("=")[-1].strip()))
        return found

    def geometry(self):
        return self.session.x.geometry(self.window)

    def settings_bytes(self):
        with open(self.ini, "rb") as f:
            return f.read()

    def close_by_signal(self, sig=signal.SIGTERM):
        self.process.signal(sig)
        return self.process.wait()

    def open_menu(self):
        """Right click on the window; returns the popup menu's window."""
        x = self.session.x
        gx, gy, w, h = self.geometry()
        before = set(x.popup_menus())
        # Two right clicks at one spot within the double-click time make a
        # double click, which closes the menu the first one opened: scripted
        # input is that fast, so successive openings alternate between two
        # spots.
        self._menu_spot = 1 - getattr(self, "_menu_spot", 1)
        fx, fy = ((1, 1), (3, 3))[self._menu_spot]
        x.xdotool("mousemove", gx + w * fx // 4, gy + h * fy // 4, "click", "3")
        menus = wait_until(lambda: [m for m in x.popup_menus() if m not in before],
                           what="the popup menu")
        return menus[0]

    def menu_command(self, key):
        self.open_menu()
        self.session.x.xdotool("key", key)

    def assert_clean_stderr(self, test):
        test.assertIsNone(SANITIZER_REPORT.search(self.process.stderr),
                          f"sanitizer report:\n{self.process.stderr}")


class Session:
    """Per-test scope: a temporary root, an X server, and every process and
    watcher started; close() ends them in reverse order."""

    def __init__(self, test):
        self._closers = []
        # The locale the program runs under; a test class may name another.
        self.locale = getattr(test, "LOCALE", "C")
        self.root = tempfile.mkdtemp(prefix="qorva-e2e-")
        self.on_close(lambda: shutil.rmtree(self.root, ignore_errors=True))
        self.home = os.path.join(self.root, "home")
        self.config_home = os.path.join(self.root, "config")
        self.runtime_dir = os.path.join(self.root, "runtime")
        for d in (self.home, self.config_home):
            os.makedirs(d)
        os.makedirs(self.runtime_dir, mode=0o700)
        test.addCleanup(self.close)
        # No session bus unless a test starts its own: an address that
        # refuses every connection. Without one, D-Bus would autolaunch a
        # daemon that outlives the test and writes into the test's HOME.
        self.bus_address = "unix:path=" + os.path.join(self.root, "no-session-bus")
        self.x = XServer(self)

    def on_close(self, fn):
        self._closers.append(fn)

    def close(self):
        while self._closers:
            fn = self._closers.pop()
            try:
                fn()
            except Exception:  # teardown goes on; the test already has its verdict
                pass

    def gadget(self, **kwargs):
        return Gadget(self, **kwargs)

    def watcher(self):
        w = WindowWatcher(self.x)
        self.on_close(w.close)
        return w

    def process(self, argv, env=None, name=None):
        full = self.x.env()
        full.update({"HOME": self.home, "XDG_CONFIG_HOME": self.config_home,
                     "XDG_RUNTIME_DIR": self.runtime_dir,
                     "DBUS_SESSION_BUS_ADDRESS": self.bus_address})
        full.update(env or {})
        p = Process(argv, full, cwd=self.root, name=name)
        self.on_close(p.stop)
        return p

    def start_session_bus(self):
        """A private session bus for this test, ended with it; gadgets and
        processes started afterwards use it. Returns its address."""
        socket = os.path.join(self.root, "session-bus")
        bus = Process(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--nosyslog",
                       f"--address=unix:path={socket}", "--print-address=1"],
                      {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.home,
                       "XDG_RUNTIME_DIR": self.runtime_dir, "DISPLAY": self.x.display},
                      cwd=self.root, name="dbus-daemon")
        self.on_close(bus.stop)

        def printed_address():
            if bus.stdout.endswith("\n"):
                return bus.stdout.strip()
            if not bus.alive():
                raise AssertionError(f"dbus-daemon ended: {bus.stderr}")
            return None
        address = wait_until(printed_address, START_TIMEOUT, "the session bus")
        self.bus_address = address
        self.bus = bus
        return address

    def start_window_manager(self):
        """A light window manager, which keeps the windows' stacking states."""
        self.process(["openbox", "--sm-disable"], name="openbox")
        wait_until(lambda: selection_owner(self.x, "WM_S0"), START_TIMEOUT, "the window manager")

    def start_tray(self):
        """A window manager and a panel with a notification area (the panel
        waits for a window manager before it shows)."""
        self.start_window_manager()
        rc = os.path.join(self.root, "tint2rc")
        with open(rc, "w") as f:
            f.write("panel_items = S\npanel_size = 100% 30\n"
                    "panel_position = top right horizontal\npanel_layer = normal\n"
                    "disable_transparency = 1\nsystray_padding = 2 2 2\n"
                    "systray_icon_size = 24\n")
        self.process(["tint2", "-c", rc], name="tint2")
        wait_until(lambda: selection_owner(self.x, "_NET_SYSTEM_TRAY_S0"), START_TIMEOUT,
                   "the notification area")

    def park_pointer(self):
        """Moves the pointer to a corner where no test puts a window, so
        no tooltip or hover covers what a screenshot looks at."""
        self.x.xdotool("mousemove", 2, SCREEN_HEIGHT - 3)


def unprivileged_wrapper(session, user="nobody", group="nogroup"):
    """A wrapper that starts a gadget as a user who cannot write everywhere,
    with the session's home, configuration and runtime folders handed to that
    user. Root may write into any folder, so a root test run drops to user;
    any other user is unprivileged already and runs as itself ([])."""
    if os.geteuid() != 0:
        return []
    setpriv = shutil.which("setpriv")
    if not setpriv:
        raise unittest.SkipTest("setpriv (util-linux) is needed to drop root's privileges")
    import grp
    import pwd
    try:
        uid, gid = pwd.getpwnam(user).pw_uid, grp.getgrnam(group).gr_gid
    except KeyError:
        raise unittest.SkipTest(f"no user {user} or group {group} to run as") from None
    os.chmod(session.root, 0o755)
    for d in (session.home, session.config_home, session.runtime_dir):
        os.chown(d, uid, gid)
    return [setpriv, f"--reuid={uid}", f"--regid={gid}", "--clear-groups", "--"]


class E2ETest(unittest.TestCase):
    def setUp(self):
        self.s = Session(self)
        self.x = self.s.x
