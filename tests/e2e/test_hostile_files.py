"""Settings files and limits that could end the program badly: a file size
limit set while it runs, and settings paths that are no settings file."""

import errno
import os
import signal
import subprocess
import unittest

from harness import E2ETest, encode_settings, settings_lines, wait_until

OLD = encode_settings(["; kept by hand"] + settings_lines(Top=150, Left=250))


class HostileFileTest(E2ETest):
    def assert_only_program_files(self, g):
        self.assertEqual(sorted(os.listdir(g.folder)), sorted(g.program_files + ["qorva.ini"]))

    def test_a_size_limit_set_while_running_fails_the_save_only(self):
        # The limit comes after the start, so the program has to have set
        # SIGXFSZ aside itself; else the save at the signal kills it.
        g = self.s.gadget(settings=OLD).start()
        self.assertEqual(g.geometry()[:2], (250, 150))
        subprocess.run(["prlimit", "--pid", str(g.process.pid), "--fsize=100"], check=True)
        rc = g.close_by_signal(signal.SIGTERM)
        self.assertEqual(rc, 0, f"ended by signal {-rc}" if rc < 0 else g.process.stderr)
        g.assert_clean_stderr(self)
        self.assertIn(g.ini, g.process.stderr)
        self.assertIn(os.strerror(errno.EFBIG), g.process.stderr)  # "File too large"
        self.assertEqual(g.settings_bytes(), OLD)
        self.assert_only_program_files(g)

    def test_no_settings_file_is_refused_by_name_and_left_alone(self):
        big = encode_settings(settings_lines()) + b" " * (2 << 20)
        cases = [("zero", "not a regular file"), ("big", "larger than 1 MiB")]
        for name, reason in cases:
            with self.subTest(file=name):
                g = self.s.gadget(name=name, settings=big if name == "big" else None)
                if name == "zero":
                    os.symlink("/dev/zero", g.ini)
                g.start(wait=False)
                # The reason naming the file, then "Qorva を終了します".
                first = self.x.wait_message_box()
                said = (f"qorva: Qorva のデータファイルではありません\nCannot open file "
                        f"{g.ini}: {reason}")
                try:
                    wait_until(lambda: said in g.process.stderr, what="the reason on stderr")
                except AssertionError:
                    self.assertIn(said, g.process.stderr)
                self.x.press(first, "Return")
                self.x.wait_gone(first)
                second = self.x.wait_message_box(exclude=[first])
                self.x.press(second, "Return")
                self.assertEqual(g.process.wait(), 0)
                g.assert_clean_stderr(self)
                if name == "zero":
                    self.assertEqual(os.readlink(g.ini), "/dev/zero")
                else:
                    self.assertEqual(g.settings_bytes(), big)
                self.assert_only_program_files(g)


if __name__ == "__main__":
    unittest.main()


class AdministratorsFilesTest(E2ETest):
    def test_the_first_usable_administrators_file_is_read_and_the_others_named(self):
        """XDG_CONFIG_DIRS=/a:/b, /a's file a FIFO, /b's a Qorva file: the
        gadget starts where /b says, names /a once, and reads /b as the
        command line does (see tests/app/test_command_line.py)."""
        a, b = os.path.join(self.s.root, "a"), os.path.join(self.s.root, "b")
        for d in (a, b):
            os.makedirs(os.path.join(d, "qorva"))
        first = os.path.join(a, "qorva", "qorva.ini")
        os.mkfifo(first)
        with open(os.path.join(b, "qorva", "qorva.ini"), "wb") as f:
            f.write(encode_settings(settings_lines(Top=140, Left=260)))
        g = self.s.gadget(settings=None, extra_env={"XDG_CONFIG_DIRS": f"{a}:{b}"}).start()
        self.assertEqual(g.geometry()[:2], (260, 140))
        lines = [l for l in g.process.stderr.splitlines() if "qorva:" in l]
        self.assertEqual(len(lines), 1, g.process.stderr)
        self.assertIn(first, lines[0])
        self.assertEqual(g.close_by_signal(signal.SIGTERM), 0)
        g.assert_clean_stderr(self)
