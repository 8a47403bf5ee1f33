"""Scale factors from the environment that no window could be drawn at."""

import unittest

import reference as ref
from harness import E2ETest, encode_settings, settings_lines

# Variable, value. Each is ignored with one line on stderr naming it; the
# window then comes up at the display's own factor (1 on Xvfb).
UNUSABLE = [
    ("QT_SCALE_FACTOR", "nan"),
    ("QT_SCALE_FACTOR", "inf"),
    ("QT_SCALE_FACTOR", "-inf"),
    ("QT_SCALE_FACTOR", "0"),
    ("QT_SCALE_FACTOR", "-1"),
    ("QT_SCALE_FACTOR", "64"),
    ("QT_SCALE_FACTOR", "1000"),
    ("QT_SCALE_FACTOR", "2;3"),
    ("QT_SCREEN_SCALE_FACTORS", "screen=inf"),
    ("QT_SCREEN_SCALE_FACTORS", "2;nan"),
]


class ScaleFactorTest(E2ETest):
    def test_unusable_factors_are_ignored_and_the_place_kept(self):
        self.s.park_pointer()
        width, height = ref.window_size(40)
        lines = settings_lines(Top=130, Left=260, MoonHeight=40, DispMoonAge=0)
        gadgets = []
        for n, (name, value) in enumerate(UNUSABLE):
            g = self.s.gadget(name=f"case{n}", settings=lines, extra_env={name: value})
            gadgets.append(g.start(wait=False))
        for (name, value), g in zip(UNUSABLE, gadgets):
            with self.subTest(variable=name, value=value):
                g.wait_window()
                self.x.wait_geometry(g.window, (260, 130, width, height))
                self.assertEqual(g.close_by_signal(), 0)
                g.assert_clean_stderr(self)
                said = [line for line in g.process.stderr.splitlines() if value in line]
                self.assertEqual(len(said), 1, g.process.stderr)
                self.assertIn(f'{name}="{value}"', said[0])
                self.assertEqual(g.settings_bytes(), encode_settings(lines))

    def test_usable_factor_is_followed_in_whole_steps(self):
        # 1.6 is taken as 2: every size doubles on the screen, the place
        # read stays the place saved.
        width, height = ref.window_size(40)
        lines = settings_lines(Top=130, Left=260, MoonHeight=40, DispMoonAge=0)
        g = self.s.gadget(settings=lines, extra_env={"QT_SCALE_FACTOR": "1.6"}).start()
        self.x.wait_geometry(g.window, (520, 260, 2 * width, 2 * height))
        self.assertEqual(g.close_by_signal(), 0)
        g.assert_clean_stderr(self)
        self.assertNotIn("QT_SCALE_FACTOR", g.process.stderr)
        self.assertEqual(g.settings_bytes(), encode_settings(lines))


if __name__ == "__main__":
    unittest.main()
