"""The settings are written however the session ends, and a failed write
is reported without losing the file on disk."""

import errno
import os
import re
import signal
import sys
import unittest

from harness import START_TIMEOUT, E2ETest, encode_settings, settings_lines, wait_until
from test_drag import drag
from test_menu import OPTIONS_TITLE

# Started without a settings file: defaults, window 62 x 59 at 200, 100
# (MoonHeight 40 with the label). Dragged by 40, 30 it sits at 240, 130.
MOVED = encode_settings(settings_lines(Top=130, Left=240))


def session_manager_path():
    path = os.environ.get("QORVA_SESSION_MANAGER")
    if not path or not os.path.isfile(path):
        raise RuntimeError("QORVA_SESSION_MANAGER must name the built stand-in session "
                           "manager (ctest sets it)")
    return path


class EndOfSessionTest(E2ETest):
    def start_and_move(self, name, **kwargs):
        g = self.s.gadget(name=name, **kwargs).start()
        self.assertFalse(os.path.exists(g.ini))
        left, top, width, height = g.geometry()
        self.assertEqual((left, top), (200, 100))
        drag(self.x, (left + 5, top + 5), [(left + 25, top + 20), (left + 45, top + 35)])
        self.x.wait_geometry(g.window, (240, 130, width, height))
        return g

    def test_signals_save_and_exit(self):
        for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            with self.subTest(signal=sig.name):
                g = self.start_and_move(sig.name)
                self.assertEqual(g.close_by_signal(sig), 0)
                g.assert_clean_stderr(self)
                self.assertEqual(g.settings_bytes(), MOVED)

    def test_signal_while_a_dialog_is_open_saves(self):
        # A log-off may come while a modal dialog waits for the user.
        old = encode_settings(["; written by hand"] + settings_lines(Top=150, Left=250))
        for key, sig in (("o", signal.SIGTERM), ("r", signal.SIGHUP)):
            with self.subTest(menu_key=key):
                g = self.s.gadget(name=key, settings=old).start()
                before = {w["id"] for w in self.x.top_windows()}
                g.menu_command(key)  # options dialog, or the start-up question
                wait_until(lambda: [w for w in self.x.top_windows() if w["id"] not in before
                                    and w["cls"] == "Qorva"
                                    and not (self.x.window_info(w["id"])
                                             or {"override": True})["override"]],
                           what="the dialog")
                self.assertEqual(g.close_by_signal(sig), 0)
                g.assert_clean_stderr(self)
                self.assertEqual(g.settings_bytes(),
                                 encode_settings(settings_lines(Top=150, Left=250)))
        self.assertFalse(os.path.exists(os.path.join(self.s.config_home, "autostart")))

    def test_x_server_going_away_saves(self):
        g = self.start_and_move("xkill")
        self.x.kill()
        rc = g.process.wait()
        self.assertEqual(rc, 1)  # the toolkit ends the process with exit(1)
        g.assert_clean_stderr(self)
        self.assertEqual(g.settings_bytes(), MOVED)

    def test_x_server_going_away_after_an_options_change_saves(self):
        # MoonHeight 16 without the label: 26 x 22. One step down the size
        # list is 24: 2 * (26 div 4) + 26 = 38 wide, 30 high.
        g = self.s.gadget(name="options", settings=settings_lines(
            Top=200, Left=300, MoonHeight=16, DispMoonAge=0)).start()
        g.menu_command("o")
        dialog = wait_until(lambda: self.x.windows_named(OPTIONS_TITLE),
                            what="the options dialog")[0]
        # From the age check box to the size list, one step down, and Enter
        # accepts.
        self.x.press(dialog, "Tab", "Down", "Return")
        self.x.wait_geometry(g.window, (300, 200, 38, 30))
        self.x.wait_gone(dialog)
        self.x.kill()
        self.assertEqual(g.process.wait(), 1)
        g.assert_clean_stderr(self)
        self.assertEqual(g.settings_bytes(), encode_settings(
            settings_lines(Top=200, Left=300, MoonHeight=24, DispMoonAge=0)))

    def test_session_managers_save_request_saves_and_the_program_runs_on(self):
        # A log-off through a stand-in XSMP session manager: it asks for a
        # save, gets the answer, then calls the log-off off.
        sm = self.s.process([session_manager_path()], name="session manager")
        listening = wait_until(lambda: re.search(r"^listening (\S+)$", sm.stdout, re.M),
                               START_TIMEOUT, "the session manager to listen")
        g = self.start_and_move("logoff", extra_env={"SESSION_MANAGER": listening.group(1)})
        wait_until(lambda: "registered " in sm.stdout, what="the program to register")
        # Defaults have MoonHeight 40; one step down the size list is 48.
        g.menu_command("o")
        dialog = wait_until(lambda: self.x.windows_named(OPTIONS_TITLE),
                            what="the options dialog")[0]
        self.x.press(dialog, "Tab", "Down", "Return")
        self.x.wait_gone(dialog)
        self.assertFalse(os.path.exists(g.ini))

        sm.signal(signal.SIGUSR1)
        wait_until(lambda: "save-yourself-done" in sm.stdout, what="the program's answer")
        self.assertIn("save-yourself-done 1\n", sm.stdout)
        self.assertTrue(os.path.exists(g.ini), "nothing saved at the session manager's request")
        self.assertEqual(g.settings_bytes(),
                         encode_settings(settings_lines(Top=130, Left=240, MoonHeight=48)))
        self.assertTrue(g.process.alive())
        self.assertIn("shutdown-cancelled\n", sm.stdout)

        # The program runs on and takes commands again.
        g.menu_command("x")
        self.assertEqual(g.process.wait(), 0)
        g.assert_clean_stderr(self)
        self.assertEqual(sm.wait(), 0)
        self.assertIn("closed\n", sm.stdout)
        self.assertEqual(g.settings_bytes(),
                         encode_settings(settings_lines(Top=130, Left=240, MoonHeight=48)))

    def test_failed_save_is_reported_and_the_old_file_kept(self):
        # Files may not grow beyond 64 bytes, and the signal for that is
        # ignored, so the save fails with EFBIG (root ignores permissions).
        old = encode_settings(["; kept by hand"] + settings_lines(Top=150, Left=250))
        limit = ("import os, resource, signal, sys;"
                 "signal.signal(signal.SIGXFSZ, signal.SIG_IGN);"
                 "resource.setrlimit(resource.RLIMIT_FSIZE, (64, 64));"
                 "os.execv(sys.argv[1], sys.argv[1:])")
        g = self.s.gadget(settings=old, wrapper=[sys.executable, "-c", limit]).start()
        self.assertEqual(g.geometry()[:2], (250, 150))
        g.menu_command("x")
        box = self.x.wait_message_box()
        wait_until(lambda: g.ini in g.process.stderr, what="the error on stderr")
        self.assertIn("qorva: ", g.process.stderr)
        self.assertIn(os.strerror(errno.EFBIG), g.process.stderr)  # "File too large"
        self.assertTrue(g.process.alive())
        self.x.press(box, "Return")
        self.assertEqual(g.process.wait(), 0)
        g.assert_clean_stderr(self)
        self.assertEqual(g.settings_bytes(), old)
        self.assertEqual(sorted(os.listdir(g.folder)), sorted(g.program_files + ["qorva.ini"]))


if __name__ == "__main__":
    unittest.main()
