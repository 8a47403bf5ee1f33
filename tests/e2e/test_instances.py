"""One gadget per settings file: a second start brings the running one to
the front and exits 0; a killed gadget does not block the next start; named
instances run side by side with files and autostart entries of their own."""

import os
import signal
import subprocess
import time
import unittest

from harness import (STEP_TIMEOUT, E2ETest, binary_path, encode_settings, settings_lines,
                     wait_until)
from test_drag import drag

SECOND_START_TIMEOUT = 20.0  # a few seconds, with sanitizers on a shared machine


class OneWriterTest(E2ETest):
    def stacking(self, *windows):
        """The windows' places in the stacking order, bottom first."""
        order = [w["id"] for w in self.x.top_windows()]
        return [order.index(w) for w in windows]

    def test_a_second_start_brings_the_first_forward(self):
        g = self.s.gadget(settings=settings_lines(Top=200, Left=300)).start()
        # A second gadget (another instance) on top of the first.
        with open(os.path.join(g.folder, "cover.ini"), "wb") as f:
            f.write(encode_settings(settings_lines(Top=210, Left=310)))
        cover = self.s.gadget(name="cover")
        cover.exe, cover.folder = g.exe, g.folder
        cover.wrapper = []
        cover.process = self.s.process([g.exe, "--instance", "cover"], env=g.env(), name="cover")
        cover.wait_window()
        a, b = self.stacking(g.window, cover.window)
        self.assertLess(a, b)

        second = self.s.process([g.exe], env=dict(g.env(), LC_ALL="en_US.UTF-8"),
                                name="second")
        self.assertEqual(second.wait(SECOND_START_TIMEOUT), 0, second.stderr)
        self.assertIn("already running", second.stderr)
        wait_until(lambda: self.stacking(g.window, cover.window)[0] >
                   self.stacking(g.window, cover.window)[1], what="the first gadget on top")
        gadgets = [w for w in self.x.top_windows() if w["cls"] == "TFQorva"]
        self.assertEqual(len(gadgets), 2)
        self.assertTrue(g.process.alive())

        self.assertEqual(g.close_by_signal(signal.SIGTERM), 0)
        self.assertEqual(g.settings_bytes(), encode_settings(settings_lines(Top=200, Left=300)))
        g.assert_clean_stderr(self)

    # "Already running" and "brought to the front" in each language, from a
    # bilingual dictionary.
    ALREADY_RUNNING = {
        "C": ("既に動いています", "前面に出しました"),
        "en_US.UTF-8": ("already running", "brought to the front"),
        "de_DE.UTF-8": ("läuft bereits", "in den Vordergrund"),
        "fr_FR.UTF-8": ("déjà en cours d’exécution", "premier plan"),
        "ru_RU.UTF-8": ("уже запущен", "передний план"),
        "ko_KR.UTF-8": ("이미", "실행 중입니다"),
    }

    def test_a_second_start_says_so_in_the_users_language(self):
        g = self.s.gadget(settings=settings_lines(Top=200, Left=300)).start()
        for locale, words in self.ALREADY_RUNNING.items():
            with self.subTest(locale=locale):
                second = self.s.process([g.exe], env=dict(g.env(), LANG=locale, LC_ALL=locale),
                                        name="second-" + locale)
                self.assertEqual(second.wait(SECOND_START_TIMEOUT), 0, second.stderr)
                self.assertTrue(second.stderr.startswith("qorva: "), second.stderr)
                self.assertIn(g.ini, second.stderr)  # the settings file it runs with
                for word in words:
                    self.assertIn(word, second.stderr)
        self.assertTrue(g.process.alive())
        self.assertEqual(g.close_by_signal(signal.SIGTERM), 0)
        g.assert_clean_stderr(self)

    def test_under_a_window_manager_the_first_gets_the_focus(self):
        self.s.start_window_manager()
        g = self.s.gadget(settings=settings_lines(Top=200, Left=300)).start()
        # The user has gone to another desktop since the gadget started.
        self.assertEqual(self.desktop_of(g.window), 0)
        self.x.xdotool("set_desktop", "1")
        wait_until(lambda: self.root_cardinal("_NET_CURRENT_DESKTOP") == 1,
                   what="the second desktop")
        other = self.s.gadget(name="other", settings=settings_lines(Top=400, Left=600)).start()
        self.x.focus(other.window)
        second = self.s.process([g.exe], env=g.env(), name="second")
        self.assertEqual(second.wait(SECOND_START_TIMEOUT), 0, second.stderr)

        wait_until(lambda: self.root_cardinal("_NET_ACTIVE_WINDOW") == g.window,
                   what="the first gadget to be the active window")
        self.assertEqual(self.desktop_of(g.window), 1)

    def root_cardinal(self, name):
        out = self.x.run(["xprop", "-root", name]).stdout.decode()
        return int(out.split()[-1], 0)

    def desktop_of(self, window):
        out = self.x.run(["xprop", "-id", str(window), "_NET_WM_DESKTOP"]).stdout.decode()
        return int(out.split()[-1], 0)

    @unittest.skipUnless(os.geteuid() == 0, "mounting a small file system needs root")
    def test_a_full_runtime_folder_still_brings_the_first_forward(self):
        """Room for the lock file but not for its text (a one-page tmpfs,
        filled): the first gadget says so, and a second start still finds
        it, through the system's table of locks, and brings it forward."""
        runtime = self.s.runtime_dir
        r = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=4k,mode=0700", "tmpfs", runtime],
                           capture_output=True)
        if r.returncode != 0:
            self.skipTest("cannot mount a tmpfs: " + r.stderr.decode(errors="replace"))
        self.s.on_close(lambda: subprocess.run(["umount", "-l", runtime]))
        with open(os.path.join(runtime, "filler"), "wb") as f:
            f.write(b"\0" * 4096)
        g = self.s.gadget(settings=settings_lines(Top=200, Left=300),
                          extra_env={"LC_ALL": "en_US.UTF-8"}).start()
        wait_until(lambda: "cannot note where" in g.process.stderr,
                   what="the first gadget to say it could not note where it runs")
        second = self.s.process([g.exe], env=g.env(), name="second")
        self.assertEqual(second.wait(SECOND_START_TIMEOUT), 0, second.stderr)
        self.assertIn("brought to the front", second.stderr)
        gadgets = [w for w in self.x.top_windows() if w["cls"] == "TFQorva"]
        self.assertEqual(len(gadgets), 1)
        self.assertEqual(g.close_by_signal(signal.SIGTERM), 0)

    def test_a_killed_gadgets_lock_does_not_block_the_next_start(self):
        g = self.s.gadget(settings=settings_lines(Top=200, Left=300)).start()
        g.process.signal(signal.SIGKILL)
        g.process.wait()
        g.start()
        self.assertEqual(g.geometry()[:2], (300, 200))
        self.assertEqual(g.close_by_signal(signal.SIGTERM), 0)
        g.assert_clean_stderr(self)


class InstancesTest(E2ETest):
    def test_two_instances_keep_their_own_places_and_entries(self):
        g = self.s.gadget(settings=settings_lines(Top=100, Left=200))
        work_ini = os.path.join(g.folder, "work.ini")
        g.start()
        work = self.s.gadget(name="work-copy")
        work.process = self.s.process([g.exe, "--instance", "work"], env=g.env(), name="work")
        work.wait_window()
        # The new instance starts from the defaults, where the first one is:
        # drag it away, then end it before the first.
        left, top, width, height = work.geometry()
        self.assertEqual((left, top), (200, 100))
        drag(self.x, (left + 5, top + 5), [(left + 155, top + 105), (left + 305, top + 215)])
        self.x.wait_geometry(work.window, (500, 310, width, height))

        for gadget in (work, g):
            gadget.menu_command("r")
            box = self.x.wait_message_box()
            self.x.press(box, "alt+y")
            self.x.wait_gone(box)
        autostart = os.path.join(self.s.config_home, "autostart")
        entries = {"qorva.desktop": [g.exe],
                   "qorva-work.desktop": [g.exe, "--instance", "work"]}
        for name, argv in entries.items():
            path = os.path.join(autostart, name)
            wait_until(lambda: os.path.isfile(path), what=f"{path} to be written")
            r = subprocess.run(["desktop-file-validate", path], capture_output=True, text=True)
            self.assertEqual((r.returncode, r.stdout + r.stderr), (0, ""))
            with open(path, encoding="utf-8") as f:
                exec_line = [l for l in f.read().splitlines() if l.startswith("Exec=")][0]
            self.assertEqual(exec_line.split("=", 1)[1].split(" "), argv)

        self.assertEqual(work.close_by_signal(signal.SIGTERM), 0)
        self.assertEqual(g.close_by_signal(signal.SIGTERM), 0)
        with open(work_ini, "rb") as f:
            self.assertEqual(f.read(), encode_settings(settings_lines(Top=310, Left=500)))
        self.assertEqual(g.settings_bytes(), encode_settings(settings_lines(Top=100, Left=200)))
        self.assertEqual(sorted(f for f in os.listdir(g.folder) if f.endswith(".ini")),
                         ["qorva.ini", "work.ini"])

    def test_names_that_are_not_plain_are_refused(self):
        env = dict(os.environ, LC_ALL="C")
        env.pop("DISPLAY", None)
        for name in ("", "../x", "a/b", "a b", "x" * 65, "caf\u00e9", "-", "."):
            with self.subTest(name=name):
                r = subprocess.run([binary_path(), "--instance", name], env=env,
                                   capture_output=True, timeout=60)
                self.assertEqual(r.returncode, 2, r.stderr)
                self.assertIn(b"--instance", r.stderr)
                self.assertEqual(r.stdout, b"")
        # A plain name with a command-line option: the option answers.
        r = subprocess.run([binary_path(), "--instance", "work", "--version"], env=env,
                           capture_output=True, timeout=60)
        self.assertEqual(r.returncode, 0, r.stderr)
