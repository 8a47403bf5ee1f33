"""Started with standard input, output or error closed (as some launchers
do): the gadget still shows, saves at SIGTERM, and the command line answers."""

import os
import signal
import subprocess

from harness import E2ETest, binary_path, encode_settings, settings_lines

# Every combination of descriptors 0, 1 and 2 closed.
COMBINATIONS = [[fd for fd in range(3) if mask & (1 << fd)] for mask in range(1, 8)]


def closing(fds):
    """A shell wrapper that closes fds and then runs the program in its place."""
    redirections = " ".join(f"{fd}>&-" for fd in fds)
    return ["/bin/sh", "-c", f'exec "$0" "$@" {redirections}']


class ClosedDescriptorsTest(E2ETest):
    def test_the_gadget_shows_and_saves(self):
        gadgets = []
        for fds in COMBINATIONS:
            name = "closed-" + "".join(map(str, fds))
            gadgets.append((fds, self.s.gadget(name=name, wrapper=closing(fds)).start(wait=False)))
        for fds, g in gadgets:
            with self.subTest(closed=fds):
                g.wait_window()
                self.assertEqual(g.geometry()[:2], (200, 100))
        for fds, g in gadgets:
            with self.subTest(closed=fds):
                self.assertEqual(g.close_by_signal(signal.SIGTERM), 0)
                self.assertEqual(g.settings_bytes(), encode_settings(settings_lines()))

    def test_the_command_line_answers(self):
        env = dict(os.environ, TZ="Asia/Tokyo", LC_ALL="C")
        for fds in COMBINATIONS:
            for args in (["--age"], ["--phases", "--json"], ["--version"]):
                with self.subTest(closed=fds, args=args):
                    r = subprocess.run(closing(fds) + [binary_path()] + args, env=env,
                                       stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                       timeout=60)
                    self.assertEqual(r.returncode, 0, r.stderr.decode(errors="replace"))
                    if 1 not in fds:
                        self.assertTrue(r.stdout)
                    if 2 not in fds:
                        self.assertEqual(r.stderr, b"")
