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


class UnreachableDisplayTest(E2ETest):
    def run_qorva(self, display):
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": display,
               "HOME": self.s.home, "XDG_RUNTIME_DIR": self.s.runtime_dir, "LC_ALL": "C"}
        r = subprocess.run([binary_path()], env=env, cwd=self.s.root, capture_output=True,
                           timeout=30, stdin=subprocess.DEVNULL)
        return r.returncode, r.stderr.decode("utf-8", "replace")

    def test_the_display_is_named_and_the_status_is_1(self):
        # No server, no valid name, and a screen the running server lacks.
        for display in (free_display(69), "nonsense", self.x.display + ".7"):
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
