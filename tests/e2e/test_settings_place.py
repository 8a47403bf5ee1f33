"""Where the settings live: beside the executable when it can be replaced
there, else in the user's configuration folder; and paths are bytes."""

import os
import signal
import stat

from harness import E2ETest, encode_settings, settings_lines, unprivileged_wrapper

ADMIN = settings_lines(Top=150, Left=300, MoonHeight=24, TopMost=0)


class SettingsPlaceTest(E2ETest):
    def user_file(self):
        return os.path.join(self.s.config_home, "qorva", "qorva.ini")

    def test_read_only_folder_saves_to_the_users_place(self):
        wrapper = unprivileged_wrapper(self.s)
        g = self.s.gadget(settings=ADMIN, wrapper=wrapper)
        admin_bytes = g.settings_bytes()
        if not wrapper:
            os.chmod(g.folder, 0o555)
            self.addCleanup(os.chmod, g.folder, 0o755)
        # The administrator's file is read: its place, all its values.
        g.start()
        self.assertEqual(g.geometry()[:2], (300, 150))
        self.assertEqual(g.close_by_signal(signal.SIGTERM), 0)
        g.assert_clean_stderr(self)
        self.assertNotIn("qorva:", g.process.stderr)
        self.assertEqual(g.settings_bytes(), admin_bytes)
        with open(self.user_file(), "rb") as f:
            self.assertEqual(f.read(), encode_settings(ADMIN))
        self.assertEqual(stat.S_IMODE(os.stat(os.path.dirname(self.user_file())).st_mode), 0o700)

        # Read once: from now on the user's file is the one read and written.
        with open(self.user_file(), "wb") as f:
            f.write(encode_settings(settings_lines(Top=250, Left=350, MoonHeight=24)))
        g.start()
        self.assertEqual(g.geometry()[:2], (350, 250))
        self.assertEqual(g.close_by_signal(signal.SIGTERM), 0)
        g.assert_clean_stderr(self)
        with open(self.user_file(), "rb") as f:
            self.assertEqual(f.read(), encode_settings(settings_lines(Top=250, Left=350,
                                                                      MoonHeight=24)))
        self.assertEqual(g.settings_bytes(), admin_bytes)

    def test_a_writable_copy_keeps_its_file_beside_itself(self):
        wrapper = unprivileged_wrapper(self.s)
        g = self.s.gadget(settings=ADMIN, wrapper=wrapper)
        if wrapper:
            uid, gid = int(wrapper[1].split("=")[1]), int(wrapper[2].split("=")[1])
            os.chown(g.folder, uid, gid)
            os.chown(g.ini, uid, gid)
        g.start()
        self.assertEqual(g.geometry()[:2], (300, 150))
        self.assertEqual(g.close_by_signal(signal.SIGTERM), 0)
        g.assert_clean_stderr(self)
        self.assertEqual(g.settings_bytes(), encode_settings(ADMIN))
        self.assertFalse(os.path.exists(os.path.join(self.s.config_home, "qorva")))

    def test_a_folder_name_that_is_not_utf8(self):
        # A sibling named with U+FFFD's bytes is what a path recoded through
        # UTF-16 would reach instead.
        sibling = os.path.join(self.s.root, os.fsdecode(b"latin\xef\xbf\xbd"))
        os.makedirs(sibling)
        sibling_bytes = encode_settings(settings_lines(Top=400, Left=500))
        with open(os.path.join(sibling, "qorva.ini"), "wb") as f:
            f.write(sibling_bytes)
        g = self.s.gadget(name=os.fsdecode(b"latin\xe9"), settings=ADMIN).start()
        self.assertEqual(g.geometry()[:2], (300, 150))
        self.assertEqual(g.close_by_signal(signal.SIGTERM), 0)
        g.assert_clean_stderr(self)
        self.assertNotIn("qorva:", g.process.stderr)
        self.assertEqual(g.settings_bytes(), encode_settings(ADMIN))
        with open(os.path.join(sibling, "qorva.ini"), "rb") as f:
            self.assertEqual(f.read(), sibling_bytes)
