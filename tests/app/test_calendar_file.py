"""The calendar file, qorva --events --format ics, read by other programs:
Debian's iCalendar parser (python3-icalendar, so this runs under
/usr/bin/python3) and the calendar program khal. Its times must be those of
--events --json to the second, its UIDs unique and the same on every run."""

import datetime
import json
import os
import subprocess
import tempfile
import unittest

import icalendar

BIN = os.environ["QORVA_BIN"]
TOKYO = "35.68,139.69"
# The total lunar eclipse of 2025-03-14 (greatest 06:58 UTC) is below the
# horizon in Tokyo; that of 2025-09-07 (greatest 18:12 UTC) is seen there.
FROM = "2025-03-01"


def qorva(*args, lang="C", tz="Asia/Tokyo"):
    env = {"PATH": "/usr/bin:/bin", "TZ": tz, "LC_ALL": lang, "HOME": "/nonexistent"}
    for k in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
        if k in os.environ:
            env[k] = os.environ[k]
    r = subprocess.run([BIN, *args], env=env, capture_output=True, stdin=subprocess.DEVNULL,
                       timeout=120)
    return r.returncode, r.stdout, r.stderr.decode("utf-8")


def ics(*args, **kw):
    rc, out, err = qorva("--events", "--format", "ics", *args, **kw)
    assert rc == 0, err
    return out


class CalendarFile(unittest.TestCase):
    def test_every_required_property_and_the_json_times(self):
        args = ("--from", FROM, "--count", "60", "--place", TOKYO)
        data = ics(*args)
        rc, out, err = qorva("--events", "--json", *args)
        self.assertEqual(rc, 0, err)
        listed = json.loads(out)

        # CR LF everywhere, no line over 75 octets, folds start with a space.
        self.assertTrue(data.endswith(b"\r\n"))
        lines = data.split(b"\r\n")[:-1]
        self.assertNotIn(b"\n", b"".join(lines))
        self.assertLessEqual(max(len(line) for line in lines), 75)
        for line in lines:
            line.decode("utf-8")  # each physical line whole UTF-8: no fold inside a character
        self.assertTrue(any(line.startswith(b" ") for line in lines), "nothing was folded")

        cal = icalendar.Calendar.from_ical(data)
        self.assertEqual(str(cal["VERSION"]), "2.0")
        self.assertTrue(str(cal["PRODID"]).startswith("-//Qorva//"))
        events = cal.walk("VEVENT")
        self.assertEqual(len(events), 60)
        for e, j in zip(events, listed):
            with self.subTest(uid=str(e["UID"])):
                for prop in ("UID", "DTSTAMP", "DTSTART", "SUMMARY", "TRANSP"):
                    self.assertIn(prop, e)
                self.assertEqual(str(e["TRANSP"]), "TRANSPARENT")
                start = e.decoded("DTSTART")
                self.assertEqual(start.utcoffset(), datetime.timedelta(0))
                self.assertEqual(start, datetime.datetime.fromisoformat(j["time"]))
                self.assertEqual(str(e["SUMMARY"]), j["name"] + "（スーパームーン）"
                                 if j.get("supermoon") else j["name"])
                self.assertTrue(str(e["UID"]).startswith(j["event"] + "-"))
                if j["event"] == "lunar-eclipse":
                    # The end of the penumbral phase: half of it after greatest.
                    end = e.decoded("DTEND")
                    half = datetime.timedelta(minutes=j["duration"]["penumbral"] / 2)
                    self.assertLess(abs(end - start - half), datetime.timedelta(seconds=31))
                    text = str(e["DESCRIPTION"])
                    self.assertIn("半影食の始まり", text)
                    self.assertIn("この場所から見えます" if j["visible"] else "見えません", text)
                else:
                    self.assertNotIn("DTEND", e)
                if "distance" in j:
                    self.assertIn(f"{j['distance']:,} km", str(e["DESCRIPTION"]))
        self.assertIn("lunar-eclipse", [j["event"] for j in listed])
        uids = [str(e["UID"]) for e in events]
        self.assertEqual(len(set(uids)), len(uids))

    def test_uids_are_the_same_on_every_run_and_from_any_start(self):
        first = icalendar.Calendar.from_ical(ics("--from", FROM, "--count", "20"))
        # Another run, another time zone and language, starting later: the
        # events they share have the same UIDs.
        later = icalendar.Calendar.from_ical(
            ics("--from", "2025-03-10", "--count", "20", lang="en_US.UTF-8",
                tz="America/New_York"))
        uid = lambda cal: {str(e["UID"]): e.decoded("DTSTART") for e in cal.walk("VEVENT")}
        a, b = uid(first), uid(later)
        shared = set(a) & set(b)
        self.assertGreaterEqual(len(shared), 15)
        for u in shared:
            self.assertEqual(a[u], b[u])

    def test_summary_in_the_users_language(self):
        en = icalendar.Calendar.from_ical(ics("--from", FROM, "--count", "8",
                                              lang="en_US.UTF-8"))
        ja = icalendar.Calendar.from_ical(ics("--from", FROM, "--count", "8"))
        self.assertIn("Full moon", [str(e["SUMMARY"]) for e in en.walk("VEVENT")])
        self.assertIn("満月", [str(e["SUMMARY"]) for e in ja.walk("VEVENT")])

    def test_bad_input_exits_2_as_the_json_form_does(self):
        for bad in (["--count", "0"], ["--from", "2026-13-01"], ["--place", "91,0"],
                    ["--place", "north"]):
            with self.subTest(bad=bad):
                rc, out, err = qorva("--events", "--format", "ics", *bad)
                self.assertEqual(rc, 2, err)
                self.assertEqual(out, b"")
                rcj, _, errj = qorva("--events", "--json", *bad)
                self.assertEqual(rcj, 2)
                self.assertEqual(err, errj)

    def test_a_solar_eclipse_says_what_the_place_sees_and_warns(self):
        # From the solar tables: greatest eclipse within 2 minutes, the
        # place's obscuration within 0.02 (whole per cent: within 2).
        safety_ja = "太陽を直接見ないこと。必ず日食グラスなど専用のフィルターを使う。"
        cases = [
            # Total for the Earth, 2026-08-12 17:45:46Z; partial in Berlin,
            # 0.8478 covered, the Sun at -2.99° at last contact: it sets
            # eclipsed.
            ("Berlin", "2026-08-01", "52.52,13.4", "Europe/Berlin", "C",
             "2026-08-12T17:45:46+00:00", "皆既日食",
             ["部分日食、太陽の", 85, "日没帯食"]),
            # Partial, 2025-09-21 19:41:48Z; 0.5438 covered in Sydney, the Sun
            # at -22.23° at first contact: it rises eclipsed.
            ("Sydney", "2025-09-01", "-33.87,151.21", "Australia/Sydney", "C",
             "2025-09-21T19:41:48+00:00", "部分日食",
             ["部分日食、太陽の", 54, "日出帯食"]),
            # Total in Luxor, 2027-08-02, the Sun high throughout.
            ("Luxor", "2027-07-20", "25.69,32.64", "UTC", "C",
             "2027-08-02T10:06:34+00:00", "皆既日食",
             ["皆既日食、太陽の", 100, None]),
            # 2026-08-12 is at night in Tokyo.
            ("Tokyo", "2026-08-01", TOKYO, "Asia/Tokyo", "C",
             "2026-08-12T17:45:46+00:00", "皆既日食", "この場所からは見えません"),
            ("no place", "2026-08-01", None, "UTC", "C",
             "2026-08-12T17:45:46+00:00", "皆既日食", None),
            ("Berlin in English", "2026-08-01", "52.52,13.4", "Europe/Berlin",
             "en_US.UTF-8", "2026-08-12T17:45:46+00:00", "Total solar eclipse",
             ["Partial solar eclipse, ", 85, "at sunset"]),
        ]
        for what, start, place, tz, lang, greatest, summary, seen in cases:
            with self.subTest(what):
                args = ["--from", start, "--count", "12"]
                if place:
                    args += ["--place", place]
                cal = icalendar.Calendar.from_ical(ics(*args, lang=lang, tz=tz))
                solar = [e for e in cal.walk("VEVENT")
                         if str(e["UID"]).startswith("solar-eclipse-")]
                self.assertEqual(len(solar), 1, [str(e["SUMMARY"]) for e in solar])
                e = solar[0]
                self.assertEqual(str(e["SUMMARY"]), summary)
                self.assertLessEqual(
                    abs(e.decoded("DTSTART") - datetime.datetime.fromisoformat(greatest)),
                    datetime.timedelta(minutes=2))
                self.assertNotIn("DTEND", e)
                lines = str(e["DESCRIPTION"]).split("\n")
                english = lang != "C"
                self.assertEqual(lines[-1], "Never look at the Sun without proper eclipse "
                                 "glasses or a solar filter." if english else safety_ja)
                if seen is None:
                    self.assertEqual(len(lines), 1, lines)
                elif isinstance(seen, str):
                    self.assertEqual(len(lines), 2, lines)
                    self.assertTrue(lines[0].startswith(seen), lines[0])
                else:
                    self.assertEqual(len(lines), 2, lines)
                    start_text, percent, rising = seen
                    self.assertTrue(lines[0].startswith(start_text), lines[0])
                    digits = lines[0][len(start_text):].split("%")[0]
                    self.assertLessEqual(abs(int(digits) - percent), 2, lines[0])
                    for other in ("日出帯食", "日没帯食", "at sunrise", "at sunset"):
                        self.assertEqual(other in lines[0], other == rising, lines[0])

    def test_khal_imports_it_and_lists_the_events(self):
        with tempfile.TemporaryDirectory() as d:
            cal = os.path.join(d, "moon")
            os.mkdir(cal)
            config = os.path.join(d, "config")
            with open(config, "w") as f:
                f.write(f"[calendars]\n[[moon]]\npath = {cal}\ntype = calendar\n"
                        "[locale]\ntimeformat = %H:%M\ndateformat = %Y-%m-%d\n"
                        "longdateformat = %Y-%m-%d\ndatetimeformat = %Y-%m-%d %H:%M\n"
                        "longdatetimeformat = %Y-%m-%d %H:%M\n"
                        "default_timezone = UTC\nlocal_timezone = UTC\n")
            path = os.path.join(d, "moon.ics")
            with open(path, "wb") as f:
                f.write(ics("--from", FROM, "--count", "8", "--place", TOKYO,
                            lang="en_US.UTF-8"))
            env = {"PATH": "/usr/bin:/bin", "HOME": d, "TZ": "UTC", "LC_ALL": "C.UTF-8",
                   "XDG_DATA_HOME": os.path.join(d, "data"),
                   "XDG_CONFIG_HOME": os.path.join(d, "cfg")}
            run = lambda *a: subprocess.run(["khal", "-c", config, *a], env=env,
                                            capture_output=True, text=True, timeout=120)
            r = run("import", "--batch", "-a", "moon", path)
            self.assertEqual(r.returncode, 0, r.stderr)
            self.assertEqual(len(os.listdir(cal)), 8)
            r = run("list", "--format", "{start} {title}", "2025-03-01", "40d")
            self.assertEqual(r.returncode, 0, r.stderr)
            shown = r.stdout.splitlines()
            # The full moon of 2025-03-14 06:54 UTC and its total eclipse.
            self.assertIn("2025-03-14 06:54 Full moon", shown)
            self.assertIn("2025-03-14 06:58 Total lunar eclipse", shown)
            self.assertEqual(sum(1 for line in shown if line[:4] == "2025"), 8, r.stdout)


if __name__ == "__main__":
    unittest.main()
