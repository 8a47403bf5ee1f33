"""A display that cannot be opened ends the program with a plain word and
status 1, not with the toolkit's abort."""

import os
import subprocess
import time
import unittest

from harness import E2ETest, binary_path


def free_display(start):
    """A display number from start on with no server's socket or lock."""
    n = start
    while (os.path.exists(f"/tmp/.X11-unix/X{n}") or os.path.exists(f"/tmp/.X{n}-lock")):
        n += 1
    return f":{n}"


class ServerTest(E2ETest):
    def test_the_server_outlives_its_last_client(self):
        # The harness starts its servers with -noreset: without it a server
        # resets when its last client leaves, dropping what was left on it (a
        # root property here) and any program that connects at that moment.
        self.x.run(["xprop", "-root", "-f", "_QORVA_PROBE", "8s", "-set", "_QORVA_PROBE", "kept"])
        time.sleep(0.5)
        self.assertIn(b'"kept"', self.x.run(["xprop", "-root", "_QORVA_PROBE"]).stdout)


class SessionBusTest(E2ETest):
    def test_a_test_has_no_bus_or_its_own_which_ends_with_it(self):
        # By default no bus answers, so nothing autolaunches one that would
        # outlive the test and write into its HOME.
        ask = ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
               "/org/freedesktop/DBus", "org.freedesktop.DBus.ListNames"]
        none = self.s.process(ask, name="dbus-send")
        self.assertNotEqual(none.wait(), 0)
        address = self.s.start_session_bus()
        self.assertTrue(address.startswith("unix:path=" + self.s.root), address)
        ours = self.s.process(ask, name="dbus-send")
        self.assertEqual(ours.wait(), 0, ours.stderr)
        self.assertIn("org.freedesktop.DBus", ours.stdout)
        bus = self.s.bus
        self.s.close()
        self.assertFalse(bus.alive())
        self.assertEqual(os.listdir(self.s.root) if os.path.exists(self.s.root) else [], [])


class UnreachableDisplayTest(E2ETest):
    def run_qorva(self, display):
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": display,
               "HOME": self.s.home, "XDG_RUNTIME_DIR": self.s.runtime_dir,
               "LC_ALL": "en_US.UTF-8",
               "DBUS_SESSION_BUS_ADDRESS": self.s.bus_address}
        r = subprocess.run([binary_path()], env=env, cwd=self.s.root, capture_output=True,
                           timeout=30, stdin=subprocess.DEVNULL)
        return r.returncode, r.stderr.decode("utf-8", "replace")

    def test_the_display_is_named_and_the_status_is_1(self):
        # No server, no valid name, and a screen the running server lacks.
        # A "%2" in the name stays as it is.
        for display in (free_display(69), "nonsense", "no%2such", self.x.display + ".7"):
            with self.subTest(display=display):
                rc, err = self.run_qorva(display)
                self.assertEqual(rc, 1, err)
                self.assertIn(f'no X display to show the gadget on (cannot open "{display}")',
                              err)
                self.assertNotIn("Reinstalling", err)
        # The server's own screen works.
        self.assertTrue(self.x.alive())


if __name__ == "__main__":
    unittest.main()
