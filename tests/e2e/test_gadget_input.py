"""The gadget for someone who does not click it first: its hint shows while
another window has the focus, and the keyboard reaches it."""

import re
import unittest

from harness import E2ETest, settings_lines, wait_until


class GadgetInput(E2ETest):
    OTHER_TITLE = "Another program"
    DETAILS_TITLE = "月の情報"  # under the C locale, the program's own Japanese

    def active_window(self):
        out = self.x.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"]).stdout.decode()
        ids = [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", out)]
        return ids[0] if ids else None

    def activate_another_window(self):
        """An ordinary program's window, activated by the window manager."""
        self.s.process(["xmessage", "-title", self.OTHER_TITLE, "-geometry", "+900+500",
                        "another program"], name="xmessage")
        other = wait_until(lambda: self.x.windows_named(self.OTHER_TITLE),
                           what="the other program's window")[0]
        self.x.xdotool("windowactivate", "--sync", other)
        wait_until(lambda: self.active_window() == other, what="the other window to be active")
        return other

    def hints(self):
        """The program's viewable override-redirect windows: with no menu
        open, its hints."""
        return self.x.popup_menus()

    def test_the_hint_shows_over_the_gadget_while_another_window_is_active(self):
        self.s.start_window_manager()
        g = self.s.gadget(settings=settings_lines(Top=200, Left=300)).start()
        self.s.park_pointer()
        other = self.activate_another_window()
        self.assertEqual(self.hints(), [])
        gx, gy, w, h = g.geometry()
        # Two moves: the first enters the window, the second moves within it.
        self.x.xdotool("mousemove", gx + w // 2 - 2, gy + h // 3)
        self.x.xdotool("mousemove", gx + w // 2, gy + h // 3)
        wait_until(self.hints, what="the gadget's hint")
        # Shown without taking the focus.
        self.assertEqual(self.active_window(), other)
        # Away from the gadget, the hint goes.
        self.s.park_pointer()
        wait_until(lambda: not self.hints(), what="the hint to go")
        self.assertEqual(g.close_by_signal(), 0)
        g.assert_clean_stderr(self)

    def focus_gadget(self, g):
        self.x.xdotool("windowactivate", "--sync", g.window)
        wait_until(lambda: self.active_window() == g.window, what="the gadget to have the focus")

    def test_the_focused_gadget_opens_its_details_and_its_menu_from_the_keyboard(self):
        self.s.start_window_manager()
        g = self.s.gadget(settings=settings_lines(Top=200, Left=300)).start()
        self.s.park_pointer()
        self.activate_another_window()
        self.focus_gadget(g)
        self.x.xdotool("key", "Return")
        details = wait_until(lambda: self.x.windows_named(self.DETAILS_TITLE),
                             what="the details window")[0]
        self.x.press(details, "Escape")
        wait_until(lambda: not self.x.windows_named(self.DETAILS_TITLE),
                   what="the details window to close")
        for keys in (["shift+F10"], ["Menu"]):
            self.focus_gadget(g)
            self.x.xdotool("key", *keys)
            gx, gy, w, h = g.geometry()

            # At the gadget (its top-left under the gadget's bottom-left),
            # not at the pointer parked far away nor at the screen's edge
            # where a stale idea of the window's place would put it. Waited
            # for: a popup may be mapped a moment before it is placed.
            def menu_at_gadget():
                for menu in self.x.popup_menus():
                    mx, my, _, _ = self.x.geometry(menu)
                    if abs(mx - gx) <= 2 and abs(my - (gy + h)) <= 2:
                        return menu
                return None

            wait_until(menu_at_gadget, what=f"the menu from {keys} at the gadget")
            self.x.xdotool("key", "Escape")
            wait_until(lambda: not self.x.popup_menus(), what="the menu to close")
        self.assertEqual(g.close_by_signal(), 0)
        g.assert_clean_stderr(self)


if __name__ == "__main__":
    unittest.main()
