"""The saved place under a window manager: where the window really is."""

import os
import time
import unittest

from harness import E2ETest, decode_settings, settings_lines, wait_until

# Starts checked, and how many run at once. Parallel copies load the machine,
# which makes the window manager's reparenting race the program's own move
# more often, not less.
STARTS = int(os.environ.get("QORVA_WM_STARTS", "60"))
AT_ONCE = 6
# The window manager's configure events come within 2 s of the start.
SETTLE = 2.5


def saved_position(gadget):
    values = dict(line.split("=", 1) for line in decode_settings(gadget.settings_bytes()))
    return int(values["Left"]), int(values["Top"])


class PlaceUnderWindowManagerTest(E2ETest):
    def test_place_saved_is_where_the_window_is(self):
        self.s.start_window_manager()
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
            time.sleep(SETTLE)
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
