"""Builds the Debian package from the build tree with CPack and checks it as a
user would get it: its files, its control fields and dependencies, lintian,
the menu entry and metainfo validators, the manual page, and the unpacked
program running on a private Xvfb as an ordinary user.

ctest sets QORVA_BUILD_DIR (a configured and built tree) and QORVA_VERSION
(the project's version).
"""

import gzip
import os
import pwd
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import harness  # noqa: E402

PACKAGE = "qorva"
METAINFO = "usr/share/metainfo/io.github.qorva.Qorva.metainfo.xml"
ENTRY = "usr/share/applications/qorva.desktop"
MANUAL = "usr/share/man/man1/qorva.1.gz"
# The program the package puts on the PATH, and where it really lives (the
# help document is in the installation's data folder, where it looks).
COMMAND = "usr/bin/qorva"
PROGRAM = "usr/lib/qorva/qorva"

REQUIRED_FILES = [
    PROGRAM, "usr/share/qorva/qorva.html", "usr/share/qorva/qorva.en.html", ENTRY,
    "usr/share/icons/hicolor/scalable/apps/qorva.svg", METAINFO, MANUAL,
    "usr/share/doc/qorva/copyright", "usr/share/doc/qorva/changelog.gz",
]

# How long the unpacked program runs before it is asked to end.
RUN_SECONDS = 3.0


def run(argv, **kwargs):
    return subprocess.run(argv, capture_output=True, text=True, **kwargs)


def depends_groups(field):
    """A Depends-style field as a list of alternatives, each a list of
    package names without version constraints or architecture qualifiers."""
    groups = []
    for group in field.split(","):
        names = [re.sub(r"\s*\(.*?\)|:\S+", "", alt).strip() for alt in group.split("|")]
        groups.append([n for n in names if n])
    return [g for g in groups if g]


class PackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.build = os.environ.get("QORVA_BUILD_DIR")
        cls.version = os.environ.get("QORVA_VERSION")
        if not cls.build or not cls.version:
            raise RuntimeError("QORVA_BUILD_DIR and QORVA_VERSION must be set (ctest sets them)")
        cls.tmp = tempfile.mkdtemp(prefix="qorva-package-")
        # Readable by the unprivileged user the program runs as.
        os.chmod(cls.tmp, 0o755)
        cls.arch = run(["dpkg", "--print-architecture"], check=True).stdout.strip()
        out = os.path.join(cls.tmp, "out")
        r = run(["cpack", "--config", os.path.join(cls.build, "CPackConfig.cmake"), "-B", out])
        if r.returncode != 0:
            shutil.rmtree(cls.tmp, ignore_errors=True)
            raise AssertionError(f"cpack failed ({r.returncode}):\n{r.stdout}\n{r.stderr}")
        cls.deb = os.path.join(out, f"{PACKAGE}_{cls.version}_{cls.arch}.deb")
        cls.root = os.path.join(cls.tmp, "root")
        if os.path.isfile(cls.deb):
            run(["dpkg-deb", "-x", cls.deb, cls.root], check=True)

    @classmethod
    def tearDownClass(cls):
        # The program's folder is made read-only by a test; let it go again.
        for folder, _, _ in os.walk(cls.tmp):
            os.chmod(folder, 0o755)
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def setUp(self):
        self.assertTrue(os.path.isfile(self.deb),
                        f"no {os.path.basename(self.deb)} among "
                        f"{os.listdir(os.path.dirname(self.deb))}")

    def field(self, name):
        return run(["dpkg-deb", "-f", self.deb, name], check=True).stdout.strip()

    def path(self, relative):
        return os.path.join(self.root, relative)

    # --- The archive ------------------------------------------------------

    def test_contents(self):
        listing = run(["dpkg-deb", "-c", self.deb], check=True).stdout
        entries = {}
        for line in listing.splitlines():
            # mode owner size date time path [-> target]
            parts = line.split(None, 5)
            path, _, target = parts[5].partition(" -> ")
            entries[path.removeprefix("./").rstrip("/")] = (parts[0], parts[1], target)
        for f in REQUIRED_FILES:
            self.assertIn(f, entries, f"{f} is not in the package")
            self.assertTrue(entries[f][0].startswith("-"), f"{f} is not a plain file")
        self.assertEqual(entries[PROGRAM][0], "-rwxr-xr-x")
        self.assertIn(COMMAND, entries, "no command on the PATH")
        mode, _, target = entries[COMMAND]
        self.assertTrue(mode.startswith("l"), f"{COMMAND} is not a link")
        self.assertEqual(os.path.normpath(os.path.join("usr/bin", target)), PROGRAM)
        for path, (_, owner, _) in entries.items():
            self.assertTrue(path == "usr" or path.startswith("usr/"), f"{path} is outside /usr")
            self.assertFalse(path.startswith("usr/local"), f"{path} is in /usr/local")
            self.assertEqual(owner, "root/root", f"{path} belongs to {owner}")

    def test_control_fields_and_dependencies(self):
        self.assertEqual(self.field("Package"), PACKAGE)
        self.assertEqual(self.field("Version"), self.version)
        self.assertEqual(self.field("Architecture"), self.arch)
        groups = depends_groups(self.field("Depends"))
        plain = {g[0] for g in groups if len(g) == 1}
        # Found from the executable's libraries.
        for lib in ("libqt6core6", "libqt6gui6", "libqt6widgets6", "libx11-6", "libc6", "liberfa1"):
            self.assertIn(lib, plain, f"Depends lacks {lib}: {groups}")
        # Loaded or named at run time, which no library scan finds.
        self.assertIn("qt6-qpa-plugins", plain)
        self.assertIn("fonts-dejavu-core", plain)
        for font in ("fonts-ipafont-gothic", "fonts-liberation2"):
            self.assertTrue(any(font in g for g in groups), f"Depends lacks {font}: {groups}")
        recommends = [n for g in depends_groups(self.field("Recommends")) for n in g]
        self.assertIn("qt6-translations-l10n", recommends)
        # The help item opens its page through xdg-open.
        self.assertIn("xdg-utils", recommends)

    def test_lintian_reports_no_errors(self):
        r = run(["lintian", "--fail-on", "error", self.deb], timeout=300)
        errors = [line for line in r.stdout.splitlines() if line.startswith("E:")]
        self.assertEqual(errors, [], r.stdout)
        self.assertEqual(r.returncode, 0, f"lintian failed:\n{r.stdout}\n{r.stderr}")

    # --- Unpacked files ---------------------------------------------------

    def test_menu_entry_is_valid_and_starts_the_installed_program(self):
        r = run(["desktop-file-validate", self.path(ENTRY)])
        self.assertEqual((r.returncode, r.stdout + r.stderr), (0, ""))
        with open(self.path(ENTRY), encoding="utf-8") as f:
            lines = f.read().splitlines()
        self.assertIn("Exec=/" + PROGRAM, lines)
        self.assertIn("Icon=qorva", lines)

    def test_metainfo_is_valid_and_names_what_the_package_holds(self):
        r = run(["appstreamcli", "validate", "--no-net", self.path(METAINFO)])
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        tree = ET.parse(self.path(METAINFO)).getroot()
        self.assertEqual(tree.findtext("id") + ".metainfo.xml", os.path.basename(METAINFO))
        launchable = tree.find("launchable[@type='desktop-id']")
        self.assertIsNotNone(launchable)
        self.assertTrue(os.path.isfile(self.path("usr/share/applications/" + launchable.text)))
        icon = tree.findtext("icon[@type='stock']")
        self.assertTrue(os.path.isfile(
            self.path(f"usr/share/icons/hicolor/scalable/apps/{icon}.svg")))
        self.assertEqual(tree.find("releases/release").get("version"), self.version)
        self.assertEqual(tree.findtext("project_license"), "MIT")
        # The home page and the screenshots found there only when the build
        # named a home page; never an empty or made-up address.
        homepage = os.environ.get("QORVA_HOMEPAGE", "")
        self.assertEqual(tree.findtext("url[@type='homepage']"), homepage or None)
        image = tree.findtext("screenshots/screenshot/image")
        if homepage:
            self.assertTrue(image.startswith(homepage) and image.endswith(".png"), image)
        else:
            self.assertIsNone(image)
        self.assertNotIn("@", ET.tostring(tree, encoding="unicode").replace("xml:lang", ""))

    def test_manual_page_renders_cleanly_and_covers_the_options(self):
        env = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="200")
        r = run(["man", "--warnings", "-l", self.path(MANUAL)], env=env)
        self.assertEqual((r.returncode, r.stderr), (0, ""))
        text = r.stdout
        # Each option has its own item in OPTIONS, its arguments beside it.
        options = text.split("\nOPTIONS\n", 1)[1].split("\n\n\S", 1)[0]
        items = re.findall(r"(?m)^ {7}((?:-\w, )?--\S+(?: \[[^]]+\])*)", options)
        self.assertEqual(sorted(items), ["--age [--at TIME]",
                                         "--events [--from TIME] [--count N] [--place LAT,LON]",
                                         # --format waybar and --format ics
                                         "--format", "--format", "--instance", "--json",
                                         "--phases [--from TIME] [--count N]", "--place",
                                         "--sky [--at TIME] [--place LAT,LON]",
                                         "-h, --help", "-v, --version"])
        for words in ("ISO 8601", "$XDG_CONFIG_HOME/qorva/qorva.ini",
                      "~/.config/qorva/qorva.ini", "$XDG_CONFIG_HOME/autostart/qorva.desktop",
                      "DOCKING", "Hemisphere", "month calendar", "waybar", "lunar-eclipse",
                      "/etc/xdg/qorva/qorva.ini", "XDG_CONFIG_DIRS", "XDG_RUNTIME_DIR"):
            self.assertIn(words, text)

    def test_copyright_is_machine_readable(self):
        with open(self.path("usr/share/doc/qorva/copyright"), encoding="utf-8") as f:
            text = f.read()
        self.assertTrue(text.startswith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"))
        self.assertRegex(text, r"(?m)^Files: \*$")
        self.assertRegex(text, r"(?m)^License: \S")
        # The MIT terms of LICENSE, as a DEP-5 text block under their Debian
        # name; the header names no home page the build was not given.
        with open(os.path.join(harness.source_dir(), "LICENSE"), encoding="utf-8") as f:
            terms = f.read()
        terms = terms[terms.index("Permission is hereby granted"):].strip()
        block = "\n".join(" " + (line or ".") for line in terms.split("\n"))
        self.assertRegex(text, r"(?m)^Files: \*\nCopyright: \d{4} .+\nLicense: Expat$")
        self.assertIn("\n\nLicense: Expat\n" + block + "\n", text)
        header = text.split("\n\n", 1)[0]
        homepage = os.environ.get("QORVA_HOMEPAGE", "")
        self.assertEqual(re.findall(r"(?m)^Source: (.*)$", header), [homepage] if homepage else [])
        self.assertEqual(self.field("Homepage"), homepage)
        with gzip.open(self.path("usr/share/doc/qorva/changelog.gz"), "rt") as f:
            self.assertRegex(f.readline(), rf"^qorva \({re.escape(self.version)}\) ")

    # --- The unpacked program ---------------------------------------------

    def test_unpacked_program_runs_as_an_ordinary_user(self):
        self.run_unpacked(as_root=False)

    def test_unpacked_program_run_by_root_writes_nothing_beside_itself(self):
        if os.geteuid() != 0:
            self.skipTest("needs root, who may write into the program's folder")
        self.run_unpacked(as_root=True)

    def run_unpacked(self, as_root):
        s = harness.Session(self)
        folder = os.path.dirname(self.path(PROGRAM))
        # As in a system installation, the program's folder cannot be written
        # by a user; root could, and must not.
        os.chmod(folder, 0o755 if as_root else 0o555)
        supp = os.path.join(s.root, "lsan.supp")
        shutil.copy(os.path.join(harness.source_dir(), "tests", "lsan.supp"), supp)
        wrapper = []
        if os.geteuid() == 0 and not as_root:
            # Root writes anywhere; the user a desktop session runs as does not.
            wrapper = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"]
            os.chmod(s.root, 0o755)
            os.chmod(supp, 0o644)
            for d in (s.home, s.config_home, s.runtime_dir):
                shutil.chown(d, "nobody", "nogroup")
        env = {
            "ASAN_OPTIONS": "detect_leaks=1:abort_on_error=0",
            "LSAN_OPTIONS": f"suppressions={supp}:print_suppressions=0",
            "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1",
        }
        before = sorted(os.listdir(folder))
        p = s.process(wrapper + [self.path(COMMAND)], env=env, name="qorva")
        try:
            s.x.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(p.pid),
                     "--class", "^TFQorva$"], timeout=harness.START_TIMEOUT)
        except subprocess.TimeoutExpired:
            self.fail(f"no window within {harness.START_TIMEOUT:.0f} s; stderr:\n{p.stderr}")
        if wrapper:
            with open(f"/proc/{p.pid}/status") as f:
                uids = re.search(r"(?m)^Uid:\s+(\d+)", f.read()).group(1)
            self.assertEqual(int(uids), pwd.getpwnam("nobody").pw_uid)
        time.sleep(RUN_SECONDS)
        self.assertTrue(p.alive(), f"the program ended by itself; stderr:\n{p.stderr}")
        p.signal(signal.SIGTERM)
        rc = p.wait()
        self.check_settings_place(rc, p.stderr, s.config_home)
        self.assertEqual(sorted(os.listdir(folder)), before,
                         "the program wrote beside its executable")

    def check_settings_place(self, rc, stderr, config_home):
        """What a run from a folder the user cannot write leaves behind: the
        default settings in the user's own folder, which only they may open."""
        self.assertEqual(rc, 0, f"exit status {rc}; stderr:\n{stderr}")
        self.assertIsNone(harness.SANITIZER_REPORT.search(stderr), stderr)
        folder = os.path.join(config_home, "qorva")
        path = os.path.join(folder, "qorva.ini")
        self.assertTrue(os.path.isfile(path), f"no {path}; stderr:\n{stderr}")
        self.assertEqual(os.stat(folder).st_mode & 0o7777, 0o700)
        with open(path, "rb") as f:
            data = f.read()
        # The defaults, the window where they put it on the harness's large screen.
        self.assertEqual(data, harness.encode_settings([
            "Qorva=0.3", "Top=100", "Left=200", "MoonHeight=40", "DispMoonAge=1",
            "FormColor=9981440", "MoonColor=65535", "MoonShadowColor=3158064",
            "TimeColor=14215660", "TopMost=1"]))

    def test_command_line_answers_without_a_display(self):
        with open(os.path.join(harness.source_dir(), "CMakeLists.txt"), encoding="utf-8") as f:
            version = re.search(r"project\(Qorva VERSION (\S+)", f.read()).group(1)
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        r = run([self.path(COMMAND), "--version"], env=env, timeout=60)
        self.assertEqual((r.returncode, r.stdout), (0, f"qorva {version}\n"), r.stderr)
        r = run([self.path(COMMAND), "--help"], env=env, timeout=60)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn("--version", r.stdout)


if __name__ == "__main__":
    unittest.main()
