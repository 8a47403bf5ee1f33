"""Dragging the window by its body, and docking to a sibling gadget."""

import unittest

from harness import E2ETest, decode_settings, settings_lines


def drag(x, start, path):
    """Presses the left button at start, moves through path, releases at the
    last point."""
    x.xdotool("mousemove", *start)
    x.xdotool("mousedown", 1)
    for point in path:
        x.xdotool("mousemove", *point)
    x.xdotool("mouseup", 1)


def saved_position(gadget):
    lines = decode_settings(gadget.settings_bytes())
    values = dict(line.split("=", 1) for line in lines)
    return int(values["Left"]), int(values["Top"])


class DragTest(E2ETest):
    def drop_at(self, gadget, place):
        """Drags the gadget by a point 10 pixels into its body so that its
        top-left corner lands on place, by way of the midpoint."""
        left, top, _, _ = gadget.geometry()
        grab = (left + 10, top + 10)
        drop = (place[0] + 10, place[1] + 10)
        middle = ((grab[0] + drop[0]) // 2, (grab[1] + drop[1]) // 2)
        drag(self.x, grab, [middle, drop])

    def test_window_follows_the_pointer_and_the_place_is_saved(self):
        # Window 50 x 38 at 300, 200 (MoonHeight 32, label hidden). The
        # pointer goes down at 320, 215 and comes up at 437, 301: a move of
        # 117, 86, so the window ends at 417, 286.
        for close in ("SIGTERM", "menu Exit"):
            with self.subTest(close=close):
                g = self.s.gadget(name=close.replace(" ", "_"),
                                  settings=settings_lines(Top=200, Left=300, MoonHeight=32,
                                                          DispMoonAge=0)).start()
                self.assertEqual(g.geometry(), (300, 200, 50, 38))
                drag(self.x, (320, 215), [(330, 220), (360, 240), (400, 270), (437, 301)])
                self.x.wait_geometry(g.window, (417, 286, 50, 38))
                if close == "SIGTERM":
                    self.assertEqual(g.close_by_signal(), 0)
                else:
                    g.menu_command("x")
                    self.assertEqual(g.process.wait(), 0)
                g.assert_clean_stderr(self)
                self.assertEqual(saved_position(g), (417, 286))

    def test_dropping_on_a_sibling_docks(self):
        # The sibling, another copy of the program, is 74 x 57 at 600, 300
        # (MoonHeight 48, label hidden): right edge 674, bottom 357, middle
        # 300 + 57 div 2 = 328. The dragged window is 50 x 38; its corner's
        # up-left pixel is the probe.
        sibling = self.s.gadget(name="sibling",
                                settings=settings_lines(Top=300, Left=600, MoonHeight=48,
                                                        DispMoonAge=0)).start()
        self.assertEqual(sibling.geometry(), (600, 300, 74, 57))
        g = self.s.gadget(name="dragged",
                          settings=settings_lines(Top=600, Left=200, MoonHeight=32,
                                                  DispMoonAge=0)).start()
        cases = [
            # dropped corner, docked corner
            ((620, 310), (674, 300)),  # upper half: right edge, tops aligned
            ((610, 328), (674, 300)),  # top exactly at the middle: still right
            ((630, 340), (600, 357)),  # lower half: below, left edges aligned
            ((900, 700), (900, 700)),  # nothing under the probe: stays
        ]
        for dropped, docked in cases:
            with self.subTest(dropped=dropped):
                self.drop_at(g, dropped)
                self.x.wait_geometry(g.window, (*docked, 50, 38))
        self.assertEqual(sibling.geometry(), (600, 300, 74, 57))
        self.assertEqual(g.close_by_signal(), 0)
        self.assertEqual(saved_position(g), (900, 700))
        self.assertEqual(sibling.close_by_signal(), 0)
        for p in (g, sibling):
            p.assert_clean_stderr(self)

    def test_docking_at_twice_the_scale_lands_flush(self):
        # At QT_SCALE_FACTOR=2 every size and place doubles on the screen.
        # The sibling is 74 x 57 at 300, 150 in the settings: 148 x 114 at
        # 600, 300 on the screen, right edge 748, bottom 414, middle 357.
        # The dragged window is 50 x 38: 100 x 76.
        twice = {"QT_SCALE_FACTOR": "2"}
        sibling = self.s.gadget(name="sibling",
                                settings=settings_lines(Top=150, Left=300, MoonHeight=48,
                                                        DispMoonAge=0),
                                extra_env=twice).start()
        self.assertEqual(sibling.geometry(), (600, 300, 148, 114))
        g = self.s.gadget(name="dragged",
                          settings=settings_lines(Top=300, Left=100, MoonHeight=32,
                                                  DispMoonAge=0),
                          extra_env=twice).start()
        self.assertEqual(g.geometry(), (200, 600, 100, 76))
        cases = [
            ((620, 310), (748, 300)),  # upper half: right edge, tops aligned
            ((630, 370), (600, 414)),  # lower half: below, left edges aligned
        ]
        for dropped, docked in cases:
            with self.subTest(dropped=dropped):
                self.drop_at(g, dropped)
                self.x.wait_geometry(g.window, (*docked, 100, 76))
        self.assertEqual(g.close_by_signal(), 0)
        # Saved in the settings' units: 600 / 2, 414 / 2.
        self.assertEqual(saved_position(g), (300, 207))
        self.assertEqual(sibling.close_by_signal(), 0)
        for p in (g, sibling):
            p.assert_clean_stderr(self)


if __name__ == "__main__":
    unittest.main()
