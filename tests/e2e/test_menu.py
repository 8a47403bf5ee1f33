"""The popup menu and its commands, from the window and from the tray icon,
in the program's own Japanese (LANG=C) and in English. The menu's and the
question boxes' accelerators are the same in both: O, H, R, D, X, and Y / N
(はい(&Y) / いいえ(&N), &Yes / &No)."""

import os
import re
import subprocess
import sys
import unittest

from harness import (SCREEN_HEIGHT, SCREEN_WIDTH, STEP_TIMEOUT, E2ETest, decode_settings,
                     encode_settings, settings_lines, wait_until, window_tree)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from test_classes import all_but_excepted  # noqa: E402

# The Japanese titles, for modules that run the program under the C locale.
OPTIONS_TITLE = "オプション"
DETAILS_TITLE = "月の情報"


def saved_values(gadget):
    return dict(line.split("=", 1) for line in decode_settings(gadget.settings_bytes()))


def load_tests(loader, tests, pattern):
    return all_but_excepted(tests, globals())


class MenuTests:
    """Run by a subclass per language, which names LOCALE, OPTIONS_TITLE
    and HELP_PAGE."""

    def wait_options_dialog(self):
        dialog = wait_until(lambda: self.x.windows_named(self.OPTIONS_TITLE),
                            what="the options dialog")[0]
        self.assertEqual(self.x.geometry(dialog)[2:], (229, 277))
        return dialog

    def options_dialog(self, gadget):
        gadget.menu_command("o")
        return self.wait_options_dialog()

    def test_options_dialog_resizes_at_once(self):
        # MoonHeight 16 without the label: 26 x 22. One step down the size
        # list is 24: 2 * (26 div 4) + 26 = 38 wide, 30 high.
        g = self.s.gadget(settings=settings_lines(Top=200, Left=300, MoonHeight=16,
                                                  DispMoonAge=0)).start()
        watcher = self.s.watcher()
        menu = g.open_menu()
        self.assertIn((menu, True, "Qorva"), watcher.maps())
        self.x.xdotool("key", "o")
        dialog = self.wait_options_dialog()
        # From the age check box to the size list, one step down, and Enter
        # accepts.
        self.x.press(dialog, "Tab", "Down", "Return")
        self.x.wait_geometry(g.window, (300, 200, 38, 30))
        self.x.wait_gone(dialog)
        log = watcher.log()
        resized = next(i for i, e in enumerate(log)
                       if e[0] == "configure" and e[1] == g.window and e[4:] == (38, 30))
        closed = next(i for i, e in enumerate(log) if e[0] == "unmap" and e[1] == dialog)
        self.assertLess(resized, closed, "the window must resize before the dialog closes")

        # Cancelled: nothing changes.
        dialog = self.options_dialog(g)
        self.x.press(dialog, "Tab", "Down", "Escape")
        self.x.wait_gone(dialog)
        self.assertEqual(g.geometry(), (300, 200, 38, 30))

        g.menu_command("x")
        self.assertEqual(g.process.wait(), 0)
        g.assert_clean_stderr(self)
        self.assertEqual(g.settings_bytes(), encode_settings(
            settings_lines(Top=200, Left=300, MoonHeight=24, DispMoonAge=0)))

    def test_top_most_switch_keeps_the_window(self):
        # Switching top-most off and on again in the options dialog: the
        # window keeps its place and size, its class TFQorva (siblings find
        # it by that) and its place out of task bars; only the stay-on-top
        # state follows the setting. The window manager keeps that state.
        self.s.start_window_manager()
        g = self.s.gadget(settings=settings_lines(Top=200, Left=300, MoonHeight=32,
                                                  DispMoonAge=0)).start()
        for top_most in (0, 1):
            dialog = self.options_dialog(g)
            # Age check box, size list, top-most check box (toggled), Enter.
            self.x.press(dialog, "Tab", "Tab", "space", "Return")
            self.x.wait_gone(dialog)
            g.wait_window(timeout=STEP_TIMEOUT)
            self.assertEqual(g.geometry(), (300, 200, 50, 38), f"TopMost={top_most}")
            state = self.x.net_wm_state(g.window)
            self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", state, f"TopMost={top_most}")
            if top_most:
                self.assertIn("_NET_WM_STATE_ABOVE", state)
            else:
                self.assertNotIn("_NET_WM_STATE_ABOVE", state)
        g.menu_command("x")
        self.assertEqual(g.process.wait(), 0)
        g.assert_clean_stderr(self)
        self.assertEqual(g.settings_bytes(), encode_settings(
            settings_lines(Top=200, Left=300, MoonHeight=32, DispMoonAge=0, TopMost=1)))

    def test_start_up_registration(self):
        g = self.s.gadget(settings=settings_lines(Top=200, Left=300)).start()
        entry = os.path.join(self.s.config_home, "autostart", "qorva.desktop")

        def ask(menu_keys, answer):
            g.open_menu()
            self.x.xdotool("key", *menu_keys)
            box = self.x.wait_message_box()
            self.x.press(box, answer)
            self.x.wait_gone(box)

        ask(["r"], "alt+n")  # No: nothing written
        self.assertFalse(os.path.exists(entry))

        # The box is gone before the entry is written: wait for the file.
        ask(["r"], "alt+y")
        wait_until(lambda: os.path.isfile(entry), what=f"{entry} to be written")
        r = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        self.assertNotIn("error", (r.stdout + r.stderr).lower())
        with open(entry, "rb") as f:
            written = f.read()
        keys = dict(l.split("=", 1) for l in written.decode().splitlines() if "=" in l)
        self.assertEqual(keys["Type"], "Application")
        self.assertIn(g.exe, keys["Exec"])
        self.assertEqual(keys["Path"], g.folder)

        # Registered: "r" is no longer in the menu, so it does nothing and
        # "d" asks the removal question; No keeps the entry.
        ask(["r", "d"], "alt+n")
        with open(entry, "rb") as f:
            self.assertEqual(f.read(), written)
        # Yes removes it: had "r" asked to register, Yes would have kept it.
        ask(["r", "d"], "alt+y")
        wait_until(lambda: not os.path.exists(entry), what=f"{entry} to be removed")

        g.menu_command("x")
        self.assertEqual(g.process.wait(), 0)
        g.assert_clean_stderr(self)
        self.assertEqual(g.settings_bytes(), encode_settings(settings_lines(Top=200, Left=300)))

    def test_missing_help_file_is_reported(self):
        g = self.s.gadget(settings=settings_lines(Top=200, Left=300), with_help=False).start()
        help_path = os.path.join(g.folder, self.HELP_PAGE)
        before = {w["id"] for w in self.x.top_windows()}
        g.menu_command("h")
        box = self.x.wait_message_box()
        wait_until(lambda: help_path in g.process.stderr, what="the error on stderr")
        self.assertIn("qorva: ", g.process.stderr)
        self.x.press(box, "Return")
        self.x.wait_gone(box)
        # Nothing else: no viewer started, no window left behind.
        self.assertEqual(g.process.children(), [])
        self.assertTrue(g.process.alive())
        viewable_new = [w for w in self.x.top_windows() if w["id"] not in before
                        and (self.x.window_info(w["id"]) or {}).get("viewable")]
        self.assertEqual(viewable_new, [])
        self.assertEqual(g.close_by_signal(), 0)
        g.assert_clean_stderr(self)

    def exit_through_the_tray_menu(self, g, timeout=STEP_TIMEOUT):
        """Waits for the one tray icon, opens its menu and exits from it."""
        icons = wait_until(lambda: self.x.embedded_windows("Qorva"), timeout,
                           what="the tray icon")
        self.assertEqual(len(icons), 1)
        _, left, top, width, height = icons[0]
        self.x.xdotool("mousemove", left + width // 2, top + height // 2, "click", "3")
        wait_until(self.x.popup_menus, what="the popup menu")
        self.x.xdotool("key", "x")
        self.assertEqual(g.process.wait(), 0)
        g.assert_clean_stderr(self)

    def test_tray_icon_menu_exit(self):
        self.s.start_tray()
        g = self.s.gadget(settings=settings_lines(Top=200, Left=300, MoonHeight=32)).start()
        self.exit_through_the_tray_menu(g)
        values = saved_values(g)
        self.assertEqual(list(values), ["Qorva", "Top", "Left", "MoonHeight", "DispMoonAge",
                                        "FormColor", "MoonColor", "MoonShadowColor", "TimeColor",
                                        "TopMost"])
        self.assertEqual(values["MoonHeight"], "32")

    def test_tray_icon_comes_when_the_tray_starts_after_the_gadget(self):
        # At log-in the panel may start after the gadget: the icon and its
        # menu follow within a tick of the clock, whose ten seconds pass here
        # in one.
        g = self.s.gadget(settings=settings_lines(Top=200, Left=300), speed=10).start()
        self.assertEqual(self.x.embedded_windows("Qorva"), [])
        self.s.start_tray()
        self.exit_through_the_tray_menu(g, STEP_TIMEOUT + 10)

    def test_details_window_and_southern_view(self):
        self.s.start_tray()
        g = self.s.gadget(settings=settings_lines(Top=200, Left=300)).start()

        def details():
            return self.x.windows_named(self.DETAILS_TITLE)
        g.menu_command("i")
        window = wait_until(details, what="the details window")[0]
        x, y, width, height = self.x.geometry(window)
        self.assertTrue(0 <= x and x + width <= SCREEN_WIDTH and 0 <= y
                        and y + height <= SCREEN_HEIGHT, (x, y, width, height))
        self.x.press(window, "Escape")
        wait_until(lambda: not details(), what="the details window to close")

        # A left click on the tray icon opens it again.
        _, left, top, w, h = wait_until(lambda: self.x.embedded_windows("Qorva"),
                                        what="the tray icon")[0]
        self.x.xdotool("mousemove", left + w // 2, top + h // 2, "click", "1")
        wait_until(details, what="the details window from the tray icon")

        g.menu_command("s")  # the southern view, saved after TopMost
        g.menu_command("x")
        self.assertEqual(g.process.wait(), 0)
        g.assert_clean_stderr(self)
        self.assertEqual(g.settings_bytes(), encode_settings(
            settings_lines(Top=200, Left=300) + ["Hemisphere=1"]))

    def test_colour_dialog_leaves_no_toolkit_files(self):
        g = self.s.gadget(settings=settings_lines(Top=200, Left=300)).start()
        dialog = self.options_dialog(g)
        dx, dy, _, _ = self.x.geometry(dialog)
        before = set(self.x.windows_named(self.OPTIONS_TITLE))
        # The background colour swatch: panel at 7, 187, swatch at 60, 20,
        # 50 x 22.
        self.x.xdotool("mousemove", dx + 7 + 60 + 25, dy + 187 + 20 + 11, "click", "1")

        def colour_dialog():
            return [w["id"] for w in self.x.top_windows()
                    if w["cls"] == "Qorva" and w["id"] not in before and w["id"] != dialog
                    and w["name"] not in ("Qorva", None)
                    and (self.x.window_info(w["id"]) or {}).get("viewable")]
        picker = wait_until(colour_dialog, what="the colour dialog")[0]
        self.x.press(picker, "Escape")
        self.x.wait_gone(picker)
        self.x.press(dialog, "Escape")
        self.x.wait_gone(dialog)
        g.menu_command("x")
        self.assertEqual(g.process.wait(), 0)
        g.assert_clean_stderr(self)
        written = []
        for top in (self.s.home, self.s.config_home):
            for d, _, files in os.walk(top):
                written += [os.path.join(d, f) for f in files]
        self.assertEqual(written, [])


    def root_windows(self, atom):
        out = self.x.run(["xprop", "-root", atom]).stdout.decode()
        return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", out)]

    def test_dialogs_open_above_the_details_window_with_the_focus(self):
        # The details window belongs to the gadget, which stays on top; the
        # options dialog and a message box must still come above it.
        self.s.start_window_manager()
        g = self.s.gadget(settings=settings_lines(Top=200, Left=300), with_help=False).start()
        g.menu_command("i")
        details = wait_until(lambda: self.x.windows_named(self.DETAILS_TITLE),
                             what="the details window")[0]

        def above_with_focus(top, below):
            stacking = self.root_windows("_NET_CLIENT_LIST_STACKING")
            return (top in stacking and below in stacking
                    and stacking.index(top) > stacking.index(below)
                    and self.root_windows("_NET_ACTIVE_WINDOW") == [top])
        dialog = self.options_dialog(g)
        wait_until(lambda: above_with_focus(dialog, details),
                   what="the options dialog above the details window, with the focus")
        self.x.press(dialog, "Escape")
        self.x.wait_gone(dialog)
        g.menu_command("h")

        def framed_boxes():
            # Clients framed by the window manager: found at any depth.
            return [w for w, _, name, cls in window_tree(self.x)
                    if name == "Qorva" and cls == "Qorva"
                    and (self.x.window_info(w) or {}).get("viewable")]
        box = wait_until(framed_boxes, what="a message box titled Qorva")[0]
        wait_until(lambda: above_with_focus(box, details),
                   what="the message box above the details window, with the focus")
        # Centred on the gadget's monitor (the only one).
        bx, by, bw, bh = self.x.geometry(box)
        self.assertLess(abs(bx + bw // 2 - SCREEN_WIDTH // 2), 40, (bx, by, bw, bh))
        self.assertLess(abs(by + bh // 2 - SCREEN_HEIGHT // 2), 40, (bx, by, bw, bh))
        self.x.xdotool("key", "Return")
        self.x.wait_gone(box)
        self.assertEqual(g.close_by_signal(), 0)
        g.assert_clean_stderr(self)


class MenuInJapanese(MenuTests, E2ETest):
    LOCALE = "C"
    OPTIONS_TITLE = "オプション"
    DETAILS_TITLE = "月の情報"
    HELP_PAGE = "qorva.html"


class MenuInEnglish(MenuTests, E2ETest):
    LOCALE = "en_US.UTF-8"
    OPTIONS_TITLE = "Options"
    DETAILS_TITLE = "Moon details"
    HELP_PAGE = "qorva.en.html"


class LoneCopyInEnglish(E2ETest):
    """The program copied alone, without translation files or help pages,
    under an English locale: its built-in English texts."""
    LOCALE = "en_US.UTF-8"

    def test_lone_copy_speaks_english_and_says_where_help_was_looked_for(self):
        g = self.s.gadget(settings=settings_lines(Top=200, Left=300), with_help=False)
        self.assertEqual(sorted(os.listdir(g.folder)), ["qorva", "qorva.ini"])
        g.start()
        g.menu_command("o")
        dialog = wait_until(lambda: self.x.windows_named("Options"), what="the options dialog")[0]
        self.x.press(dialog, "Escape")
        self.x.wait_gone(dialog)
        g.menu_command("h")
        box = self.x.wait_message_box()
        beside = os.path.join(g.folder, "qorva.en.html")
        installed = os.path.join(os.path.dirname(os.path.dirname(g.folder)), "share", "qorva",
                                 "qorva.en.html")
        wait_until(lambda: installed in g.process.stderr, what="the error on stderr")
        self.assertIn(f"The help file was not found.\n{beside}\n{installed}\n",
                      g.process.stderr)
        self.x.press(box, "Return")
        self.x.wait_gone(box)
        self.assertEqual(g.close_by_signal(), 0)
        g.assert_clean_stderr(self)
        self.assertNotIn("Japanese", g.process.stderr)


if __name__ == "__main__":
    unittest.main()
