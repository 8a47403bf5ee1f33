"""What a screen reader gets over AT-SPI: the real program under Xvfb on a
private session bus (the module runs under dbus-run-session) with the
accessibility bus of at-spi2-core, read with pyatspi through the system's
Python. The gadget's name holds its age and phase; the details window's
calendar has a named cell per day; no element that takes the focus in the
details window or the dialogs is without a name."""

import json
import os
import queue
import re
import subprocess
import threading
import time
import unittest

from harness import STEP_TIMEOUT, E2ETest, faketime_library, settings_lines, wait_until

HERE = os.path.dirname(os.path.abspath(__file__))
SYSTEM_PYTHON = "/usr/bin/python3"
APP_NAME = "Qorva"


def unnamed_focusable(elements, window):
    return [e for e in elements if e["window"] == window and "focusable" in e["states"]
            and "showing" in e["states"] and not e["name"].strip()]


class OverAtSpi(E2ETest):
    LOCALE = "en_US.UTF-8"

    def setUp(self):
        self.assertTrue(os.environ.get("DBUS_SESSION_BUS_ADDRESS"),
                        "run on a private session bus: dbus-run-session -- python3 -m unittest")
        super().setUp()

    def dump(self):
        r = subprocess.run([SYSTEM_PYTHON, os.path.join(HERE, "atspi_dump.py"), APP_NAME],
                           env=self.atspi_env(), capture_output=True, timeout=60)
        if r.returncode != 0:
            raise AssertionError(f"atspi_dump.py failed: {r.stderr.decode(errors='replace')}")
        return json.loads(r.stdout.decode() or "[]")

    def wait_window(self, name, what):
        seen = []

        def found():
            seen[:] = self.dump()
            return [e for e in seen if e["window"] == name]
        wait_until(found, STEP_TIMEOUT * 2, what)
        return seen

    def atspi_env(self):
        env = dict(self.x.env())
        env["DBUS_SESSION_BUS_ADDRESS"] = os.environ["DBUS_SESSION_BUS_ADDRESS"]
        return env

    def gadget(self, date, **env):
        env.update({"DBUS_SESSION_BUS_ADDRESS": os.environ["DBUS_SESSION_BUS_ADDRESS"],
                    "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        return self.s.gadget(settings=settings_lines(Top=200, Left=300), date=date,
                             extra_env=env).start()

    def test_the_gadget_tells_when_its_name_changes(self):
        # The clock set two hours on (a jump the gadget sees within its
        # ten-second tick): the age goes on by 1/12 of a day, and the screen
        # reader is told the new name.
        stamp = os.path.join(self.s.root, "faketime")
        with open(stamp, "w") as f:
            f.write("@2026-12-17 14:43:00\n")
        # The clock read from a file, which the variable FAKETIME would
        # override.
        g = self.gadget(None, LD_PRELOAD=faketime_library(), FAKETIME_TIMESTAMP_FILE=stamp,
                        FAKETIME_NO_CACHE="1", FAKETIME_DONT_RESET="1",
                        ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:"
                                     "detect_stack_use_after_return=1:verify_asan_link_order=0")
        self.wait_window("Moon, age 8.20 days, First quarter, 50 % lit", "the gadget")
        listener = subprocess.Popen(
            [SYSTEM_PYTHON, os.path.join(HERE, "atspi_dump.py"), "--name-changes", APP_NAME,
             str(STEP_TIMEOUT * 4)], env=self.atspi_env(), stdout=subprocess.PIPE,
            stderr=subprocess.PIPE)
        self.addCleanup(listener.kill)
        self.assertEqual(listener.stdout.readline().decode().strip(), "ready")
        heard = queue.Queue()
        threading.Thread(target=lambda: [heard.put(json.loads(line.decode()))
                                         for line in listener.stdout], daemon=True).start()
        # The toolkit hears of a new listener through the registry a moment
        # after it says it is ready; a tick in that moment tells nobody. So
        # each attempt moves the clock two more hours, a new name to tell:
        # from 8.195 to 8.205 days, 2 / 24 of a day more each time.
        names = []
        told = None
        for stamp_time, age in (("16:43", r"8\.2[89]"), ("18:43", r"8\.3[67]"),
                                ("20:43", r"8\.4[45]")):
            with open(stamp, "w") as f:
                f.write(f"@2026-12-17 {stamp_time}:00\n")
            expected = rf"^Moon, age {age} days, [^,]+, 5\d % lit$"
            # Two ticks' time for the gadget to see the new clock.
            deadline = time.monotonic() + 20
            while told is None:
                try:
                    name = heard.get(timeout=max(0.0, deadline - time.monotonic()))
                except queue.Empty:
                    break
                names.append(name)
                if re.match(expected, name):
                    told = name
            if told is not None:
                break
        listener.kill()
        self.assertIsNotNone(told, (names, sorted({e["window"] for e in self.dump()})))
        self.assertEqual(g.close_by_signal(), 0)

    def test_names_a_screen_reader_reads(self):
        # In Tokyo on 2026-12-17 at 14:43 the Moon is 8.20 days old at first
        # quarter, half lit (README's worked example of --age).
        g = self.gadget("2026-12-17 14:43:00")
        gadget_name = "Moon, age 8.20 days, First quarter, 50 % lit"
        elements = self.wait_window(gadget_name, "the gadget over AT-SPI")
        gadget = [e for e in elements if e["window"] == gadget_name]
        # One element: the picture and the label are in its name.
        self.assertEqual(len(gadget), 1, gadget)
        self.assertIn("focusable", gadget[0]["states"])

        g.menu_command("i")
        elements = self.wait_window("Moon details", "the details window over AT-SPI")
        self.assertEqual(unnamed_focusable(elements, "Moon details"), [])
        cells = [e for e in elements if e["window"] == "Moon details"
                 and e["role"] == "table cell" and e["name"].strip()]
        self.assertGreaterEqual(len(cells), 28, [e["name"] for e in cells])

        g.menu_command("o")
        elements = self.wait_window("Options", "the options dialog over AT-SPI")
        self.assertEqual(unnamed_focusable(elements, "Options"), [])
        self.x.xdotool("key", "Escape")
        wait_until(lambda: not self.x.windows_named("Options"), what="the options dialog to close")

        # The place dialog, from its menu item (the menu's own names are
        # checked in process: its popup does not reach this dump).
        g.menu_command("p")
        elements = self.wait_window("Place", "the place dialog over AT-SPI")
        self.assertEqual(unnamed_focusable(elements, "Place"), [])
        self.x.xdotool("key", "Escape")
        wait_until(lambda: not self.x.windows_named("Place"), what="the place dialog to close")

        self.assertEqual(g.close_by_signal(), 0)
        g.assert_clean_stderr(self)


if __name__ == "__main__":
    unittest.main()
