"""The saved place under a window manager: where the window really is."""

import os
import unittest

from harness import E2ETest, decode_settings, settings_lines

# Starts checked, and how many run at once. Parallel copies load the machine,
# which makes the window manager's reparenting race the program's own move
# more often, not less. A nightly run (QORVA_NIGHTLY=1) makes sixty starts;
# QORVA_WM_STARTS names any count.
STARTS = int(os.environ.get("QORVA_WM_STARTS",
                            "60" if os.environ.get("QORVA_NIGHTLY") == "1" else "12"))
AT_ONCE = 6


def saved_position(gadget):
    values = dict(line.split("=", 1) for line in decode_settings(gadget.settings_bytes()))
    return int(values["Left"]), int(values["Top"])


class PlaceUnderWindowManagerTest(E2ETest):
    def test_place_saved_is_where_the_window_is(self):
        self.s.start_window_manager()
        watcher = self.s.watcher()
        wrong = []
        done = 0
        while done < STARTS:
            batch = []
            for i in range(min(AT_ONCE, STARTS - done)):
                g = self.s.gadget(name=f"start{done + i}",
                                  settings=settings_lines(Top=300, Left=400))
                batch.append(g.start(wait=False))
            for g in batch:
                g.wait_window()
            # Each program has handled its map and what it asked for then
            # (a second move when it shows elsewhere); the window manager
            # has handled those requests: the geometry is the final one.
            for g in batch:
                watcher.sync_with_client(g.window)
            watcher.sync_with_window_manager()
            for n, g in enumerate(batch):
                shown = g.geometry()[:2]
                self.assertEqual(g.close_by_signal(), 0)
                g.assert_clean_stderr(self)
                saved = saved_position(g)
                if shown != (400, 300) or saved != (400, 300):
                    wrong.append((done + n, shown, saved))
            done += len(batch)
        self.assertEqual(wrong, [], f"(start, shown, saved) wrong in {len(wrong)} of {STARTS}")


if __name__ == "__main__":
    unittest.main()
