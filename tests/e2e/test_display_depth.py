"""A display the toolkit cannot draw on (8 bits per pixel, colour-mapped)
is named on stderr instead of showing a blank window; 16 bits draws."""

import signal

from harness import E2ETest, XServer, settings_lines


class DisplayDepthTest(E2ETest):
    def test_an_8_bit_display_is_refused_plainly(self):
        x8 = XServer(self.s, depth=8)
        g = self.s.gadget(settings=settings_lines(Top=150, Left=250),
                          extra_env={"DISPLAY": x8.display, "LC_ALL": "en_US.UTF-8"})
        g.start(wait=False)
        self.assertEqual(g.process.wait(30), 1)
        self.assertIn(f'qorva: the display "{x8.display}" has 8 bits per pixel',
                      g.process.stderr)
        self.assertIn("16 or 24 bits per pixel", g.process.stderr)
        g.assert_clean_stderr(self)
        self.assertEqual(g.settings_bytes()[:2], b"\xff\xfe")  # untouched, still ours

    def test_a_16_bit_display_draws(self):
        x16 = XServer(self.s, depth=16)
        g = self.s.gadget(name="q16", settings=settings_lines(Top=150, Left=250),
                          extra_env={"DISPLAY": x16.display})
        g.start(wait=False)
        self.s.x = x16  # the window is looked for on that server
        g.wait_window()
        self.assertEqual(g.geometry()[:2], (250, 150))
        # Beside the picture the panel shows its fill, FormColor 0x984E00
        # (blue 0x98, green 0x4E, red 0), to the precision of 5-6-5 bits.
        fill = x16.screenshot().pixel(250 + 5, 150 + 30)
        for got, want in zip(fill, (0x00, 0x4E, 0x98)):
            self.assertLessEqual(abs(got - want), 8, fill)
        self.assertNotIn("QPainter", g.process.stderr)
        self.assertEqual(g.close_by_signal(signal.SIGTERM), 0)
