"""The details window under a real window manager on a screen that is small
for it: at twice and three times the scale the whole window, frame and all,
lies on the 1920x1080 screen (960x540 and 640x360 in the program's units,
the second smaller than a 1280x800 laptop at twice), and it can be resized."""

import re
import unittest

from harness import E2ETest, SCREEN_HEIGHT, SCREEN_WIDTH, settings_lines, wait_until

TITLE = "月の情報"


class DetailsWindowTest(E2ETest):
    def frame_extents(self, wid):
        """(left, right, top, bottom) of the window manager's frame."""
        out = self.x.run(["xprop", "-id", str(wid), "_NET_FRAME_EXTENTS"]).stdout.decode()
        m = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
        return tuple(int(v) for v in m.groups()) if m else None

    def test_wholly_on_the_screen_at_scale_two_and_three(self):
        self.s.start_window_manager()
        for factor in ("2", "3"):
            with self.subTest(scale=factor):
                # The gadget near the bottom right corner.
                g = self.s.gadget(name=f"scale{factor}",
                                  settings=settings_lines(Top=400, Left=800),
                                  extra_env={"QT_SCALE_FACTOR": factor}).start()
                g.menu_command("i")
                wid = wait_until(lambda: self.x.windows_named(TITLE),
                                 what="the details window")[0]
                extents = wait_until(lambda: self.frame_extents(wid),
                                     what="the window manager's frame")
                left, right, top, bottom = extents

                def outer():
                    x, y, w, h = self.x.geometry(wid)
                    return (x - left, y - top, x + w + right, y + h + bottom)
                # The window manager may still be placing it: wait for the
                # place to settle on the screen, then check it stays.
                wait_until(lambda: (lambda o: o[0] >= 0 and o[1] >= 0 and o[2] <= SCREEN_WIDTH
                                    and o[3] <= SCREEN_HEIGHT)(outer()),
                           what=f"the details window on the screen, now {outer()}")
                x0, y0, x1, y1 = outer()
                self.assertTrue(x0 >= 0 and y0 >= 0 and x1 <= SCREEN_WIDTH
                                and y1 <= SCREEN_HEIGHT, (x0, y0, x1, y1))

                # Smaller by hand, to about half, in whole units of the
                # scale (a multiple of 6 pixels): the window takes the size.
                _, _, w, h = self.x.geometry(wid)
                want = (w // 12 * 6, h // 12 * 6)
                self.x.xdotool("windowsize", str(wid), str(want[0]), str(want[1]))
                wait_until(lambda: self.x.geometry(wid)[2:] == want,
                           what=f"the window at {want}, now {self.x.geometry(wid)}")
                self.assertEqual(g.close_by_signal(), 0)
                g.assert_clean_stderr(self)


if __name__ == "__main__":
    unittest.main()
