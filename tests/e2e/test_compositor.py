"""Under a Wayland compositor that places new X11 windows itself (Weston's
headless back end with XWayland): the place the gadget read is the place it
saves, unless the user moves it."""

import os
import re
import shutil
import subprocess
import unittest

import harness
from harness import E2ETest, encode_settings, orphan_guard, settings_lines, wait_until

X11_SOCKETS = "/tmp/.X11-unix"


class WestonXServer(harness.XServer):
    """Weston with XWayland on the display number it picks itself; X clients
    reach XWayland, which Weston starts at the first connection."""

    def __init__(self, session):
        if not shutil.which("weston") or not shutil.which("Xwayland"):
            raise unittest.SkipTest("weston and xwayland are needed (scripts/install-deps)")
        # Weston makes its X socket there and will not create the folder.
        if not os.path.isdir(X11_SOCKETS):
            os.makedirs(X11_SOCKETS, exist_ok=True)
            os.chmod(X11_SOCKETS, 0o1777)
        self.log_path = os.path.join(session.root, "weston.log")
        self._log = open(self.log_path, "wb")
        session.on_close(self._log.close)
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"),
               "XDG_RUNTIME_DIR": session.runtime_dir, "HOME": session.home,
               "DBUS_SESSION_BUS_ADDRESS": session.bus_address}
        self.process = subprocess.Popen(orphan_guard(
            ["weston", "--backend=headless-backend.so", "--xwayland", "--socket=qorva-test",
             f"--width={harness.SCREEN_WIDTH}", f"--height={harness.SCREEN_HEIGHT}",
             "--idle-time=0"]),
            env=env, stdin=subprocess.DEVNULL, stdout=self._log, stderr=self._log,
            start_new_session=True)
        session.on_close(self.stop)

        def display():
            with open(self.log_path, "rb") as f:
                m = re.search(rb"xserver listening on display (:\d+)", f.read())
            if self.process.poll() is not None:
                raise AssertionError(f"weston ended:\n{self.log()}")
            return m and m.group(1).decode()
        self.display = wait_until(display, harness.START_TIMEOUT, "weston's X display")
        wait_until(lambda: self.run(["xwininfo", "-root"], check=False).returncode == 0,
                   harness.START_TIMEOUT, "XWayland to accept connections")

    def log(self):
        with open(self.log_path, "rb") as f:
            return f.read().decode("utf-8", "replace")


class CompositorPlacementTest(E2ETest):
    def setUp(self):
        super().setUp()
        # The session's Xvfb is not used here.
        self.x = self.s.x = WestonXServer(self.s)

    def test_place_read_is_saved_without_a_drag(self):
        lines = settings_lines(Top=100, Left=200, MoonHeight=40, DispMoonAge=0)
        g = self.s.gadget(settings=lines).start()
        # Let the compositor place it and the gadget answer.
        seen = []

        def settled():
            seen.append(g.geometry()[:2])
            return len(seen) > 20 and len(set(seen[-20:])) == 1
        wait_until(settled, 15, "the window to stay in one place")
        self.assertEqual(g.close_by_signal(), 0)
        g.assert_clean_stderr(self)
        self.assertEqual(g.settings_bytes(), encode_settings(lines),
                         f"shown at {seen[-1]}; weston's log:\n{self.x.log()[-2000:]}")


if __name__ == "__main__":
    unittest.main()
