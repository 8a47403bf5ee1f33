"""The gadget window: place, size and every pixel at a known date."""

import unittest

import reference as ref
from harness import E2ETest, encode_settings, settings_lines, wait_until

# 2020-12-30 12:28 local time is a full moon: age about 15.47, principal
# phase, so the lit part is white whatever MoonColor says.
FULL_MOON = "2020-12-30 12:28:00"
FULL_MOON_AGES = (15.465, 15.47, 15.475)
WHITE = 0xFFFFFF
YELLOW = 0x00FFFF


# Name, file values, expected window position. The heights are ones whose
# picture is the same for every age from 15.465 to 15.475 (48 and 80 are not:
# a terminator pixel flips in that range). MoonColor is yellow in all of
# them: at the full moon it must not show.
CASES = [
    ("h16_default_colour", dict(Top=150, Left=100, MoonHeight=16, MoonShadowColor=0x303030),
     (100, 150)),
    ("h35_odd", dict(Top=150, Left=300, MoonHeight=35, FormColor=0x204080,
                     MoonShadowColor=0x0000C0), (300, 150)),
    ("h56_black", dict(Top=150, Left=500, MoonHeight=56, FormColor=0x000000,
                       MoonShadowColor=0x808000), (500, 150)),
    ("h72", dict(Top=300, Left=100, MoonHeight=72, FormColor=0x5A3C1E,
                 MoonShadowColor=0x102030), (100, 300)),
    # Kept 100 pixels inside the 1920 x 1080 screen: 1080 - 100, 1920 - 100.
    ("kept_on_screen", dict(Top=1050, Left=1900, MoonHeight=40, FormColor=0x984E00,
                            MoonShadowColor=0x303030), (1820, 980)),
]


class WindowTest(E2ETest):
    def test_place_size_and_pixels_at_full_moon(self):
        expected = {}
        for name, values, _ in CASES:
            h = values["MoonHeight"]
            form = values.get("FormColor", 0x984E00)
            pics = [ref.gadget_window(h, form, age, WHITE, values["MoonShadowColor"])
                    for age in FULL_MOON_AGES]
            # The check must not hinge on the age's last digit.
            self.assertEqual(pics[0], pics[2], f"{name}: picture differs within 15.465..15.475")
            expected[name] = pics[1]

        self.s.park_pointer()
        gadgets = {}
        for name, values, _ in CASES:
            lines = settings_lines(DispMoonAge=0, MoonColor=YELLOW, **values)
            g = self.s.gadget(name=name, settings=lines, date=FULL_MOON)
            gadgets[name] = g.start(wait=False)
        for name, values, (left, top) in CASES:
            g = gadgets[name]
            g.wait_window()
            w, h = ref.window_size(values["MoonHeight"])
            self.x.wait_geometry(g.window, (left, top, w, h))

        mismatches = {}

        def all_pixels_match():
            shot = self.x.screenshot()
            mismatches.clear()
            for name, _, (left, top) in CASES:
                img = expected[name]
                bad = [(x, y, shot.pixel(left + x, top + y), img[y][x])
                       for y in range(len(img)) for x in range(len(img[0]))
                       if shot.pixel(left + x, top + y) != img[y][x]]
                if bad:
                    mismatches[name] = bad
            return not mismatches
        try:
            wait_until(all_pixels_match, 15, "the expected pixels")
        except AssertionError:
            report = {n: (len(b), b[:6]) for n, b in mismatches.items()}
            self.fail(f"pixels differ (count, first (x, y, seen, expected)): {report}")

        for g in gadgets.values():
            self.assertEqual(g.close_by_signal(), 0)
            g.assert_clean_stderr(self)

    def test_fractional_scale_factors_round_to_whole_ones(self):
        # MoonHeight 40 without the age is 62 x 46 at 1x: 2 * (42 / 4) + 42
        # wide, 40 + 6 high. 1.5 rounds to 2, which doubles size and place
        # (Left 200, Top 100 at 400, 200); 1.4 rounds to 1.
        settings = settings_lines(Top=100, Left=200, MoonHeight=40, DispMoonAge=0)
        for factor, expected in (("1.5", (400, 200, 124, 92)), ("1.4", (200, 100, 62, 46))):
            with self.subTest(factor=factor):
                g = self.s.gadget(name="scaled" + factor.replace(".", ""), settings=settings,
                                  extra_env={"QT_SCALE_FACTOR": factor}).start()
                self.x.wait_geometry(g.window, expected)
                self.assertEqual(g.close_by_signal(), 0)
                g.assert_clean_stderr(self)

    def test_top_above_screen_comes_back_at_first_pointer_event(self):
        # Top -40 is kept until the pointer moves over the window; the left
        # edge, also off screen, is not corrected.
        self.s.park_pointer()
        g = self.s.gadget(settings=settings_lines(Top=-40, Left=-30, MoonHeight=80,
                                                  DispMoonAge=0)).start()
        self.assertEqual(g.geometry(), (-30, -40, 122, 91))
        self.x.xdotool("mousemove", 20, 20)
        self.x.wait_geometry(g.window, (-30, 0, 122, 91))
        self.assertEqual(g.close_by_signal(), 0)
        g.assert_clean_stderr(self)
        self.assertEqual(g.settings_bytes(),
                         encode_settings(settings_lines(Top=0, Left=-30, MoonHeight=80,
                                                        DispMoonAge=0)))


if __name__ == "__main__":
    unittest.main()
