"""The installed program (cmake --install of this build, as make install and
the package do it), run as root and as an unprivileged user: it never writes
into its installation, keeps its settings in the user's folder, reads the
administrator's defaults from $XDG_CONFIG_DIRS without writing them, skips an
administrator's file that cannot serve, and never writes through a link that
another user controls."""

import os
import pwd
import shutil
import signal
import stat
import subprocess
import tempfile
import unittest

from harness import (START_TIMEOUT, E2ETest, Gadget, SANITIZER_REPORT, encode_settings,
                     settings_lines, unprivileged_wrapper)

ADMIN = settings_lines(Top=150, Left=300, MoonHeight=24, TopMost=0)


def tree(folder):
    """Every path under folder with its size and modification time."""
    found = {}
    for d, dirs, files in os.walk(folder):
        for n in dirs + files:
            p = os.path.join(d, n)
            st = os.lstat(p)
            found[p] = (st.st_size, st.st_mtime_ns)
    return found


class InstalledProgram:
    """One installation of this build in a prefix of its own."""

    def __init__(self):
        build = os.environ.get("QORVA_BUILD_DIR")
        if not build:
            raise RuntimeError("QORVA_BUILD_DIR must name the build tree (ctest sets it)")
        self.root = tempfile.mkdtemp(prefix="qorva-installed-")
        os.chmod(self.root, 0o755)
        self.prefix = os.path.join(self.root, "usr")
        subprocess.run(["cmake", "--install", build, "--prefix", self.prefix], check=True,
                       stdout=subprocess.DEVNULL)
        self.folder = os.path.join(self.prefix, "lib", "qorva")
        self.command = os.path.join(self.prefix, "bin", "qorva")

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)


class InstalledTest(E2ETest):
    @classmethod
    def setUpClass(cls):
        cls.installed = InstalledProgram()

    @classmethod
    def tearDownClass(cls):
        cls.installed.remove()

    def setUp(self):
        super().setUp()
        self.xdg = os.path.join(self.s.root, "xdg")
        self.admin = os.path.join(self.xdg, "qorva", "qorva.ini")
        os.makedirs(os.path.dirname(self.admin))
        os.chmod(self.s.root, 0o755)
        for d in (self.xdg, os.path.dirname(self.admin)):
            os.chmod(d, 0o755)

    def start(self, wrapper, args=()):
        """The installed command, as the session's user would start it."""
        self.starts = getattr(self, "starts", 0) + 1
        # The copy Gadget makes in a folder of its own is not used.
        g = Gadget(self.s, name=f"unused{self.starts}", wrapper=wrapper,
                   extra_env={"XDG_CONFIG_DIRS": self.xdg})
        # Started through the command on the PATH, a link to the program.
        g.exe = self.installed.command
        g.start(wait=False)
        return g

    def user_file(self):
        return os.path.join(self.s.config_home, "qorva", "qorva.ini")

    def run_once(self, wrapper, expected_place):
        before = tree(self.installed.folder)
        g = self.start(wrapper)
        g.wait_window(START_TIMEOUT)
        self.assertEqual(g.geometry()[:2], expected_place)
        self.assertEqual(g.close_by_signal(signal.SIGTERM), 0)
        g.assert_clean_stderr(self)
        self.assertEqual(tree(self.installed.folder), before,
                         "the program wrote into its installation")
        return g

    def users(self):
        """Root itself, then an unprivileged user (who is the test's user
        when the tests do not run as root)."""
        yield "root" if os.geteuid() == 0 else "user", []
        wrapper = unprivileged_wrapper(self.s)
        if wrapper:
            yield "nobody", wrapper

    def reset_home(self):
        """A first start for the next user: no settings, no lock folder
        (each user has a runtime folder of their own)."""
        shutil.rmtree(os.path.join(self.s.config_home, "qorva"), ignore_errors=True)
        shutil.rmtree(os.path.join(self.s.runtime_dir, "qorva"), ignore_errors=True)

    def test_settings_in_the_users_folder_and_the_administrators_read_only(self):
        with open(self.admin, "wb") as f:
            f.write(encode_settings(ADMIN))
        os.chmod(self.admin, 0o644)
        admin_stat = os.stat(self.admin)
        for who, wrapper in self.users():
            with self.subTest(user=who):
                self.reset_home()
                g = self.run_once(wrapper, (300, 150))
                self.assertNotIn("qorva:", g.process.stderr)
                with open(self.user_file(), "rb") as f:
                    self.assertEqual(f.read(), encode_settings(ADMIN))
                folder = os.path.dirname(self.user_file())
                self.assertEqual(stat.S_IMODE(os.stat(folder).st_mode), 0o700)
                if wrapper:
                    self.assertEqual(os.stat(self.user_file()).st_uid,
                                     pwd.getpwnam("nobody").pw_uid)
                # From now on the user's file is read.
                with open(self.user_file(), "wb") as f:
                    f.write(encode_settings(settings_lines(Top=250, Left=350)))
                self.run_once(wrapper, (350, 250))
                with open(self.user_file(), "rb") as f:
                    self.assertEqual(f.read(), encode_settings(settings_lines(Top=250, Left=350)))
                st = os.stat(self.admin)
                self.assertEqual((st.st_size, st.st_mtime_ns),
                                 (admin_stat.st_size, admin_stat.st_mtime_ns))

    def test_an_administrators_file_that_cannot_serve_is_skipped(self):
        cases = [("a folder", lambda: os.makedirs(self.admin), "Is a directory"),
                 ("another program's file",
                  lambda: open(self.admin, "wb").write(encode_settings(["Top=5", "Left=5"])),
                  "not a Qorva settings file")]
        wrapper = unprivileged_wrapper(self.s)
        if wrapper:
            cases.append(("unreadable", lambda: (open(self.admin, "wb").write(
                encode_settings(ADMIN)), os.chmod(self.admin, 0o600)), "Permission denied"))
        for name, plant, reason in cases:
            for who, w in ([("nobody", wrapper)] if wrapper else [("user", [])]):
                with self.subTest(file=name, user=who):
                    self.reset_home()
                    if os.path.isdir(self.admin):
                        os.rmdir(self.admin)
                    elif os.path.exists(self.admin):
                        os.remove(self.admin)
                    plant()
                    g = self.run_once(w, (200, 100))
                    lines = [l for l in g.process.stderr.splitlines() if "qorva:" in l]
                    self.assertEqual(len(lines), 1, g.process.stderr)
                    self.assertIn(self.admin, lines[0])
                    self.assertIn(reason, lines[0])
                    with open(self.user_file(), "rb") as f:
                        self.assertEqual(f.read(), encode_settings(settings_lines()))

    @unittest.skipUnless(os.geteuid() == 0, "the writer must be root, the link another user's")
    def test_root_never_writes_through_another_users_link(self):
        nobody = pwd.getpwnam("nobody")
        folder = os.path.join(self.s.config_home, "qorva")
        os.makedirs(folder)
        os.chown(folder, nobody.pw_uid, nobody.pw_gid)
        secret = os.path.join(self.s.root, "root-only")
        with open(secret, "wb") as f:
            f.write(b"root's own\n")
        os.chmod(secret, 0o600)
        g = self.start([])
        g.wait_window(START_TIMEOUT)
        # The other user plants a link after the start.
        link = self.user_file()
        os.symlink(secret, link)
        os.lchown(link, nobody.pw_uid, nobody.pw_gid)
        self.assertEqual(g.close_by_signal(signal.SIGTERM), 0)
        with open(secret, "rb") as f:
            self.assertEqual(f.read(), b"root's own\n")
        self.assertTrue(os.path.islink(link))
        self.assertIn(link, g.process.stderr)
        self.assertIn("symbolic link", g.process.stderr)
        self.assertEqual(sorted(os.listdir(folder)), ["qorva.ini"])


if __name__ == "__main__":
    unittest.main()
