"""Notifications against a real notification server: dunst on the test's X
server and a private session bus, the gadget dated by libfaketime before the
full moon of 2026-12-24 (01:28:27 UTC by the references in tests/sky/data,
10:28:27 in Tokyo, the gadget's zone here)."""

import json
import os
import signal
import subprocess
import time
import unittest

from harness import START_TIMEOUT, Session, settings_lines, wait_until

# 90 s before the full moon, and a moment within its minute.
BEFORE = "2026-12-24 10:26:57"
WITHIN = "2026-12-24 10:28:40"
# Seconds of the program's clock; from BEFORE it runs five times as fast as
# the real one, so the full moon comes 18 real seconds after the start.
TOLD_WITHIN = 150.0
SPEED = 5


class NotificationServer:
    """A session bus of the test's own with dunst on it."""

    def __init__(self, session):
        self.session = session
        self.bus = session.process(["dbus-daemon", "--session", "--print-address=1", "--nofork",
                                    "--nopidfile"], name="dbus-daemon")
        self.address = wait_until(lambda: self.bus.stdout.strip().splitlines()[0]
                                  if self.bus.stdout.strip() else None,
                                  START_TIMEOUT, "the session bus's address")
        self.dunst = session.process(["dunst"], env={"DBUS_SESSION_BUS_ADDRESS": self.address},
                                     name="dunst")
        wait_until(lambda: self.ctl("is-paused", check=False).returncode == 0, START_TIMEOUT,
                   "dunst on the bus")

    def ctl(self, *args, check=True):
        r = self.session.x.run(["env", f"DBUS_SESSION_BUS_ADDRESS={self.address}", "dunstctl",
                                *args], check=check)
        return r

    def count(self):
        """Notifications shown, waiting or gone to the history."""
        return sum(int(self.ctl("count", what).stdout) for what in
                   ("displayed", "waiting", "history"))

    def history(self):
        """(app name, summary, body) of every notification, oldest first."""
        self.ctl("close-all")
        data = json.loads(self.ctl("history").stdout)["data"][0]
        told = [(n["appname"]["data"], n["summary"]["data"], n["body"]["data"]) for n in data]
        return list(reversed(told))

    def barrier(self, text):
        """A notification of the test's own: once it is in, whatever was sent
        to the server before it is in too."""
        self.session.x.run(["env", f"DBUS_SESSION_BUS_ADDRESS={self.address}", "notify-send",
                            "-a", "test", text])
        wait_until(lambda: any(s == text for _, s, _ in self.history()), what=text)


class Notify(unittest.TestCase):
    def start(self, session, date, bus, ini=None, speed=None):
        g = session.gadget(name=f"q{len(self.gadgets)}", settings=ini, date=date, speed=speed,
                           extra_env={"DBUS_SESSION_BUS_ADDRESS": bus})
        self.gadgets.append(g)
        return g.start()

    def setUp(self):
        self.gadgets = []

    def test_a_full_moon_is_told_once_even_after_a_restart_within_its_minute(self):
        s = Session(self)
        server = NotificationServer(s)
        lines = settings_lines() + ["Notify=full-moon"]
        started = time.monotonic()
        g = self.start(s, BEFORE, server.address, lines, speed=SPEED)
        wait_until(lambda: server.count() >= 1, TOLD_WITHIN, "the full moon's notification")
        self.assertLess((time.monotonic() - started) * SPEED, TOLD_WITHIN)
        told = server.history()
        self.assertEqual(len(told), 1, told)
        app, summary, body = told[0]
        self.assertEqual((app, summary), ("Qorva", "満月"))
        self.assertIn("10:28", body)
        self.assertEqual(g.close_by_signal(), 0)
        g.assert_clean_stderr(self)

        # The same settings file again, within the full moon's minute: the
        # record in the state folder says it was told. The menu opening
        # shows the start-up check has run; the barrier that whatever it
        # sent has arrived. The clock runs at the real speed here, so that
        # the start stays within the minute however slow it is.
        g.date = WITHIN
        g.speed = None
        g.start()
        g.open_menu()
        server.barrier("barrier")
        self.assertEqual([t for t in server.history() if t[0] == "Qorva"], told)
        self.assertEqual(g.close_by_signal(), 0)
        state = os.path.join(s.home, ".local", "state", "qorva")
        self.assertEqual(os.stat(state).st_mode & 0o777, 0o700)
        records = [f for f in os.listdir(state) if f.endswith(".told")]
        self.assertEqual(len(records), 1)
        with open(os.path.join(state, records[0])) as f:
            self.assertEqual(f.read(), "full-moon-20261224T0128Z\n")

    def test_without_a_server_the_gadget_runs_and_saves_as_before(self):
        s = Session(self)
        lines = settings_lines() + ["Notify=full-moon"]
        nobus = "unix:path=" + os.path.join(s.root, "no-bus-here")
        g = self.start(s, WITHIN, nobus, lines)
        before = g.settings_bytes()
        wait_until(lambda: "was not shown" in g.process.stderr, START_TIMEOUT,
                   "the line on stderr")
        self.assertEqual(g.process.stderr.count("was not shown"), 1, g.process.stderr)
        self.assertTrue(g.process.alive())
        g.open_menu()  # still answering
        self.assertEqual(g.close_by_signal(), 0)
        self.assertEqual(g.settings_bytes(), before)
        g.assert_clean_stderr(self)


if __name__ == "__main__":
    unittest.main()
