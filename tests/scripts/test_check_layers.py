"""scripts/check-layers on small trees that hold README's real table."""

import os
import shutil
import subprocess
import tempfile
import unittest

SOURCE = os.environ.get("QORVA_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPT = os.path.join(SOURCE, "scripts", "check-layers")


class CheckLayers(unittest.TestCase):
    def run_on(self, files, readme=None):
        """Runs the check on a tree holding README.md and FILES {path: text}."""
        with tempfile.TemporaryDirectory() as root:
            if readme is None:
                shutil.copy(os.path.join(SOURCE, "README.md"), root)
            else:
                with open(os.path.join(root, "README.md"), "w") as f:
                    f.write(readme)
            for path, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                with open(os.path.join(root, path), "w") as f:
                    f.write(text)
            r = subprocess.run([SCRIPT, root], capture_output=True, text=True, timeout=30)
            return r.returncode, r.stderr

    def test_includes_against_the_table_fail_naming_file_and_line(self):
        cases = [
            ("moon/MoonDrawing.cpp", '#include "app/MoonWindow.h"'),  # upwards
            ("gfx/Bitmap.h", '#include "base/Text.h"'),  # a floor with nothing of ours
            ("settings/GadgetSettings.cpp", '#include "desktop/Autostart.h"'),  # sideways
            ("platform/qt/Fonts.cpp", '#include "platform/x11/X11Display.h"'),
            ("moon/MoonAge.cpp", '#include "../app/MoonWindow.h"'),  # around the folder rule
            ("moon/MoonAge.cpp", '#include "MoonWindow.h"'),  # no folder
            ("gfx/Color.h", "#include <QColor>"),  # the toolkit in pure code
            ("ui/OptionsDialog.cpp", "#include <X11/Xlib.h>"),
            ("platform/qt/Fonts.cpp", "#include <xcb/xcb.h>"),
            ("moon/MoonAge.cpp", "#include <erfa.h>"),
        ]
        for path, include in cases:
            with self.subTest(path=path, include=include):
                rc, err = self.run_on({path: "// one\n  #  " + include.lstrip("#") + "\n"})
                self.assertEqual(rc, 1, err)
                self.assertIn(f"{path}:2: includes ", err)

    def test_includes_the_table_allows_pass(self):
        cases = [
            ("moon/MoonDrawing.cpp", '#include "moon/MoonAge.h"'),  # its own folder
            ("moon/MoonDrawing.cpp", '#include "gfx/Canvas.h"'),  # its row
            ("app/MoonWindow.cpp", '#include "base/Text.h"'),  # below its row
            ("clock/IsoTime.cpp", '#include "base/Text.h"'),
            ("platform/x11/X11Windows.cpp", "#include <X11/Xutil.h>"),
            ("platform/x11/GadgetWindows.h", "#include <QPoint>"),
            ("sky/Ephemeris.cpp", "#include <erfa.h>"),
            ("sky/Ephemeris.cpp", '#include "clock/WallClock.h"'),
            ("gfx/Bitmap.h", "#include <vector>"),
        ]
        for path, include in cases:
            with self.subTest(path=path, include=include):
                rc, err = self.run_on({path: include + "\n"})
                self.assertEqual((rc, err), (0, ""))

    def test_tests_and_tools_may_include_anything(self):
        rc, err = self.run_on({"tests/moon/T.cpp": '#include "app/MoonWindow.h"\n',
                               "bench/b.cpp": "#include <QWidget>\n"})
        self.assertEqual((rc, err), (0, ""))

    def test_a_folder_without_a_row_is_named(self):
        rc, err = self.run_on({"weather/Rain.cpp": "int x;\n"})
        self.assertEqual(rc, 1)
        self.assertIn("weather/Rain.cpp:1: its folder has no row", err)

    def test_a_readme_without_the_table_stops_the_check(self):
        rc, err = self.run_on({"moon/MoonAge.cpp": '#include "app/MoonWindow.h"\n'},
                              readme="# Qorva\n\nNo table here.\n")
        self.assertEqual(rc, 2)
        self.assertIn("README.md: no table", err)

    def test_a_row_using_a_folder_without_a_row_stops_the_check(self):
        readme = "| library | may use |\n|---|---|\n| `moon` | `gfx` |\n"
        rc, err = self.run_on({}, readme=readme)
        self.assertEqual(rc, 2)
        self.assertIn("`moon` may use `gfx`, which has no row", err)


if __name__ == "__main__":
    unittest.main()
