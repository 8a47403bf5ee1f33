"""A settings file that is not the program's own ends the program after two
messages and is left as it was."""

import unittest

from harness import E2ETest, encode_settings, settings_lines

FOREIGN = [
    ("empty", b""),
    ("no marker", encode_settings(["Top=10", "Left=20", "MoonHeight=32"])),
    ("marker 0", encode_settings(["Qorva=0", "Top=10", "Left=20"])),
    ("marker abc", encode_settings(["Qorva=abc", "Top=10", "Left=20"])),
]


class ForeignFileTest(E2ETest):
    def test_two_messages_then_exit_and_file_untouched(self):
        for name, data in FOREIGN:
            with self.subTest(file=name):
                watcher = self.s.watcher()
                g = self.s.gadget(name=name.replace(" ", "_"), settings=data).start(wait=False)
                # "Qorva のデータファイルではありません", then
                # "Qorva を終了します".
                first = self.x.wait_message_box()
                self.x.press(first, "Return")
                self.x.wait_gone(first)
                second = self.x.wait_message_box(exclude=[first])
                self.assertTrue(g.process.alive())
                self.x.press(second, "Return")
                self.assertEqual(g.process.wait(), 0)
                g.assert_clean_stderr(self)
                with open(g.ini, "rb") as f:
                    self.assertEqual(f.read(), data)
                watcher.close()
                mapped = watcher.maps()
                classes = [cls for _, _, cls in mapped]
                self.assertNotIn("TFQorva", classes)
                # Only the two boxes were ever shown, each identified.
                self.assertEqual(sorted(w for w, _, _ in mapped), sorted([first, second]))
                self.assertEqual(classes, ["Qorva", "Qorva"])

    def test_any_non_zero_marker_is_accepted(self):
        for marker in ("7.5", "1"):
            with self.subTest(marker=marker):
                g = self.s.gadget(name="marker" + marker,
                                  settings=[f"Qorva={marker}"] + settings_lines(
                                      Top=120, Left=140, MoonHeight=32, DispMoonAge=0)[1:])
                g.start()
                self.assertEqual(g.geometry(), (140, 120, 50, 38))
                self.assertEqual(g.close_by_signal(), 0)
                g.assert_clean_stderr(self)
                self.assertEqual(g.settings_bytes(), encode_settings(
                    settings_lines(Top=120, Left=140, MoonHeight=32, DispMoonAge=0)))


if __name__ == "__main__":
    unittest.main()
