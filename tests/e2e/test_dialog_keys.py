"""The options and place dialogs from the keyboard alone, in the program's
own Japanese (LANG=C) and in English: a colour reached with Tab and changed
through the colour picker, a place typed through the captions' keys, and
both dialogs wholly on a 1280 x 800 monitor at scale factor 2."""

import unittest

from harness import E2ETest, encode_settings, settings_lines, wait_until

# 0x302010 as the settings file writes a colour (0x00BBGGRR): the picker's
# "#102030" is red 0x10, green 0x20, blue 0x30.
PICKED = 0x302010


class DialogKeys:
    """Run by a subclass per language, which names LOCALE and the titles."""

    def new_window(self, before, what):
        def found():
            return [w["id"] for w in self.x.top_windows()
                    if w["id"] not in before and w["cls"] == "Qorva" and w["name"]
                    and (self.x.window_info(w["id"]) or {}).get("viewable")]
        return wait_until(found, what=what)[0]

    def test_colour_without_the_mouse(self):
        g = self.s.gadget(settings=settings_lines(Top=200, Left=300)).start()
        g.menu_command("o")
        dialog = wait_until(lambda: self.x.windows_named(self.OPTIONS_TITLE),
                            what="the options dialog")[0]
        before = {w["id"] for w in self.x.top_windows()}
        # Age, size, top-most, then the window colour's swatch, which Space
        # presses.
        self.x.press(dialog, "Tab", "Tab", "Tab", "space")
        picker = self.new_window(before, "the colour picker")
        # The picker's HTML field by its key, the colour typed, Enter.
        self.x.press(picker, "alt+h", "ctrl+a")
        self.x.xdotool("type", "--delay", "20", "#102030")
        self.x.xdotool("key", "Return")
        self.x.wait_gone(picker)
        # On from the swatch (where Enter would open the picker again) past
        # the text colour's to OK, which Enter presses.
        self.x.press(dialog, "Tab", "Tab", "Return")
        self.x.wait_gone(dialog)
        g.menu_command("x")
        self.assertEqual(g.process.wait(), 0)
        g.assert_clean_stderr(self)
        self.assertEqual(g.settings_bytes(), encode_settings(
            settings_lines(Top=200, Left=300, FormColor=PICKED)))

    def test_place_typed_through_the_captions_keys(self):
        g = self.s.gadget(settings=settings_lines(Top=200, Left=300)).start()
        g.menu_command("p")
        dialog = wait_until(lambda: self.x.windows_named(self.PLACE_TITLE),
                            what="the place dialog")[0]
        # A comma is no decimal sign under either locale: refused, and Enter
        # leaves the dialog open on the field.
        self.x.press(dialog, "alt+a")
        self.x.xdotool("type", "--delay", "20", "35,68")
        self.x.xdotool("key", "alt+g")
        self.x.xdotool("type", "--delay", "20", "139.69")
        self.x.xdotool("key", "Return")
        self.x.xdotool("key", "ctrl+a")
        self.x.xdotool("type", "--delay", "20", "35.68")
        self.x.xdotool("key", "Return")
        self.x.wait_gone(dialog)
        g.menu_command("x")
        self.assertEqual(g.process.wait(), 0)
        g.assert_clean_stderr(self)
        self.assertEqual(g.settings_bytes(), encode_settings(
            settings_lines(Top=200, Left=300) + ["Latitude=35.68", "Longitude=139.69"]))

    def test_dialogs_fit_a_small_monitor_at_scale_two(self):
        # 1280 x 800 at factor 2 leaves 640 x 400 to lay out in.
        self.x.run(["xrandr", "--setmonitor", "SMALL", "1280/338x800/211+0+0", "screen"])
        wait_until(lambda: "SMALL" in self.x.run(["xrandr", "--listmonitors"]).stdout.decode(),
                   what="the small monitor")
        self.s.start_window_manager()
        lines = settings_lines(Top=50, Left=100)
        g = self.s.gadget(settings=lines, extra_env={"QT_SCALE_FACTOR": "2"}).start()
        for key, title in (("o", self.OPTIONS_TITLE), ("p", self.PLACE_TITLE)):
            with self.subTest(dialog=title):
                g.menu_command(key)
                dialog = wait_until(lambda: self.x.windows_named(title), what=title)[0]

                def inside():
                    x, y, w, h = self.x.geometry(dialog)
                    return 0 <= x and x + w <= 1280 and 0 <= y and y + h <= 800
                wait_until(inside, what=f"{title} within the monitor")
                self.x.press(dialog, "Escape")
                self.x.wait_gone(dialog)
        self.assertEqual(g.close_by_signal(), 0)
        g.assert_clean_stderr(self)
        self.assertEqual(g.settings_bytes(), encode_settings(lines))


class DialogKeysInJapanese(DialogKeys, E2ETest):
    LOCALE = "C"
    OPTIONS_TITLE = "オプション"
    PLACE_TITLE = "場所"


class DialogKeysInEnglish(DialogKeys, E2ETest):
    LOCALE = "en_US.UTF-8"
    OPTIONS_TITLE = "Options"
    PLACE_TITLE = "Place"


if __name__ == "__main__":
    unittest.main()
