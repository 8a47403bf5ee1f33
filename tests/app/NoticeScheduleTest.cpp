// The notification schedule: which events are told at which minute, under
// the picks, clock jumps, resumes, restarts and two gadgets on one file.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "UtcSeconds.h"
#include "app/NoticeSchedule.h"
#include "app/ToldFile.h"

namespace {

// A record in memory, as a file would keep it across runs.
class MemoryRecord : public ToldRecord {
public:
    Claim ClaimNotice(const std::string& id, std::int64_t) override {
        return told.insert(id).second ? Claim::Claimed : Claim::AlreadyTold;
    }
    std::set<std::string> told;
};

sky::MoonEvent Event(sky::EventKind kind, std::int64_t t, bool supermoon = false) {
    sky::MoonEvent e;
    e.kind = kind;
    e.unixSeconds = t;
    e.supermoon = supermoon;
    e.distanceKm = supermoon ? 357000.0 : 380000.0;
    return e;
}

// A total eclipse, greatest at 2025-03-14 06:58:45 UTC, penumbral phase 360
// minutes, partial 218, total 66: the penumbral phase begins 180 minutes
// before greatest, at 03:58:45, and its warning an hour earlier, at 02:58.
sky::MoonEvent Eclipse(std::optional<bool> visible) {
    sky::MoonEvent e = Event(sky::EventKind::LunarEclipse, Utc(2025, 3, 14, 6, 58, 45));
    e.eclipse = {sky::EclipseKind::Total, e.unixSeconds, 360.0, 218.0, 66.0};
    e.visible = visible;
    return e;
}

const std::int64_t kFull = Utc(2026, 12, 24, 1, 28, 24);
const std::int64_t kFullMinute = Utc(2026, 12, 24, 1, 28);
const std::int64_t kRise = Utc(2026, 12, 24, 7, 12, 40);

std::vector<sky::MoonEvent> TheEvents(bool supermoon, std::optional<bool> eclipseVisible) {
    return {Event(sky::EventKind::LastQuarter, Utc(2026, 12, 17, 5, 42, 50)),
            Event(sky::EventKind::FullMoon, kFull, supermoon),
            Event(sky::EventKind::Perigee, Utc(2026, 12, 24, 9, 0, 0)), Eclipse(eclipseVisible)};
}

// The sources answer what lies in the span asked for, as the sky's do.
EventSource Source(std::vector<sky::MoonEvent> events) {
    return [events](std::int64_t from, std::int64_t to) {
        std::vector<sky::MoonEvent> in;
        for (const sky::MoonEvent& e : events)
            if (e.unixSeconds >= from && e.unixSeconds < to)
                in.push_back(e);
        return in;
    };
}

RiseSource Rises(std::vector<Moonrise> rises) {
    return [rises](std::int64_t from, std::int64_t to) {
        std::vector<Moonrise> in;
        for (const Moonrise& r : rises)
            if (r.unixSeconds >= from && r.unixSeconds < to)
                in.push_back(r);
        return in;
    };
}

// "#2 full-moon-20261224T0128Z": told at the second check.
std::vector<std::string> Told(const std::string& picks, const std::vector<sky::MoonEvent>& events,
                              const std::vector<std::int64_t>& checks, ToldRecord& record,
                              const std::vector<Moonrise>& rises = {}) {
    NoticeScheduler scheduler(Source(events), Rises(rises), record);
    std::vector<std::string> told;
    for (std::size_t i = 0; i < checks.size(); ++i)
        for (const Notice& n : scheduler.Check(checks[i], ParseNotifyPicks(picks)))
            told.push_back("#" + std::to_string(i + 1) + " " + n.Id());
    return told;
}

TEST(NoticeSchedule, EventsAreToldAtTheirMinuteOnceWhateverTheClockDoes) {
    const std::int64_t m = kFullMinute;
    const std::string full = "full-moon-20261224T0128Z";
    struct Case {
        const char* label;
        std::string picks;
        bool supermoon;
        std::vector<std::int64_t> checks;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {"ticks across the minute",
         "full-moon",
         false,
         {m - 70, m - 10, m, m + 10, m + 60},
         {"#3 " + full}},
        // The minute counts, not the second: 01:28:00 already tells 01:28:24.
        {"a tick late in the minute before", "full-moon", false, {m - 1, m + 59}, {"#2 " + full}},
        {"not picked", "new-moon,first-quarter", false, {m, m + 60}, {}},
        {"nothing picked", "", false, {m, m + 60}, {}},
        // A resume or a clock set forward: told late when at most 15
        // minutes overdue.
        {"resumed 14 minutes after", "full-moon", false, {m - 600, m + 14 * 60}, {"#2 " + full}},
        {"resumed exactly 15 minutes after",
         "full-moon",
         false,
         {m - 600, m + 900},
         {"#2 " + full}},
        {"resumed 15 minutes and a second after", "full-moon", false, {m - 600, m + 901}, {}},
        {"resumed a day after", "full-moon", false, {m - 600, m + 86400}, {}},
        // The clock set back over the minute and forward again.
        {"clock set back and forward",
         "full-moon",
         false,
         {m + 5, m - 3600, m - 60, m + 30},
         {"#1 " + full}},
        {"started within the quarter hour", "full-moon", false, {m + 600}, {"#1 " + full}},
        // A supermoon is one full moon: told once, as a supermoon.
        {"supermoon picked, an ordinary full moon", "supermoon", false, {m}, {}},
        {"supermoon picked, a supermoon", "supermoon", true, {m}, {"#1 " + full}},
        {"both picked, a supermoon", "full-moon,supermoon", true, {m, m + 60}, {"#1 " + full}},
        {"full moon picked, a supermoon", "full-moon", true, {m}, {"#1 " + full}},
        // Hand-edited values: unknown names and odd spelling.
        {"unknown names and case", " Blue-Moon,,FULL-MOON ,, ", false, {m}, {"#1 " + full}},
        {"garbage", ",,,\x01\xff,full moon", false, {m}, {}},
        {"perigee", "perigee", false, {Utc(2026, 12, 24, 9, 0, 0)}, {"#1 perigee-20261224T0900Z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MemoryRecord record;
        EXPECT_EQ(Told(c.picks, TheEvents(c.supermoon, std::nullopt), c.checks, record), c.told);
    }
}

TEST(NoticeSchedule, AFullMoonToldAsSupermoonIsOneOfThatKind) {
    MemoryRecord record;
    NoticeScheduler s(Source(TheEvents(true, std::nullopt)), Rises({}), record);
    const std::vector<Notice> told = s.Check(kFullMinute, ParseNotifyPicks("full-moon,supermoon"));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, NoticeKind::Supermoon);
    EXPECT_EQ(told[0].event.unixSeconds, kFull);
}

TEST(NoticeSchedule, AnEclipseSeenFromThePlaceIsToldAnHourAheadAndAtGreatest) {
    // See Eclipse(): warning at 02:58 (03:58:45 less an hour, its minute),
    // greatest at 06:58.
    const std::int64_t warning = Utc(2025, 3, 14, 2, 58);
    const std::int64_t greatest = Utc(2025, 3, 14, 6, 58);
    struct Case {
        const char* label;
        std::optional<bool> visible;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {"visible",
         true,
         {"#2 lunar-eclipse-soon-20250314T0658Z", "#4 lunar-eclipse-20250314T0658Z"}},
        {"below the horizon", false, {}},
        {"no place known", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MemoryRecord record;
        EXPECT_EQ(Told("lunar-eclipse", {Eclipse(c.visible)},
                       {warning - 1, warning, greatest - 1, greatest, greatest + 60}, record),
                  c.told);
    }
}

// A solar eclipse seen from the place is told an hour before its first
// contact there and at first contact, from the sky's own search; first
// contacts from the local solar table, which ours meet within 90 s: told in
// the minute that holds ours, so from 90 s + 59 s before the table's to 90 s
// after it.
TEST(NoticeSchedule, ASolarEclipseSeenFromThePlaceIsToldAnHourAheadAndAtFirstContact) {
    const struct {
        const char* what;
        sky::Place place;
        std::int64_t around;       // the search spans six hours either side
        std::int64_t firstContact; // the table's; 0: not told
        const char* picks;
    } cases[] = {
        // Partial, setting eclipsed.
        {"Berlin 2026-08-12",
         {52.52, 13.4},
         Utc(2026, 8, 12, 17, 15, 22),
         Utc(2026, 8, 12, 17, 15, 22),
         "solar-eclipse"},
        // Begins with the Sun 22° below the horizon: told all the same.
        {"Sydney 2025-09-21",
         {-33.87, 151.21},
         Utc(2025, 9, 21, 17, 58, 23),
         Utc(2025, 9, 21, 17, 58, 23),
         "Solar-Eclipse "},
        {"Luxor 2027-08-02, total",
         {25.69, 32.64},
         Utc(2027, 8, 2, 8, 40, 9),
         Utc(2027, 8, 2, 8, 40, 9),
         "full-moon,solar-eclipse"},
        // Begins 25 minutes after the greatest eclipse for the Earth
        // (06:27:58).
        {"Tokyo 2030-06-01",
         {35.68, 139.69},
         Utc(2030, 6, 1, 6, 53, 21),
         Utc(2030, 6, 1, 6, 53, 21),
         "solar-eclipse"},
        // The eclipse of 2026-08-12 17:45:46 UTC is at night in Tokyo.
        {"Tokyo 2026-08-12", {35.68, 139.69}, Utc(2026, 8, 12, 17, 45, 46), 0, "solar-eclipse"},
        {"Berlin, not picked",
         {52.52, 13.4},
         Utc(2026, 8, 12, 17, 15, 22),
         0,
         "lunar-eclipse,new-moon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::int64_t around = c.around;
        std::vector<Notice> solar;
        for (const Notice& n :
             NoticesFor(ParseNotifyPicks(c.picks),
                        sky::EventsBetween(around - 6 * 3600, around + 6 * 3600, c.place), {}))
            if (n.kind == NoticeKind::SolarEclipseSoon || n.kind == NoticeKind::SolarEclipse)
                solar.push_back(n);
        if (!c.firstContact) {
            EXPECT_TRUE(solar.empty());
            continue;
        }
        ASSERT_EQ(solar.size(), 2u);
        EXPECT_EQ(solar[0].kind, NoticeKind::SolarEclipseSoon);
        EXPECT_EQ(solar[1].kind, NoticeKind::SolarEclipse);
        for (const auto& [notice, at] :
             {std::pair{solar[0], c.firstContact - 3600}, std::pair{solar[1], c.firstContact}}) {
            EXPECT_GE(notice.tellAt, at - 90 - 59);
            EXPECT_LE(notice.tellAt, at + 90);
            EXPECT_EQ(notice.tellAt % 60, 0);
        }
    }
}

// The scheduler finds an eclipse that begins at the place after its
// greatest eclipse for the Earth, when the event itself lies before the
// quarter hour it looks back over: Tokyo, 2030-06-01, first contact
// 06:53:21 by the table (greatest 06:27:58), checked each minute from
// 05:48 to 05:58 and from 06:48 to 06:58.
TEST(NoticeSchedule, ASolarEclipseBeginningAfterItsGreatestIsStillTold) {
    MemoryRecord record;
    NoticeScheduler s(SkyEventSource(sky::Place{35.68, 139.69}), SkyRiseSource(std::nullopt),
                      record);
    std::vector<std::pair<NoticeKind, std::int64_t>> told;
    for (const std::int64_t hour : {Utc(2030, 6, 1, 5, 48), Utc(2030, 6, 1, 6, 48)})
        for (std::int64_t t = hour; t <= hour + 10 * 60; t += 60)
            for (const Notice& n : s.Check(t, ParseNotifyPicks("solar-eclipse")))
                told.push_back({n.kind, t});
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].first, NoticeKind::SolarEclipseSoon);
    EXPECT_NEAR(double(told[0].second), double(Utc(2030, 6, 1, 5, 53, 21)), 90 + 59);
    EXPECT_EQ(told[1].first, NoticeKind::SolarEclipse);
    EXPECT_NEAR(double(told[1].second), double(Utc(2030, 6, 1, 6, 53, 21)), 90 + 59);
}

TEST(NoticeSchedule, EclipseStagesAreSymmetricAboutGreatest) {
    const EclipseStages s = StagesOf(Eclipse(true).eclipse);
    // 360 / 2 = 180 min, 218 / 2 = 109 min, 66 / 2 = 33 min.
    EXPECT_EQ(s.penumbralBegins, Utc(2025, 3, 14, 3, 58, 45));
    EXPECT_EQ(s.partialBegins, Utc(2025, 3, 14, 5, 9, 45));
    EXPECT_EQ(s.totalBegins, Utc(2025, 3, 14, 6, 25, 45));
    EXPECT_EQ(s.totalEnds, Utc(2025, 3, 14, 7, 31, 45));
    EXPECT_EQ(s.partialEnds, Utc(2025, 3, 14, 8, 47, 45));
    EXPECT_EQ(s.penumbralEnds, Utc(2025, 3, 14, 9, 58, 45));
    sky::LunarEclipse penumbral{sky::EclipseKind::Penumbral, 1000000, 100.0, 0.0, 0.0};
    EXPECT_FALSE(StagesOf(penumbral).partialBegins);
    EXPECT_FALSE(StagesOf(penumbral).totalEnds);
}

TEST(NoticeSchedule, MoonriseIsToldAtItsMinuteWithItsDirection) {
    const std::int64_t m = Utc(2026, 12, 24, 7, 12);
    MemoryRecord record;
    NoticeScheduler s(Source({}), Rises({{kRise, 67.5}}), record);
    EXPECT_TRUE(s.Check(m - 1, ParseNotifyPicks("moonrise")).empty());
    EXPECT_TRUE(s.Check(m, ParseNotifyPicks("full-moon")).empty());
    const std::vector<Notice> told = s.Check(m + 20, ParseNotifyPicks("moonrise"));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].Id(), "moonrise-20261224T0712Z");
    EXPECT_EQ(told[0].azimuthDegrees, 67.5);
    EXPECT_TRUE(s.Check(m + 30, ParseNotifyPicks("moonrise")).empty());
}

// The Notify value's names, as the settings file holds them.
TEST(NotifyPicks, TheSolarEclipseIsANameLikeTheOthers) {
    const struct {
        const char* value;
        bool solar, lunar;
    } cases[] = {
        {"solar-eclipse", true, false},
        {" SOLAR-ECLIPSE ,lunar-eclipse", true, true},
        {"lunar-eclipse", false, true},
        {"solar", false, false},
        {"solar-eclipses,solar eclipse", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const NotifyPicks p = ParseNotifyPicks(c.value);
        EXPECT_EQ(p.solarEclipse, c.solar);
        EXPECT_EQ(p.lunarEclipse, c.lunar);
        EXPECT_EQ(p.Any(), c.solar || c.lunar);
    }
    EXPECT_EQ(WithNotifyName("full-moon", kNotifySolarEclipse, true), "full-moon,solar-eclipse");
}

TEST(NotifyPicks, NamesAreAddedAndRemovedKeepingTheRest) {
    struct Case {
        std::string value;
        std::string_view name;
        bool on;
        std::string expected;
    };
    const Case cases[] = {
        {"", "full-moon", true, "full-moon"},
        {"full-moon", "full-moon", true, "full-moon"},
        {"full-moon", "moonrise", true, "full-moon,moonrise"},
        {"full-moon,moonrise", "full-moon", false, "moonrise"},
        {"full-moon", "full-moon", false, ""},
        // Unknown names stay as written; blanks and empty entries go.
        {" blue-moon ,,FULL-MOON", "full-moon", false, "blue-moon"},
        {"FULL-MOON,full-moon", "full-moon", true, "FULL-MOON"},
        {"blue-moon", "new-moon", true, "blue-moon,new-moon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value + " " + std::string(c.name));
        EXPECT_EQ(WithNotifyName(c.value, c.name, c.on), c.expected);
    }
    EXPECT_TRUE(HasNotifyName("new-moon, Moonrise", "moonrise"));
    EXPECT_FALSE(HasNotifyName("new-moons", "new-moon"));
}

// A state folder of the test's own.
struct StateFolder {
    StateFolder() {
        std::string t = (std::filesystem::temp_directory_path() / "qorva-state-XXXXXX").string();
        path = mkdtemp(t.data());
    }
    ~StateFolder() { std::filesystem::remove_all(path); }
    std::string path;
};

TEST(ToldFile, ARestartWithinTheMinuteAndASecondGadgetTellNothingAgain) {
    StateFolder home;
    const std::string settings = home.path + "/qorva.ini";
    const std::int64_t m = kFullMinute;
    const auto events = TheEvents(false, std::nullopt);
    std::vector<std::string> told;
    {
        ToldFile record(settings, home.path);
        told = Told("full-moon", events, {m + 1}, record);
    }
    EXPECT_EQ(told, std::vector<std::string>{"#1 full-moon-20261224T0128Z"});
    // A restart: a new run on the same record.
    ToldFile again(settings, home.path);
    EXPECT_TRUE(Told("full-moon", events, {m + 30, m + 60}, again).empty());
    // Two gadgets on one file, checking in turn.
    ToldFile first(settings, home.path), second(settings, home.path);
    NoticeScheduler a(Source(events), Rises({}), first), b(Source(events), Rises({}), second);
    const std::int64_t q = Utc(2026, 12, 17, 5, 42);
    EXPECT_EQ(a.Check(q, ParseNotifyPicks("last-quarter")).size() +
                  b.Check(q, ParseNotifyPicks("last-quarter")).size(),
              1u);
    // Another settings file has its own record.
    ToldFile other(home.path + "/moon2.ini", home.path);
    EXPECT_EQ(Told("full-moon", events, {m + 1}, other).size(), 1u);

    // Private to the user; the record names what was told.
    struct stat st {};
    ASSERT_EQ(::lstat((home.path + "/qorva").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    std::ifstream in(again.Path());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "full-moon-20261224T0128Z\nlast-quarter-20261217T0542Z\n");
}

TEST(ToldFile, GadgetsClaimingAtOnceTellOnce) {
    StateFolder home;
    constexpr int kGadgets = 4;
    for (int round = 0; round < 20; ++round) {
        const std::string id = "new-moon-20270108T" + std::to_string(1000 + round) + "Z";
        std::atomic<int> claimed{0};
        std::vector<std::thread> threads;
        for (int i = 0; i < kGadgets; ++i)
            threads.emplace_back([&] {
                ToldFile record(home.path + "/qorva.ini", home.path);
                if (record.ClaimNotice(id, Utc(2027, 1, 8)) == ToldRecord::Claim::Claimed)
                    ++claimed;
            });
        for (std::thread& t : threads)
            t.join();
        EXPECT_EQ(claimed, 1) << id;
    }
}

TEST(ToldFile, OldIdsAreDroppedAndALinkedFolderIsRefused) {
    StateFolder home;
    ToldFile record(home.path + "/qorva.ini", home.path);
    const std::int64_t now = Utc(2027, 1, 8);
    ASSERT_EQ(record.ClaimNotice("full-moon-20251204T2314Z", now), ToldRecord::Claim::Claimed);
    ASSERT_EQ(record.ClaimNotice("full-moon-20261224T0128Z", now), ToldRecord::Claim::Claimed);
    // 400 days before 2027-01-08 is 2025-12-04 00:00 (2026-01-08 less 35
    // days): a day later the first is dropped, the second stays.
    ASSERT_EQ(record.ClaimNotice("new-moon-20270108T0000Z", now + 86400),
              ToldRecord::Claim::Claimed);
    std::ifstream in(record.Path());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "full-moon-20261224T0128Z\nnew-moon-20270108T0000Z\n");

    // A state folder that is a link to elsewhere is not written through.
    StateFolder linked, target;
    std::filesystem::create_symlink(target.path, linked.path + "/qorva");
    ToldFile throughLink(linked.path + "/qorva.ini", linked.path);
    EXPECT_EQ(throughLink.ClaimNotice("full-moon-20261224T0128Z", now),
              ToldRecord::Claim::Unrecorded);
    EXPECT_NE(throughLink.Reason().find("symbolic link"), std::string::npos)
        << throughLink.Reason();
    EXPECT_TRUE(std::filesystem::is_empty(target.path));
}

TEST(ToldFile, WithoutARecordEachNoticeIsToldOnceInThisRun) {
    StateFolder home;
    // A file where the folder should be.
    std::ofstream(home.path + "/qorva") << "x";
    ToldFile record(home.path + "/qorva.ini", home.path);
    const auto events = TheEvents(false, std::nullopt);
    NoticeScheduler s(Source(events), Rises({}), record);
    EXPECT_EQ(s.Check(kFullMinute, ParseNotifyPicks("full-moon")).size(), 1u);
    EXPECT_NE(s.TakeRecordProblem(), "");
    EXPECT_EQ(s.TakeRecordProblem(), ""); // one line, not one a minute
    EXPECT_TRUE(s.Check(kFullMinute + 60, ParseNotifyPicks("full-moon")).empty());
}

TEST(NoticeSchedule, TheSkysFullMoonOfDecember2026) {
    // The references put it at 2026-12-24 01:28:27 UTC, within a minute.
    MemoryRecord record;
    NoticeScheduler s(SkyEventSource(std::nullopt), SkyRiseSource(std::nullopt), record);
    const std::vector<Notice> told =
        s.Check(Utc(2026, 12, 24, 1, 29, 30), ParseNotifyPicks("full-moon,moonrise"));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, NoticeKind::FullMoon);
    EXPECT_NEAR(double(told[0].event.unixSeconds), double(Utc(2026, 12, 24, 1, 28, 27)), 60.0);
}

} // namespace
