"""Hand-edited settings never crash the program: it shows its window, lives
through a minute refresh, exits cleanly and writes the ten lines back."""

import time
import unittest

from harness import DEFAULTS, E2ETest, encode_settings, settings_lines

# Five seconds before a minute boundary, the program's clock running ten
# times as fast as the real one. The clock ticks every ten seconds of it, so
# seventy of its seconds after a window shows, a tick has seen a new minute
# and redrawn that window.
BEFORE_MINUTE = "2020-12-30 12:27:55"
SPEED = 10
MINUTE_AND_TICK = 70

# Name, values as written in the file (text), values saved back (numbers).
# A value that is not a number reads as 0.
CASES = [
    ("height_0", {"MoonHeight": "0"}, {"MoonHeight": 0}),
    ("height_1", {"MoonHeight": "1"}, {"MoonHeight": 1}),
    ("height_-8", {"MoonHeight": "-8"}, {"MoonHeight": -8}),
    ("height_100000", {"MoonHeight": "100000"}, {"MoonHeight": 100000}),
    ("height_max", {"MoonHeight": "2147483647"}, {"MoonHeight": 2147483647}),
    ("height_abc", {"MoonHeight": "abc"}, {"MoonHeight": 0}),
    ("top_xyz", {"Top": "xyz"}, {"Top": 0}),
    ("colours_extreme", {"FormColor": "-1", "MoonColor": "2147483647",
                         "MoonShadowColor": "-2147483648", "TimeColor": "-2147483648"},
     {"FormColor": -1, "MoonColor": 2147483647, "MoonShadowColor": -2147483648,
      "TimeColor": -2147483648}),
    ("colours_extreme_2", {"FormColor": "-2147483648", "MoonColor": "-1",
                           "MoonShadowColor": "2147483647", "TimeColor": "2147483647"},
     {"FormColor": -2147483648, "MoonColor": -1, "MoonShadowColor": 2147483647,
      "TimeColor": 2147483647}),
    # Label hidden, and no extra height for it: 48 + 6 high.
    ("disp_2", {"MoonHeight": "48", "DispMoonAge": "2"}, {"MoonHeight": 48, "DispMoonAge": 2}),
    ("topmost_0", {"TopMost": "0"}, {"TopMost": 0}),
    ("topmost_1", {"TopMost": "1"}, {"TopMost": 1}),
]


def hand_file(index, values):
    """A file as a person might leave it: a comment, the keys, a key the
    program does not know."""
    merged = {k: str(v) for k, v in DEFAULTS.items()}
    merged.update(Top=str(40 + 20 * index), Left=str(60 + 110 * index))
    merged.update(values)
    return encode_settings(["; edited by hand", "Qorva=0.3"] +
                           [f"{k}={merged[k]}" for k in DEFAULTS] + ["Extra=1"])


class HandEditTest(E2ETest):
    def test_odd_values_run_tick_and_round_trip(self):
        gadgets = []
        for i, (name, written, _) in enumerate(CASES):
            g = self.s.gadget(name=name, settings=hand_file(i, written), date=BEFORE_MINUTE,
                              speed=SPEED)
            gadgets.append(g.start(wait=False))
        shown = []
        for g in gadgets:
            g.wait_window()
            shown.append(time.monotonic())

        for i, (name, written, _) in enumerate(CASES):
            with self.subTest(case=name):
                left, top, width, height = gadgets[i].geometry()
                expected_top = 0 if name == "top_xyz" else 40 + 20 * i
                self.assertEqual((left, top), (60 + 110 * i, expected_top))
                if name == "disp_2":
                    self.assertEqual((width, height), (74, 54))
                state = self.x.net_wm_state(gadgets[i].window)
                if name == "topmost_0":
                    self.assertNotIn("_NET_WM_STATE_ABOVE", state)
                else:
                    self.assertIn("_NET_WM_STATE_ABOVE", state)

        for g, since in zip(gadgets, shown):
            g.wait_program_seconds(MINUTE_AND_TICK, since)

        for i, (name, _, saved) in enumerate(CASES):
            with self.subTest(case=name):
                g = gadgets[i]
                self.assertTrue(g.process.alive(), g.process.stderr)
                self.assertTrue(self.x.window_info(g.window)["viewable"])
                self.assertEqual(g.close_by_signal(), 0)
                g.assert_clean_stderr(self)
                values = dict(Top=40 + 20 * i, Left=60 + 110 * i)
                values.update(saved)
                self.assertEqual(g.settings_bytes(), encode_settings(settings_lines(**values)))


if __name__ == "__main__":
    unittest.main()
