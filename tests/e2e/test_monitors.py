"""Monitors added, removed and resized while the gadget runs (RandR
monitors on one Xvfb screen): the monitor rule is applied again, and the
place saved is the one the rule gives, on a monitor."""

import unittest

import reference as ref
from harness import E2ETest, encode_settings, settings_lines, wait_until

# Two monitors side by side on the 1920 x 1080 screen.
LEFT = "960/254x1080/286+0+0"
RIGHT = "960/254x1080/286+960+0"


class MonitorChanges:
    """Run with and without a window manager (WITH_WM)."""

    def set_monitor(self, name, geometry, output="none"):
        self.x.run(["xrandr", "--setmonitor", name, geometry, output])

    def settled(self, g):
        """The window's geometry once the program has handled every monitor
        change made so far, and the window manager the moves it asked for."""
        self.watcher.sync_with_client(g.window)
        self.watcher.sync_with_window_manager()
        return self.x.geometry(g.window)

    def setUp(self):
        super().setUp()
        self.watcher = self.s.watcher()

    def test_monitor_removed_then_added(self):
        if self.WITH_WM:
            self.s.start_window_manager()
        self.set_monitor("LEFT", LEFT, "screen")
        self.set_monitor("RIGHT", RIGHT)
        w, h = ref.window_size(40)
        g = self.s.gadget(settings=settings_lines(Top=700, Left=1500, MoonHeight=40,
                                                  DispMoonAge=0)).start()
        self.x.wait_geometry(g.window, (1500, 700, w, h))
        # The right monitor goes: onto the left one, 100 pixels inside its
        # right edge (960 - 100), the top kept.
        self.x.run(["xrandr", "--delmonitor", "RIGHT"])
        self.assertEqual(self.settled(g), (860, 700, w, h))
        # A monitor added leaves a window that is on one alone.
        self.set_monitor("RIGHT", RIGHT)
        wait_until(lambda: len(self.x.run(["xrandr", "--listmonitors"]).stdout.splitlines()) == 3,
                   what="two monitors")
        self.assertEqual(self.settled(g), (860, 700, w, h))
        self.assertEqual(g.close_by_signal(), 0)
        g.assert_clean_stderr(self)
        self.assertEqual(g.settings_bytes(), encode_settings(
            settings_lines(Top=700, Left=860, MoonHeight=40, DispMoonAge=0)))

    def test_monitor_resized(self):
        if self.WITH_WM:
            self.s.start_window_manager()
        w, h = ref.window_size(40)
        g = self.s.gadget(settings=settings_lines(Top=900, Left=1700, MoonHeight=40,
                                                  DispMoonAge=0)).start()
        self.x.wait_geometry(g.window, (1700, 900, w, h))
        # The only monitor becomes 1280 x 1024: the window is off it and comes
        # 100 pixels inside its right edge (1280 - 100); the top still fits.
        self.x.run(["xrandr", "--newmode", "qorva1280", "60", "1280", "1281", "1282", "1283",
                    "1024", "1025", "1026", "1027"])
        self.x.run(["xrandr", "--addmode", "screen", "qorva1280"])
        self.x.run(["xrandr", "--output", "screen", "--mode", "qorva1280"])
        self.assertEqual(self.settled(g), (1180, 900, w, h))
        self.assertEqual(g.close_by_signal(), 0)
        g.assert_clean_stderr(self)
        self.assertEqual(g.settings_bytes(), encode_settings(
            settings_lines(Top=900, Left=1180, MoonHeight=40, DispMoonAge=0)))

    def test_place_read_is_saved_while_monitors_stay(self):
        # A monitor that changes nothing for the window: the place read is
        # the place saved.
        if self.WITH_WM:
            self.s.start_window_manager()
        self.set_monitor("LEFT", LEFT, "screen")
        self.set_monitor("RIGHT", RIGHT)
        w, h = ref.window_size(40)
        lines = settings_lines(Top=300, Left=200, MoonHeight=40, DispMoonAge=0)
        g = self.s.gadget(settings=lines).start()
        self.x.wait_geometry(g.window, (200, 300, w, h))
        self.x.run(["xrandr", "--delmonitor", "RIGHT"])
        wait_until(lambda: len(self.x.run(["xrandr", "--listmonitors"]).stdout.splitlines()) == 2,
                   what="one monitor left")
        self.assertEqual(self.settled(g), (200, 300, w, h))
        self.assertEqual(g.close_by_signal(), 0)
        g.assert_clean_stderr(self)
        self.assertEqual(g.settings_bytes(), encode_settings(lines))


class MonitorChangesBare(MonitorChanges, E2ETest):
    WITH_WM = False


class MonitorChangesUnderWindowManager(MonitorChanges, E2ETest):
    WITH_WM = True


if __name__ == "__main__":
    unittest.main()
