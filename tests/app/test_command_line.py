"""The real qorva binary's command line, with no display: exit statuses, the
text and JSON it prints under two time zones, and the errors it names.
Expected times come from the full ephemeris in tests/moon/data, offsets from
Python's own time zone database."""

import csv
import datetime
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from zoneinfo import ZoneInfo

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from test_classes import all_but_excepted  # noqa: E402

SOURCE = os.environ.get("QORVA_SOURCE_DIR",
                        os.path.join(os.path.dirname(__file__), "..", ".."))
KEYS = ["new-moon", "first-quarter", "full-moon", "last-quarter"]
ALL_KEYS = {"new-moon", "waxing-crescent", "first-quarter", "waxing-gibbous", "full-moon",
            "waning-gibbous", "last-quarter", "waning-crescent"}
UTC = datetime.timezone.utc
TWO_MINUTES = datetime.timedelta(minutes=2)


def reference():
    """(instant, quarter) of every principal phase, 2000-2030."""
    path = os.path.join(SOURCE, "tests", "moon", "data", "principal-phases.csv")
    with open(path, newline="") as f:
        return [(datetime.datetime.strptime(r["utc"], "%Y-%m-%dT%H:%M:%SZ").replace(tzinfo=UTC),
                 int(r["quarter"])) for r in csv.DictReader(f)]


REFERENCE = reference()


def phases_after(instant, count):
    return [p for p in REFERENCE if p[0] > instant][:count]


def qorva(*args, tz="Asia/Tokyo", lang=None, stdout=subprocess.PIPE, binary=None):
    """Runs the binary with a bare environment: no DISPLAY, no toolkit
    platform, the given time zone and locale (LC_ALL=C unless lang says)."""
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "TZ": tz, "HOME": "/nonexistent"}
    env.update(lang if lang is not None else {"LC_ALL": "C"})
    for k in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
        if k in os.environ:
            env[k] = os.environ[k]
    r = subprocess.run([binary or os.environ["QORVA_BIN"], *args], env=env, stdout=stdout,
                       stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, timeout=120)
    out = r.stdout.decode("utf-8") if r.stdout is not None else ""
    return r.returncode, out, r.stderr.decode("utf-8")


def read_time(text):
    """An ISO 8601 time with its offset, e.g. 2026-12-24T10:28:45+09:00."""
    assert re.fullmatch(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d", text), text
    return datetime.datetime.fromisoformat(text)


def read_people_time(text, tz, english=False):
    """A local date and time as --phases and --events write them for people,
    to the minute: "2029/12/24 1:28" or "12/24 1:28" (Japan's formats, under
    C and Japanese locales), "12/24/2029 1:28 AM" (en_US); the year is left
    out in the current one. Returns the instant, read in zone tz."""
    if english:
        m = re.fullmatch(r"(\d{1,2})/(\d{1,2})(?:/(\d{4}))? (\d{1,2}):(\d\d) (AM|PM)", text)
        assert m, text
        month, day, year, hour, minute, half = m.groups()
        hour = int(hour) % 12 + (12 if half == "PM" else 0)
    else:
        m = re.fullmatch(r"(?:(\d{4})/)?(\d\d)/(\d\d) (\d{1,2}):(\d\d)", text)
        assert m, text
        year, month, day, hour, minute = m.groups()
    zone = ZoneInfo(tz)
    year = int(year) if year else datetime.datetime.now(zone).year
    return datetime.datetime(year, int(month), int(day), int(hour), int(minute), tzinfo=zone)


def load_tests(loader, tests, pattern):
    return all_but_excepted(tests, globals())


class HelpAndVersion(unittest.TestCase):
    def test_help_prints_usage_and_exits_0(self):
        # Japanese under C, the program's own texts; English under en_US.
        for flag in ("--help", "-h"):
            for lang, usage in (({"LC_ALL": "C"}, "使い方: qorva"),
                                ({"LANG": "en_US.UTF-8"}, "Usage: qorva")):
                with self.subTest(flag=flag, lang=lang):
                    rc, out, err = qorva(flag, lang=lang)
                    self.assertEqual((rc, err), (0, ""))
                    self.assertTrue(out.startswith(usage), out)
                    for word in ("--age", "--at TIME", "--phases", "--from TIME", "--count N",
                                 "--json"):
                        self.assertIn(word, out)

    def test_version_is_the_products(self):
        # The version lives in the project's CMakeLists.txt alone.
        with open(os.path.join(SOURCE, "CMakeLists.txt"), encoding="utf-8") as f:
            version = re.search(r"project\(Qorva VERSION ([0-9.]+)", f.read()).group(1)
        rc, out, err = qorva("--version")
        self.assertEqual((rc, out, err), (0, f"qorva {version}\n", ""))


class UsageErrors(unittest.TestCase):
    def assertUsage(self, args, says):
        # The messages in English; the Japanese ones are checked below.
        rc, out, err = qorva(*args, lang={"LANG": "en_US.UTF-8"})
        self.assertEqual(rc, 2, (args, err))
        self.assertEqual(out, "")
        self.assertIn(says, err)
        self.assertIn("qorva --help", err)
        self.assertNotIn("display", err)

    def test_unknown_option_without_display(self):
        self.assertUsage(["--bogus"], "Unknown option 'bogus'")
        self.assertUsage(["--age", "--colour"], "Unknown option 'colour'")

    def test_bad_dates(self):
        for text, says in [("2026-02-30", "day 30 does not exist"),
                           ("garbage", "expected a date"),
                           ("2026-13-01", "month 13 does not exist"),
                           ("2026-12-24T24:00", "hour 24"),
                           ("2026-12-24T10:00+25:00", "UTC offset out of range"),
                           ("", "expected a date")]:
            with self.subTest(text=text):
                self.assertUsage(["--age", "--at", text], f'--at: "{text}": {says}')
                self.assertUsage(["--phases", "--from", text], f'--from: "{text}": {says}')

    def test_bad_counts(self):
        for text in ("0", "10001", "abc", "-1", "2.5", ""):
            with self.subTest(text=text):
                self.assertUsage(["--phases", f"--count={text}"], f'--count: "{text}"')
                self.assertUsage(["--events", f"--count={text}"], f'--count: "{text}"')

    def test_bad_places_and_formats(self):
        for text in ("north", "91,0", "0,-181", "35.6", "35,139,0", "nan,0", ""):
            with self.subTest(text=text):
                self.assertUsage(["--events", f"--place={text}"], f'--place: "{text}"')
        for text in ("xml", "json", "WAYBAR", ""):
            with self.subTest(text=text):
                self.assertUsage(["--age", f"--format={text}"], f'--format: "{text}"')

    def test_options_that_do_not_go_together(self):
        self.assertUsage(["--age", "--phases"], "cannot be used together")
        self.assertUsage(["--json"], "go with --age, --phases, --events or --sky")
        self.assertUsage(["--events", "--age"], "cannot be used together")
        self.assertUsage(["--events", "--at", "2026-01-01"], "--at goes with --age")
        self.assertUsage(["--phases", "--format", "waybar"], "--format goes with --age")
        self.assertUsage(["--phases", "--at", "2026-01-01"], "--at goes with --age")
        self.assertUsage(["--age", "--count", "3"], "go with --phases")
        self.assertUsage(["--age", "--at"], "Missing value")
        self.assertUsage(["--age", "now"], '"now"')

    def test_a_toolkit_option_among_ours_is_named(self):
        for args, name in ((["--age", "-platform", "offscreen"], "-platform"),
                           (["--phases", "--count", "2", "-display", ":0"], "-display"),
                           (["-session"], "-session")):
            with self.subTest(args=args):
                rc, out, err = qorva(*args, lang={"LANG": "en_US.UTF-8"})
                self.assertEqual((rc, out), (2, ""), err)
                self.assertTrue(err.startswith(f"qorva: {name} is "), err)
                self.assertIn("option of the toolkit", err)

    def test_the_toolkits_own_options_still_start_the_gadget(self):
        # A session manager restarts a program with "-session ID": that is
        # the gadget starting, here without a display.
        rc, out, err = qorva("-session", "1234abcd", lang={"LANG": "en_US.UTF-8"})
        self.assertEqual(rc, 1)
        self.assertIn("no X display", err)


class StartWithoutDisplay(unittest.TestCase):
    """The gadget started with no display says so in the user's language,
    though no application object exists yet to install translations."""

    # The words for "display" and "not set" (or "none") in each language, as
    # a bilingual dictionary gives them.
    WORDS = {
        "C": ("ディスプレイがありません", "設定されていません"),
        "POSIX": ("ディスプレイがありません", "設定されていません"),
        "ja_JP.UTF-8": ("ディスプレイがありません", "設定されていません"),
        "en_US.UTF-8": ("no X display", "is not set"),
        "de_DE.UTF-8": ("kein X-Display", "nicht gesetzt"),
        "fr_FR.UTF-8": ("aucun écran X", "pas définie"),
        "es_ES.UTF-8": ("ninguna pantalla X", "no está definida"),
        "it_IT.UTF-8": ("nessun display X", "non è impostata"),
        "pt_BR.UTF-8": ("nenhuma tela X", "não está definida"),
        "ru_RU.UTF-8": ("нет дисплея X", "не задана"),
        "zh_CN.UTF-8": ("没有", "未设置"),
        "ko_KR.UTF-8": ("디스플레이가 없습니다", "설정되지 않음"),
    }

    def test_no_display_in_the_language(self):
        for lang, words in self.WORDS.items():
            with self.subTest(lang=lang):
                rc, out, err = qorva(lang={"LC_ALL": lang})
                self.assertEqual((rc, out), (1, ""), err)
                self.assertTrue(err.startswith("qorva: "), err)
                self.assertIn("DISPLAY", err)
                for word in words:
                    self.assertIn(word, err)

    def test_the_language_is_chosen_as_for_the_windows(self):
        for lang, word in [({"LANG": "de_DE.UTF-8", "LANGUAGE": "fr:de"}, "aucun écran X"),
                           ({"LC_ALL": "pt_PT.UTF-8"}, "nenhuma tela X"),
                           ({"LC_ALL": "nl_NL.UTF-8"}, "no X display"),
                           ({"LC_ALL": "C", "LANGUAGE": "de"}, "ディスプレイがありません")]:
            with self.subTest(lang=lang):
                rc, out, err = qorva(lang=lang)
                self.assertEqual(rc, 1, err)
                self.assertIn(word, err)

    def test_an_ignored_scale_factor_names_its_variable_and_value(self):
        # The value goes in as it is, a "%1" in it included.
        for lang, words in [("de_DE.UTF-8", ("wird nicht beachtet", "höchstens 8")),
                            ("C", ("を無視します", "8以下"))]:
            with self.subTest(lang=lang):
                rc, out, err = qorva(lang={"LC_ALL": lang, "QT_SCALE_FACTOR": "9%1"})
                self.assertEqual(rc, 1, err)
                first = err.splitlines()[0]
                self.assertIn('QT_SCALE_FACTOR="9%1"', first)
                for word in words:
                    self.assertIn(word, first)


class Age(unittest.TestCase):
    # The full moon of 2026-12-24 01:28:45 UTC; the new moon before it was
    # 2026-12-09 00:52:31 UTC, 15.0250 days earlier.
    AT = "2026-12-24T01:28:45Z"
    AGE = 15.0250

    def test_same_age_in_two_time_zones_with_their_offsets(self):
        expected = {"Asia/Tokyo": "2026-12-24T10:28:45+09:00",
                    "America/New_York": "2026-12-23T20:28:45-05:00"}
        lines = set()
        for tz, time in expected.items():
            with self.subTest(tz=tz):
                rc, out, err = qorva("--age", "--at", self.AT, tz=tz)
                self.assertEqual((rc, err), (0, ""))
                m = re.fullmatch(r"(\d+\.\d\d) (.+) (\d{1,3})%\n", out)
                self.assertTrue(m, out)
                self.assertAlmostEqual(float(m.group(1)), self.AGE, delta=0.006)
                self.assertEqual((m.group(2), m.group(3)), ("満月", "100"))
                lines.add(out)
                rc, out, err = qorva("--age", "--json", "--at", self.AT, tz=tz)
                self.assertEqual((rc, err), (0, ""))
                o = json.loads(out)
                self.assertEqual(set(o), {"time", "age", "phase", "name", "illumination",
                                          "principal"})
                self.assertEqual(o["time"], time)
                self.assertAlmostEqual(o["age"], self.AGE, delta=0.006)
                self.assertEqual((o["phase"], o["name"], o["principal"]),
                                 ("full-moon", "満月", True))
                self.assertGreater(o["illumination"], 0.999)
                self.assertLessEqual(o["illumination"], 1)
        self.assertEqual(len(lines), 1, lines)

    def test_local_time_without_offset_is_the_zones(self):
        # 20:28:45 on 2026-12-23 in New York is the full moon instant above.
        rc, out, _ = qorva("--age", "--json", "--at", "2026-12-23T20:28:45",
                           tz="America/New_York")
        self.assertEqual(json.loads(out)["time"], "2026-12-23T20:28:45-05:00")
        self.assertAlmostEqual(json.loads(out)["age"], self.AGE, delta=0.006)

    def test_at_through_berlins_clock_changes(self):
        # (--at, the time the JSON writes back). Berlin keeps +01:00, and
        # +02:00 from 2026-03-29T01:00Z to 2026-10-25T01:00Z: local 02:00 to
        # 03:00 is skipped in March and happens twice in October.
        cases = [("2026-12-24T12:00:00", "2026-12-24T12:00:00+01:00"),  # no offset: local
                 ("2026-07-01T12:00", "2026-07-01T12:00:00+02:00"),
                 ("2026-12-24T11:00:00Z", "2026-12-24T12:00:00+01:00"),
                 ("2026-12-24T20:00:00+09:00", "2026-12-24T12:00:00+01:00"),
                 ("2026-07-01T05:30-0430", "2026-07-01T12:00:00+02:00"),
                 ("2026-03-29T01:59:59", "2026-03-29T01:59:59+01:00"),  # just before the gap
                 ("2026-03-29T03:00:00", "2026-03-29T03:00:00+02:00"),  # its end
                 ("2026-10-25T02:30:00", "2026-10-25T02:30:00+02:00"),  # twice: the first
                 ("2026-10-25T02:30:00+01:00", "2026-10-25T02:30:00+01:00")]  # the second
        berlin = ZoneInfo("Europe/Berlin")
        for at, written in cases:
            with self.subTest(at=at):
                rc, out, err = qorva("--age", "--json", "--at", at, tz="Europe/Berlin")
                self.assertEqual((rc, err), (0, ""))
                self.assertEqual(json.loads(out)["time"], written)
                # Python's zone database gives that instant the same offset.
                t = read_time(written)
                self.assertEqual(t.astimezone(berlin).utcoffset(), t.utcoffset())
        # A time the clock skips is refused, with the text quoted.
        rc, out, err = qorva("--age", "--at", "2026-03-29T02:30:00", tz="Europe/Berlin",
                             lang={"LANG": "en_US.UTF-8"})
        self.assertEqual((rc, out), (2, ""))
        self.assertIn('--at: "2026-03-29T02:30:00"', err)
        self.assertIn("does not exist", err)

    def test_json_fields_over_a_month(self):
        # Every 29 hours through a synodic month: keys from the fixed set,
        # illumination 0 to 1, principal exactly at the four principal keys,
        # the age growing by 29/24 days each step until it starts again.
        start = datetime.datetime(2026, 12, 9, 3, tzinfo=UTC)
        last_age = None
        for i in range(25):
            at = (start + datetime.timedelta(hours=29 * i)).strftime("%Y-%m-%dT%H:%M:%SZ")
            rc, out, err = qorva("--age", "--json", "--at", at, lang={"LANG": "en_US.UTF-8"})
            self.assertEqual((rc, err), (0, ""))
            o = json.loads(out)
            self.assertIn(o["phase"], ALL_KEYS)
            self.assertEqual(o["principal"], o["phase"] in KEYS, o)
            self.assertTrue(0 <= o["illumination"] <= 1, o)
            if last_age is not None:
                self.assertAlmostEqual(o["age"], last_age + 29 / 24, delta=0.011)
            last_age = o["age"]


class Phases(unittest.TestCase):
    def check_lines(self, out, tz, expected, english=False):
        names = (["New moon", "First quarter", "Full moon", "Last quarter"] if english
                 else ["新月", "上弦の月", "満月", "下弦の月"])
        lines = out.splitlines()
        self.assertEqual(len(lines), len(expected), out)
        for line, (instant, quarter) in zip(lines, expected):
            # The date and time for people (two words, three with AM/PM),
            # the key, the name: the local clock's reading at that instant.
            words = line.split(" ", 4 if english else 3)
            t = read_people_time(" ".join(words[:-2]), tz, english)
            key, name = words[-2:]
            self.assertLessEqual(abs(t - instant), TWO_MINUTES, line)
            self.assertEqual((key, name), (KEYS[quarter], names[quarter]), line)

    def test_after_a_local_date_in_two_time_zones(self):
        # Local midnight of 2020-12-15 is 15:00 UTC the day before in Tokyo,
        # before the new moon at 16:17 UTC; in New York it is 05:00 UTC, after.
        for tz in ("Asia/Tokyo", "America/New_York"):
            with self.subTest(tz=tz):
                rc, out, err = qorva("--phases", "--from", "2020-12-15", tz=tz)
                self.assertEqual((rc, err), (0, ""))
                midnight = datetime.datetime(2020, 12, 15, tzinfo=ZoneInfo(tz))
                expected = phases_after(midnight, 4)
                self.check_lines(out, tz, expected)
                self.assertEqual(expected[0][1], 0 if tz == "Asia/Tokyo" else 1)

    def test_across_clock_changes_in_english(self):
        for tz in ("America/New_York", "Asia/Tokyo"):
            with self.subTest(tz=tz):
                rc, out, err = qorva("--phases", "--from", "2021-03-01T00:00:00Z", "--count",
                                     "40", tz=tz, lang={"LANG": "en_US.UTF-8"})
                self.assertEqual((rc, err), (0, ""))
                start = datetime.datetime(2021, 3, 1, tzinfo=UTC)
                self.check_lines(out, tz, phases_after(start, 40), english=True)

    def test_json_reads_back(self):
        for tz in ("Asia/Tokyo", "America/New_York"):
            with self.subTest(tz=tz):
                rc, out, err = qorva("--phases", "--json", "--count", "9", "--from",
                                     "2026-11-30T00:00:00+09:00", tz=tz)
                self.assertEqual((rc, err), (0, ""))
                items = json.loads(out)
                start = datetime.datetime(2026, 11, 29, 15, tzinfo=UTC)
                expected = phases_after(start, 9)
                self.assertEqual(len(items), 9)
                for item, (instant, quarter) in zip(items, expected):
                    self.assertEqual(set(item), {"time", "phase", "name"})
                    t = read_time(item["time"])
                    self.assertLessEqual(abs(t - instant), TWO_MINUTES, item)
                    self.assertEqual(t.utcoffset(),
                                     instant.astimezone(ZoneInfo(tz)).utcoffset())
                    self.assertEqual(item["phase"], KEYS[quarter])

    def test_the_largest_count_reaches_the_reference_years_end(self):
        # 10000 phases from 2000 run to about 2202; the ones up to 2030 match.
        rc, out, err = qorva("--phases", "--count", "10000", "--from", "2000-01-01T00:00Z")
        self.assertEqual((rc, err), (0, ""))
        lines = out.splitlines()
        self.assertEqual(len(lines), 10000)
        self.check_lines("\n".join(lines[:len(REFERENCE)]), "Asia/Tokyo", REFERENCE)


class SkippedMidnight(unittest.TestCase):
    # Days whose midnight the clock skips (00:00 reads 01:00), and the first
    # instant each day has, by the zone's rules as zdump shows them.
    DAYS = [("America/Santiago", "2026-09-06", "2026-09-06T01:00:00-03:00"),
            ("America/Havana", "2026-03-08", "2026-03-08T01:00:00-04:00"),
            ("America/Asuncion", "2024-10-06", "2024-10-06T01:00:00-03:00"),
            ("Asia/Beirut", "2026-03-29", "2026-03-29T01:00:00+03:00"),
            ("America/Sao_Paulo", "2018-11-04", "2018-11-04T01:00:00-02:00")]

    def test_a_date_alone_is_the_first_instant_of_that_day(self):
        for tz, date, first in self.DAYS:
            with self.subTest(tz=tz):
                # Python's zone database agrees that midnight does not exist.
                midnight = datetime.datetime.fromisoformat(date).replace(tzinfo=ZoneInfo(tz))
                self.assertNotEqual(midnight.astimezone(UTC).astimezone(ZoneInfo(tz)).hour, 0)
                rc, out, err = qorva("--age", "--json", "--at", date, tz=tz)
                self.assertEqual((rc, err), (0, ""))
                self.assertEqual(json.loads(out)["time"], first)
                rc, out, err = qorva("--phases", "--from", date, "--count", "2", tz=tz)
                self.assertEqual((rc, err), (0, ""))
                Phases().check_lines(out, tz, phases_after(read_time(first), 2))
                # A time of day inside the skipped hour is still refused.
                rc, out, err = qorva("--phases", "--from", date + "T00:30", tz=tz,
                                     lang={"LANG": "en_US.UTF-8"})
                self.assertEqual((rc, out), (2, ""))
                self.assertIn("does not exist", err)


class OffsetsWithSeconds(unittest.TestCase):
    # Local mean time of old and a whole day west: no ISO 8601 offset can
    # write them, so times are in UTC. (zone, local time, that instant in UTC)
    CASES = [("Africa/Monrovia", "1971-06-30T12:00:00", "1971-06-30T12:44:30Z"),
             ("Europe/Amsterdam", "1900-03-01T12:00:00", "1900-03-01T11:40:28Z"),
             ("UTC+24", "2026-12-24T12:00:00", "2026-12-25T12:00:00Z")]

    def test_times_are_written_in_utc_to_the_second(self):
        for tz, local, utc in self.CASES:
            with self.subTest(tz=tz):
                if "/" in tz:  # Python's zone database agrees on the instant
                    at = datetime.datetime.fromisoformat(local).replace(tzinfo=ZoneInfo(tz))
                    self.assertEqual(at.astimezone(UTC).strftime("%Y-%m-%dT%H:%M:%SZ"), utc)
                rc, out, err = qorva("--age", "--json", "--at", local, tz=tz)
                self.assertEqual((rc, err), (0, ""))
                self.assertEqual(json.loads(out)["time"], utc)
                rc, out, err = qorva("--phases", "--json", "--from", local, "--count", "3",
                                     tz=tz)
                self.assertEqual((rc, err), (0, ""))
                times = [item["time"] for item in json.loads(out)]
                for time in times:
                    self.assertRegex(time, r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$")
                # Paging on from the last time printed, as written.
                rc, more, err = qorva("--phases", "--json", "--from", times[-1], "--count", "1",
                                      tz=tz)
                self.assertEqual((rc, err), (0, ""))
                self.assertGreater(json.loads(more)[0]["time"], times[-1])


class PeopleFormats(unittest.TestCase):
    def test_dates_and_times_in_the_locales_short_formats(self):
        # The full moon of 2029-12-20 22:47:07 UTC (the reference) is
        # 07:47 on 12-21 in Tokyo (give or take the minute the reference allows);
        # 2029 is not the current year, so
        # the date carries it. JSON keeps ISO 8601 whatever the locale.
        args = ("--phases", "--from", "2029-12-20T12:00:00Z", "--count", "1")
        (instant, quarter), = phases_after(datetime.datetime(2029, 12, 20, 12, tzinfo=UTC), 1)
        self.assertEqual((instant, quarter),
                         (datetime.datetime(2029, 12, 20, 22, 47, 7, tzinfo=UTC), 2))
        for lang, pattern in [("ja_JP.UTF-8", r"2029/12/21 7:4[678] full-moon 満月"),
                              ("de_DE.UTF-8", r"21\.12\.2029 07:4[678] full-moon Vollmond"),
                              ("en_GB.UTF-8", r"21/12/2029 07:4[678] full-moon Full moon"),
                              ("en_US.UTF-8", r"12/21/2029 7:4[678] AM full-moon Full moon")]:
            with self.subTest(lang=lang):
                rc, out, err = qorva(*args, lang={"LC_ALL": lang})
                self.assertEqual((rc, err), (0, ""))
                self.assertRegex(out, rf"^{pattern}\n$")
                rc, out, err = qorva(*args, "--json", lang={"LC_ALL": lang})
                self.assertEqual((rc, err), (0, ""))
                self.assertLessEqual(abs(read_time(json.loads(out)[0]["time"]) - instant),
                                     TWO_MINUTES)

    def test_illumination_never_in_exponent_notation(self):
        # 09:00 on 2027-01-08 in Tokyo, just after the new moon: 0.02 % lit,
        # once printed as 2e-04.
        rc, out, err = qorva("--age", "--json", "--at", "2027-01-08T09:00:00+09:00")
        self.assertEqual((rc, err), (0, ""))
        self.assertIn('"illumination":0.0002,', out)
        self.assertNotRegex(out, r"\d[eE][-+]?\d")


class Language(unittest.TestCase):
    def test_names_follow_the_locale_and_stay_utf8(self):
        at = ("--age", "--at", "2026-12-24T01:28:45Z")
        for lang, name in [({"LC_ALL": "C"}, "満月"), ({}, "満月"),
                           ({"LC_ALL": "POSIX"}, "満月"),
                           ({"LANG": "ja_JP.UTF-8"}, "満月"),
                           ({"LANG": "en_US.UTF-8"}, "Full moon"),
                           ({"LC_ALL": "de_DE.UTF-8"}, "Vollmond"),
                           # No Dutch translation: English.
                           ({"LC_ALL": "nl_NL.UTF-8"}, "Full moon"),
                           ({"LANG": "en_US.UTF-8", "LC_MESSAGES": "ja_JP.UTF-8"}, "満月"),
                           # LANGUAGE's list comes first, as for the window...
                           ({"LANG": "de_DE.UTF-8", "LANGUAGE": "ja"}, "満月"),
                           ({"LANG": "ja_JP.UTF-8", "LANGUAGE": "en"}, "Full moon"),
                           # ...except under C.
                           ({"LC_ALL": "C", "LANGUAGE": "en"}, "満月"),
                           ({"LC_ALL": "de_DE.ISO-8859-1"}, "Vollmond")]:
            with self.subTest(lang=lang):
                # qorva() decodes the output strictly as UTF-8.
                rc, out, err = qorva(*at, lang=lang)
                self.assertEqual((rc, err), (0, ""))
                self.assertRegex(out, rf"^\d+\.\d\d {name} 100%\n$")


class Languages(unittest.TestCase):
    # One word each command's text must hold, from a dictionary: the full
    # moon (--phases), the perigee, which some line of a month's events is
    # (--events), and the moonrise (--sky).
    WORDS = {
        "de_DE.UTF-8": ("Vollmond", "Erdnähe", "Mondaufgang"),
        "fr_FR.UTF-8": ("Pleine lune", "Périgée", "Lever de la Lune"),
        "es_ES.UTF-8": ("Luna llena", "Perigeo", "Salida de la Luna"),
        "it_IT.UTF-8": ("Luna piena", "Perigeo", "Sorgere della Luna"),
        "pt_BR.UTF-8": ("Lua cheia", "Perigeu", "Nascer da Lua"),
        "ru_RU.UTF-8": ("Полнолуние", "Перигей", "Восход Луны"),
        "zh_CN.UTF-8": ("满月", "近地点", "月出"),
        "ko_KR.UTF-8": ("보름달", "근지점", "월출"),
    }
    RUNS = {
        "phases": ("--phases", "--from", "2026-12-01T00:00:00Z", "--count", "4"),
        "events": ("--events", "--from", "2026-12-01T00:00:00Z", "--count", "8"),
        "sky": ("--sky", "--at", "2011-01-07T10:53:02Z", "--place", "35.68,139.69"),
        "age": ("--age", "--at", "2026-12-24T01:28:45Z"),
    }

    def test_text_in_the_language(self):
        for lang, words in self.WORDS.items():
            for (name, args), word in zip(self.RUNS.items(), words):
                with self.subTest(lang=lang, run=name):
                    rc, out, err = qorva(*args, lang={"LANG": lang})
                    self.assertEqual((rc, err), (0, ""))
                    self.assertIn(word.casefold(), out.casefold())

    # --help's words for "usage" and "options" as each language's command-line
    # manuals write them (GNU coreutils' translations, a bilingual dictionary),
    # the word for "whole number" in the message on a bad --count, and the
    # word for "version" in the text of --version in the options' table.
    HELP_WORDS = {
        "C": ("使い方", "オプション", "整数", "バージョン"),
        "en_US.UTF-8": ("Usage", "options", "whole number", "version"),
        "de_DE.UTF-8": ("Aufruf", "Optionen", "ganze Zahl", "Version"),
        "fr_FR.UTF-8": ("Utilisation", "options", "nombre entier", "version"),
        "es_ES.UTF-8": ("Uso", "opciones", "número entero", "versión"),
        "it_IT.UTF-8": ("Uso", "opzioni", "numero intero", "versione"),
        "pt_BR.UTF-8": ("Uso", "opções", "número inteiro", "versão"),
        "ru_RU.UTF-8": ("Использование", "параметр", "целое число", "версию"),
        "zh_CN.UTF-8": ("用法", "选项", "整数", "版本"),
        "ko_KR.UTF-8": ("사용법", "옵션", "정수", "버전"),
    }

    @staticmethod
    def environment(lang):
        return {"LC_ALL": "C"} if lang == "C" else {"LANG": lang}

    @staticmethod
    def columns(line):
        """Terminal columns by Unicode's East Asian Width: wide and
        full-width characters take two, combining marks none."""
        import unicodedata
        return sum(0 if unicodedata.combining(c) else
                   2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line)

    def test_help_in_the_language_within_80_columns_and_aligned(self):
        english = qorva("--help", lang={"LANG": "en_US.UTF-8"})[1]
        for lang, (usage, options, _, version) in self.HELP_WORDS.items():
            with self.subTest(lang=lang):
                rc, out, err = qorva("--help", lang=self.environment(lang))
                self.assertEqual((rc, err), (0, ""))
                self.assertTrue(out.startswith(usage), out[:80])
                self.assertIn(options.casefold(), out.casefold())
                self.assertIn(version.casefold(), out.split("--version", 2)[2].split("\n")[0].casefold())
                if lang != "en_US.UTF-8":
                    self.assertNotEqual(out, english)
                lines = out.split("\n")
                self.assertEqual(lines[-1], "", "ends with a line feed")
                for line in lines:
                    self.assertLessEqual(self.columns(line), 79, line)
                    self.assertEqual(line, line.rstrip(), "no trailing space")
                # The options' table: names from column 2, texts from column
                # 16, examples from 18; a name too long has its text below.
                start = next(i for i, l in enumerate(lines) if l.startswith("  --age "))
                end = lines.index("", start)
                names = []
                for line in lines[start:end]:
                    if line.startswith("  -"):
                        m = re.match(r"  (-[-\w]+(?:, --[-\w]+)?(?: (?:[A-Z][A-Z,]*|waybar|ics))?)"
                                     r"(?: +(.*))?$", line)
                        self.assertTrue(m, line)
                        names.append(m.group(1))
                        text = m.group(2) or ""
                        if text:
                            self.assertEqual(self.columns(line) - self.columns(text.lstrip()),
                                             16, line)
                    else:
                        self.assertRegex(line, r"^ {16}(  )?\S", line)
                self.assertEqual(names, ["--age", "--at TIME", "--format waybar", "--phases",
                                         "--events", "--format ics", "--from TIME", "--count N",
                                         "--json", "--sky", "--place LAT,LON", "--instance NAME",
                                         "-h, --help", "-v, --version"])

    def test_errors_in_the_language_name_the_value(self):
        english = qorva("--phases", "--count", "0x7", lang={"LANG": "en_US.UTF-8"})[2]
        for lang, (_, _, number, _) in self.HELP_WORDS.items():
            with self.subTest(lang=lang):
                rc, out, err = qorva("--phases", "--count", "0x7", lang=self.environment(lang))
                self.assertEqual((rc, out), (2, ""))
                self.assertTrue(err.startswith('qorva: --count: "0x7"'), err)
                self.assertIn(number, err)
                self.assertIn("'qorva --help'", err.replace("«\u00a0", "'").replace(
                    "\u00a0»", "'").replace("„", "'").replace("“", "'").replace(
                    "«", "'").replace("»", "'"))
                if lang != "en_US.UTF-8":
                    self.assertNotEqual(err, english)
                for args, value in ((("--age", "--at", "2026-02-30"), '"2026-02-30"'),
                                    (("--events", "--place", "91,0"), '"91,0"'),
                                    (("--age", "--format", "xml"), '"xml"'),
                                    (("--phases", "--from", "2026-12-24T25:00"), "25"),
                                    (("--events", "stray"), '"stray"'),
                                    (("--instance", "a b", "--age"), '"a b"'),
                                    (("--age", "--bogus"), "bogus")):
                    rc, out, err = qorva(*args, lang=self.environment(lang))
                    self.assertEqual((rc, out), (2, ""), args)
                    self.assertIn(value, err.splitlines()[0], args)
                    self.assertEqual(len(err.splitlines()), 2, err)

    def test_an_unreadable_translation_file_is_named_in_the_language(self):
        # A file beside the program comes before the built-in translation;
        # one that is no .qm file is named, and the built-in one serves.
        folder = tempfile.mkdtemp(prefix="qorva-qm-")
        self.addCleanup(shutil.rmtree, folder)
        binary = os.path.join(folder, "qorva")
        shutil.copy2(os.environ["QORVA_BIN"], binary)
        for lang, word in (("de_DE.UTF-8", "Übersetzung"), ("en_US.UTF-8", "translation")):
            with self.subTest(lang=lang):
                bad = os.path.join(folder, f"qorva_{lang[:2]}.qm")
                with open(bad, "wb") as f:
                    f.write(b"not a translation")
                rc, out, err = qorva("--phases", "--from", "2026-12-20T00:00:00Z", "--count",
                                     "1", lang={"LANG": lang}, binary=binary)
                os.remove(bad)
                self.assertEqual(rc, 0, err)
                self.assertEqual(err, f"qorva: {err[7:]}")
                self.assertIn(bad, err)
                self.assertIn(word, err)
                self.assertEqual(err.count("\n"), 1, err)
                self.assertIn("full-moon " + ("Vollmond" if lang.startswith("de") else
                                              "Full moon"), out)

    def test_json_unchanged_byte_for_byte(self):
        # The "name" fields are the one text for people in the JSON, in the
        # user's language as under English; every other byte is the same.
        names = re.compile(r'"name":"[^"]*"')
        for name, args in self.RUNS.items():
            rc, plain, err = qorva(*args, "--json")
            self.assertEqual((rc, err), (0, ""))
            for lang in self.WORDS:
                with self.subTest(lang=lang, run=name):
                    rc, out, err = qorva(*args, "--json", lang={"LANG": lang})
                    self.assertEqual((rc, err), (0, ""))
                    self.assertEqual(names.sub('"name":""', out), names.sub('"name":""', plain))
                    if '"name"' in plain:
                        self.assertNotEqual(out, plain, "the names are translated")


def rise_set_reference():
    """{(latitude, longitude, after): {event: instant}} from the sky data."""
    path = os.path.join(SOURCE, "tests", "sky", "data", "rise-transit-set.csv")
    groups = {}
    with open(path, newline="") as f:
        for r in csv.DictReader(f):
            key = (r["latitude"], r["longitude"], r["after_utc"])
            groups.setdefault(key, {})[r["event"]] = datetime.datetime.strptime(
                r["utc"], "%Y-%m-%dT%H:%M:%SZ").replace(tzinfo=UTC)
    return groups


class Sky(unittest.TestCase):
    ZONES = ("Asia/Tokyo", "America/New_York")
    KEYS = {"time", "place", "altitude", "azimuth", "distance", "rise", "transit", "set"}

    def sky_json(self, *args, tz, binary=None):
        rc, out, err = qorva("--sky", "--json", *args, tz=tz, binary=binary)
        self.assertEqual((rc, err), (0, ""))
        o = json.loads(out)
        self.assertEqual(set(o), self.KEYS)
        return o

    def test_reference_events_read_back_in_two_time_zones(self):
        # A spread of the reference searches: each place, several years.
        groups = sorted(rise_set_reference().items())
        chosen = groups[::max(1, len(groups) // 12)]
        places = {(lat, lon) for (lat, lon, _), _ in chosen}
        self.assertEqual(len(places), 4, places)
        for (lat, lon, after), events in chosen:
            for tz in self.ZONES:
                with self.subTest(lat=lat, lon=lon, after=after, tz=tz):
                    o = self.sky_json("--at", after, "--place", f"{lat},{lon}", tz=tz)
                    zone = ZoneInfo(tz)
                    start = datetime.datetime.strptime(after, "%Y-%m-%dT%H:%M:%SZ").replace(
                        tzinfo=UTC)
                    self.assertEqual(read_time(o["time"]), start)
                    self.assertEqual(read_time(o["time"]).utcoffset(),
                                     start.astimezone(zone).utcoffset())
                    self.assertEqual(o["place"], {"latitude": float(lat),
                                                  "longitude": float(lon), "source": "option"})
                    for event, expected in events.items():
                        got = read_time(o[event])
                        self.assertLessEqual(abs(got - expected), datetime.timedelta(seconds=60),
                                             (event, o[event], expected))
                        # The offset is the zone's at that instant.
                        self.assertEqual(got.utcoffset(), got.astimezone(zone).utcoffset())
                    self.assertTrue(-90 <= o["altitude"] <= 90, o)
                    self.assertTrue(0 <= o["azimuth"] < 360, o)
                    self.assertTrue(356000 < o["distance"] < 407000, o)

    def copy_of_the_program(self, settings=None):
        """The program in a folder of its own, with a settings file beside it
        (the file it reads there) when settings is given."""
        folder = tempfile.mkdtemp(prefix="qorva-sky-")
        self.addCleanup(shutil.rmtree, folder)
        binary = os.path.join(folder, "qorva")
        shutil.copy2(os.environ["QORVA_BIN"], binary)
        if settings is not None:
            with open(os.path.join(folder, "qorva.ini"), "w") as f:
                f.write("Qorva=0.3\r\n" + "".join(f"{line}\r\n" for line in settings))
        return binary

    def test_the_place_comes_from_the_option_the_settings_or_the_time_zone(self):
        # Asia/Tokyo's line in zone1970.tab: +353916+1394441.
        tokyo = {"latitude": 35 + 39 / 60 + 16 / 3600, "longitude": 139 + 44 / 60 + 41 / 3600,
                 "source": "time-zone"}
        bare = self.copy_of_the_program()
        o = self.sky_json("--at", "2026-12-17T12:00Z", tz="Asia/Tokyo", binary=bare)
        self.assertEqual(set(o["place"]), set(tokyo))
        self.assertEqual(o["place"]["source"], "time-zone")
        for k in ("latitude", "longitude"):
            self.assertAlmostEqual(o["place"][k], tokyo[k], places=9)
        self.assertIsNotNone(o["rise"])

        placed = self.copy_of_the_program(["Latitude=-33.87", "Longitude=151.21"])
        o = self.sky_json("--at", "2026-12-17T12:00Z", tz="Asia/Tokyo", binary=placed)
        self.assertEqual(o["place"], {"latitude": -33.87, "longitude": 151.21,
                                      "source": "settings"})
        o = self.sky_json("--at", "2026-12-17T12:00Z", "--place", "1.5,-2.5", tz="Asia/Tokyo",
                          binary=placed)
        self.assertEqual(o["place"], {"latitude": 1.5, "longitude": -2.5, "source": "option"})

        # --instance NAME reads NAME.ini, as that gadget does.
        folder = os.path.dirname(placed)
        with open(os.path.join(folder, "two.ini"), "w") as f:
            f.write("Qorva=0.3\r\nLatitude=64.84\r\nLongitude=-147.72\r\n")
        o = self.sky_json("--at", "2026-12-17T12:00Z", "--instance", "two", tz="Asia/Tokyo",
                          binary=placed)
        self.assertEqual(o["place"], {"latitude": 64.84, "longitude": -147.72,
                                      "source": "settings"})

        # A place out of range in the file is not used.
        wrong = self.copy_of_the_program(["Latitude=95", "Longitude=10"])
        o = self.sky_json("--at", "2026-12-17T12:00Z", tz="Europe/Berlin", binary=wrong)
        self.assertEqual(o["place"]["source"], "time-zone")

    def test_the_administrators_files_read_as_the_gadget_reads_them(self):
        """XDG_CONFIG_DIRS=/a:/b with /a/qorva/qorva.ini unable to serve (a
        FIFO, a folder, another program's file): skipped with one line naming
        it, and /b's place used, as the gadget uses it."""
        root = tempfile.mkdtemp(prefix="qorva-admin-")
        self.addCleanup(shutil.rmtree, root)
        a, b = os.path.join(root, "a"), os.path.join(root, "b")
        for d in (a, b):
            os.makedirs(os.path.join(d, "qorva"))
        with open(os.path.join(b, "qorva", "qorva.ini"), "w") as f:
            f.write("Qorva=0.3\r\nLatitude=64.84\r\nLongitude=-147.72\r\n")
        first = os.path.join(a, "qorva", "qorva.ini")

        def other_program():
            with open(first, "w") as f:
                f.write("Top=5\r\n")
        plants = {"a FIFO": lambda: os.mkfifo(first), "a folder": lambda: os.mkdir(first),
                  "another program's file": other_program}
        bare = self.copy_of_the_program()
        for name, plant in plants.items():
            with self.subTest(first=name):
                if os.path.isdir(first):
                    os.rmdir(first)
                elif os.path.lexists(first):
                    os.remove(first)
                plant()
                env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "TZ": "Asia/Tokyo",
                       "HOME": "/nonexistent", "LC_ALL": "C", "XDG_CONFIG_DIRS": f"{a}:{b}"}
                r = subprocess.run([bare, "--sky", "--json", "--at", "2026-12-17T12:00Z"],
                                   env=env, capture_output=True, stdin=subprocess.DEVNULL,
                                   timeout=120)
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertEqual(json.loads(r.stdout)["place"],
                                 {"latitude": 64.84, "longitude": -147.72, "source": "settings"})
                lines = r.stderr.decode().splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertIn(first, lines[0])

    def test_without_a_place_the_place_bound_fields_are_null(self):
        bare = self.copy_of_the_program()
        for tz in ("UTC", "JST-9"):
            with self.subTest(tz=tz):
                o = self.sky_json("--at", "2026-12-24T01:28:45Z", tz=tz, binary=bare)
                for k in ("place", "altitude", "azimuth", "rise", "transit", "set"):
                    self.assertIsNone(o[k], k)
                self.assertTrue(356000 < o["distance"] < 407000, o)
                rc, out, err = qorva("--sky", tz=tz, binary=bare,
                                     lang={"LANG": "en_US.UTF-8"})
                self.assertEqual((rc, err), (0, ""))
                self.assertIn("--place LAT,LON", out)
                self.assertIn("Distance: ", out)

    def test_text_for_people(self):
        # Tokyo, the reference search after 2011-01-07T10:53:02Z: rise at
        # 08:52, transit 14:38, set 20:32 (Tokyo time), in that order.
        args = ("--sky", "--at", "2011-01-07T10:53:02Z", "--place", "35.68,139.69")
        rc, out, err = qorva(*args, lang={"LANG": "en_US.UTF-8"})
        self.assertEqual((rc, err), (0, ""))
        lines = out.splitlines()
        self.assertEqual(lines[0], "Place: 35.68° N, 139.69° E")
        self.assertEqual(lines[1:4], ["Moonrise: 1/8/2011 8:52 AM",
                                      "Transit: 1/8/2011 2:39 PM",
                                      "Moonset: 1/8/2011 8:32 PM"])
        self.assertEqual(lines[4], "Now: below the horizon")
        self.assertRegex(lines[5], r"^Distance: \d{3},\d{3} km$")
        rc, out, err = qorva(*args)
        self.assertEqual((rc, err), (0, ""))
        self.assertEqual(out.splitlines()[1:4], ["月の出: 2011/01/08 8:52",
                                                 "南中: 2011/01/08 14:39",
                                                 "月の入り: 2011/01/08 20:32"])
        self.assertEqual(out.splitlines()[4], "現在: 地平線の下")

    def test_bad_places_exit_2_naming_the_value(self):
        for text in ("91,0", "-90.5,0", "0,181", "0,-180.01", "abc", "35.6", "35.6,", ",139",
                     "35,6,7", "35;139", "nan,0", "0,inf", "1e999,0", "", "35.6 139.7"):
            with self.subTest(text=text):
                rc, out, err = qorva("--sky", f"--place={text}")
                self.assertEqual((rc, out), (2, ""), err)
                self.assertIn(f'--place: "{text}"', err)
        rc, _, err = qorva("--sky", "--place", "\x1b[31m,0")
        self.assertEqual(rc, 2)
        self.assertNotIn("\x1b", err)

    def test_options_that_do_not_go_together(self):
        for args, says in [(["--sky", "--age"], "cannot be used together"),
                           (["--sky", "--phases"], "cannot be used together"),
                           (["--age", "--place", "1,2"], "--place goes with --sky"),
                           (["--place", "1,2"], "go with --age, --phases, --events or --sky"),
                           (["--sky", "--from", "2026-01-01"], "go with --phases"),
                           (["--sky", "--count", "2"], "go with --phases"),
                           (["--sky", "--place", "1,2", "--place", "3,4"], "more than once")]:
            with self.subTest(args=args):
                rc, out, err = qorva(*args, lang={"LANG": "en_US.UTF-8"})
                self.assertEqual((rc, out), (2, ""), err)
                self.assertIn(says, err)


def sky_reference(name):
    with open(os.path.join(SOURCE, "tests", "sky", "data", name), newline="") as f:
        return list(csv.DictReader(f))


def utc(text):
    return datetime.datetime.strptime(text, "%Y-%m-%dT%H:%M:%SZ").replace(tzinfo=UTC)


class Events(unittest.TestCase):
    def test_json_reads_back_against_the_references(self):
        """Two years of events in New York: every principal phase, apsis
        and lunar eclipse of the reference lists, in order, with their
        details."""
        start = datetime.datetime(2025, 1, 1, tzinfo=UTC)
        end = datetime.datetime(2027, 1, 1, tzinfo=UTC)
        rc, out, err = qorva("--events", "--json", "--count", "160", "--from",
                             "2025-01-01T00:00:00Z", "--place", "40.71,-74.01",
                             tz="America/New_York")
        self.assertEqual((rc, err), (0, ""))
        items = [i for i in json.loads(out) if read_time(i["time"]) < end]
        times = [read_time(i["time"]) for i in items]
        self.assertEqual(times, sorted(times))
        for item, t in zip(items, times):
            self.assertEqual(t.utcoffset(), t.astimezone(ZoneInfo("America/New_York")).utcoffset())

        def of(event):
            return [(t, i) for t, i in zip(times, items) if i["event"] == event]

        phases = [(utc(r["utc"]), int(r["quarter"])) for r in sky_reference("principal-phases.csv")
                  if start < utc(r["utc"]) < end]
        got = sorted(of("new-moon") + of("first-quarter") + of("full-moon") + of("last-quarter"),
                     key=lambda p: p[0])
        self.assertGreaterEqual(len(got), len(phases))
        for instant, quarter in phases:
            near = [i for t, i in got if abs(t - instant) <= datetime.timedelta(minutes=1)]
            self.assertEqual([i["event"] for i in near], [KEYS[quarter]], instant)

        apsides = [r for r in sky_reference("apsides.csv") if start < utc(r["utc"]) < end]
        got = of("perigee") + of("apogee")
        self.assertEqual(len(got), len(apsides))
        for r in apsides:
            near = [i for t, i in got if abs(t - utc(r["utc"])) <= datetime.timedelta(minutes=10)]
            self.assertEqual(len(near), 1, r)
            self.assertEqual(near[0]["event"], r["kind"])
            self.assertLessEqual(abs(near[0]["distance"] - float(r["distance_km"])), 20)

        for t, i in of("full-moon"):
            self.assertEqual(i["supermoon"], i["distance"] < 360000, i)

        eclipses = [r for r in sky_reference("lunar-eclipses.csv") if start < utc(r["peak_utc"]) < end]
        got = of("lunar-eclipse")
        self.assertEqual(len(got), len(eclipses))
        for (t, i), r in zip(got, eclipses):
            self.assertLessEqual(abs(t - utc(r["peak_utc"])), TWO_MINUTES)
            self.assertEqual(i["kind"], r["kind"])
            self.assertEqual(set(i["duration"]), {"penumbral", "partial", "total"})
            for phase, column in [("penumbral", "sd_penum_min"), ("partial", "sd_partial_min"),
                                  ("total", "sd_total_min")]:
                self.assertLessEqual(abs(i["duration"][phase] - 2 * float(r[column])), 3, (i, r))
            self.assertIsInstance(i["visible"], bool)

    def test_lines_in_english(self):
        rc, out, err = qorva("--events", "--from", "2026-03-03T00:00:00Z", "--count", "3",
                             lang={"LANG": "en_US.UTF-8"})
        self.assertEqual((rc, err), (0, ""))
        lines = out.splitlines()
        self.assertEqual(len(lines), 3)
        eclipse = [line for line in lines if " lunar-eclipse " in line]
        self.assertEqual(len(eclipse), 1, out)
        self.assertIn(" Total lunar eclipse kind=total ", eclipse[0])
        # Tokyo at 20:33 on 2026-03-03, the full moon in the east.
        self.assertTrue(eclipse[0].endswith(" visible=true"), eclipse[0])


class SolarEclipses(unittest.TestCase):
    """Solar eclipses among the events: for the Earth as a whole, and what
    the place sees, against the reference lists."""

    def solar(self, place, start, tz, lang=None):
        rc, out, err = qorva("--events", "--json", "--count", "6", "--from", start, "--place",
                             place, tz=tz, lang=lang)
        self.assertEqual((rc, err), (0, ""))
        found = [i for i in json.loads(out) if i["event"] == "solar-eclipse"]
        self.assertEqual(len(found), 1, out)
        return found[0], out

    def test_seen_from_berlin_as_the_sun_sets(self):
        row = [r for r in sky_reference("solar-local.csv")
               if r["place"] == "berlin" and r["peak"].startswith("2026-08-12")][0]
        item, raw = self.solar("52.52,13.4", "2026-08-12T00:00:00Z", "Europe/Berlin")
        self.assertEqual(item["kind"], "total")  # total in Spain and Iceland
        self.assertEqual(item["name"], "皆既日食")
        local = item["local"]
        self.assertEqual(set(local), {"kind", "obscuration", "begin", "peak", "end",
                                      "central_begin", "central_end", "sun_altitude"})
        self.assertEqual(local["kind"], row["kind"])
        self.assertAlmostEqual(local["obscuration"], float(row["obscuration"]), delta=0.02)
        # Four decimals, never exponent notation.
        self.assertRegex(raw, r'"obscuration":0\.\d{1,4}[,}]')
        for key, column in [("begin", "partial_begin"), ("peak", "peak"), ("end", "partial_end")]:
            t = read_time(local[key])
            self.assertEqual(t.utcoffset(), datetime.timedelta(hours=2))
            self.assertLessEqual(abs(t - utc(row[column])), datetime.timedelta(seconds=90), key)
        self.assertIsNone(local["central_begin"])
        self.assertIsNone(local["central_end"])
        # Geometric altitudes; the reference's carry refraction (about half
        # a degree near the horizon).
        for key, column in [("begin", "alt_begin"), ("peak", "alt_peak"), ("end", "alt_end")]:
            self.assertAlmostEqual(local["sun_altitude"][key], float(row[column]), delta=0.8)
        self.assertLess(local["sun_altitude"]["end"], 0)

    def test_after_sunset_nothing_is_seen(self):
        # 30 degrees east of Berlin the Sun has set two hours earlier: the
        # same eclipse is below the horizon throughout.
        item, _ = self.solar("52.52,43.4", "2026-08-12T00:00:00Z", "Europe/Moscow")
        self.assertIsNone(item["local"])

    def test_without_a_place_no_local_field(self):
        rc, out, err = qorva("--events", "--json", "--count", "3", "--from",
                             "2026-08-12T00:00:00Z", tz="UTC")
        self.assertEqual((rc, err), (0, ""))
        solar = [i for i in json.loads(out) if i["event"] == "solar-eclipse"]
        self.assertEqual(len(solar), 1)
        self.assertNotIn("local", solar[0])

    def test_text_seen_rising_in_sydney_in_english(self):
        rc, out, err = qorva("--events", "--count", "6", "--from", "2025-09-20T00:00:00Z",
                             "--place", "-33.87,151.21", tz="Australia/Sydney",
                             lang={"LANG": "en_GB.UTF-8"})
        self.assertEqual((rc, err), (0, ""))
        line = [x for x in out.splitlines() if " solar-eclipse " in x]
        self.assertEqual(len(line), 1, out)
        self.assertIn(" Partial solar eclipse kind=partial visible=true local=partial ", line[0])
        self.assertIn("at sunrise", line[0])
        self.assertNotIn("at sunset", line[0])


class Waybar(unittest.TestCase):
    def test_one_json_line_for_the_module(self):
        rc, out, err = qorva("--age", "--format", "waybar", "--at", "2026-12-24T10:30:00+09:00",
                             lang={"LANG": "en_US.UTF-8"})
        self.assertEqual((rc, err), (0, ""))
        self.assertEqual(out.count("\n"), 1)
        module = json.loads(out)
        self.assertEqual(set(module), {"text", "alt", "class", "percentage", "tooltip"})
        self.assertRegex(module["text"], r"^\d+\.\d\d$")
        self.assertEqual(module["alt"], "full-moon")
        self.assertEqual(module["class"], "full-moon")
        self.assertEqual(module["percentage"], 100)
        lines = module["tooltip"].split("\n")
        self.assertEqual(lines[0], "Full moon 100%")
        # The next principal phase is the last quarter of 2026-12-31.
        self.assertRegex(lines[1], r"^Last quarter 12/31 \d{1,2}:\d\d [AP]M \(in 7 days\)$")
        # The time zone's place is known: moonrise and moonset, with their
        # date when not on the day of --at.
        when = r"(\d{1,2}/\d{1,2} )?\d{1,2}:\d\d [AP]M"
        self.assertRegex(lines[2], rf"^Moonrise {when}, moonset {when}$")


class Output(unittest.TestCase):
    def test_a_full_disk_is_a_failure(self):
        with open("/dev/full", "wb") as full:
            rc, _, err = qorva("--phases", "--count", "100", stdout=full,
                               lang={"LANG": "en_US.UTF-8"})
        self.assertEqual(rc, 1)
        self.assertIn("cannot write the output", err)


if __name__ == "__main__":
    unittest.main()
