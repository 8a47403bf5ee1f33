#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "Pictures.h"
#include "app/LocalFormats.h"
#include "app/MoonDetailsWindow.h"
#include "app/MoonLayout.h"
#include "app/MoonSnapshot.h"
#include "clock/MinuteClock.h"
#include "gfx/Canvas.h"
#include "moon/MoonAge.h"
#include "moon/MoonDrawing.h"
#include "moon/MoonPhases.h"
#include "sky/Phases.h"

namespace {

class Details : public AppFixture {
protected:
    MoonDetailsWindow* Open() {
        window->Actions().details->trigger();
        MoonDetailsWindow* d = window->Details();
        EXPECT_NE(d, nullptr);
        return d;
    }
};

struct ReferencePhase {
    std::time_t utc;
    int quarter;
};

// Every principal phase of 2000-2030 from a full ephemeris.
std::vector<ReferencePhase> ReferencePhases() {
    std::ifstream in(QORVA_PRINCIPAL_PHASES_CSV);
    std::vector<ReferencePhase> phases;
    std::string line;
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        std::tm tm{};
        int quarter = 0;
        if (std::sscanf(line.c_str(), "%d-%d-%dT%d:%d:%dZ,%d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                        &tm.tm_hour, &tm.tm_min, &tm.tm_sec, &quarter) != 7)
            continue;
        tm.tm_year -= 1900;
        tm.tm_mon -= 1;
        phases.push_back({timegm(&tm), quarter});
    }
    return phases;
}

// 21:00 local time on the calendar's day, read by the C library.
std::time_t EveningOf(const CalendarDay& d) {
    std::tm evening{};
    evening.tm_year = d.year - 1900;
    evening.tm_mon = d.month - 1;
    evening.tm_mday = d.day;
    evening.tm_hour = 21;
    evening.tm_isdst = -1;
    return std::mktime(&evening);
}

// The day of the lunar month at t in the machine's zone, for the month of
// the new moon of 2020-12-14 16:17:08 UTC (reference list): day 1 is that
// instant's local date (12-15 in Japan, 12-14 at UTC and in New York).
int LunarDayOfDecember2020(std::time_t t) {
    const auto date = [](std::time_t at) {
        std::tm f{};
        localtime_r(&at, &f);
        std::tm day{};
        day.tm_year = f.tm_year;
        day.tm_mon = f.tm_mon;
        day.tm_mday = f.tm_mday;
        return timegm(&day) / 86400;
    };
    const std::time_t newMoon = 1607962628; // 2020-12-14T16:17:08Z
    return static_cast<int>(date(t) - date(newMoon)) + 1;
}

// The almanac's names of the days these tests meet in December 2020 (full
// moon 12-30 03:28 UTC, the 16th day in all three zones).
QString DecemberName(int day) {
    switch (day) {
    case 3:
        return QStringLiteral("三日月");
    case 4:
        return QStringLiteral("上弦前の月"); // no name of its own: before the first quarter
    case 17:
        return QStringLiteral("立待月");
    case 18:
        return QStringLiteral("居待月");
    default:
        return QStringLiteral("?");
    }
}

TEST_F(Details, NotMadeAtStartAndOpenedByTheMenuOnTheGadgetsScreen) {
    Start();
    EXPECT_EQ(window->Details(), nullptr);
    MoonDetailsWindow* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("月の情報"));
    EXPECT_TRUE(window->screen()->geometry().contains(d->geometry())) << d->x() << "," << d->y();
    // Closed and opened again: the same window.
    d->close();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(Open(), d);
    EXPECT_TRUE(d->isVisible());
}

TEST_F(Details, ALeftClickOnTheTrayIconOpensItAndOthersDoNot) {
    Start();
    emit window->Tray()->activated(QSystemTrayIcon::Context);
    emit window->Tray()->activated(QSystemTrayIcon::DoubleClick);
    EXPECT_EQ(window->Details(), nullptr);
    emit window->Tray()->activated(QSystemTrayIcon::Trigger);
    ASSERT_NE(window->Details(), nullptr);
    EXPECT_TRUE(window->Details()->isVisible());
}

// The labels of the window whose text contains text.
int LabelsContaining(const QWidget* w, const QString& text) {
    int n = 0;
    for (const QLabel* l : w->findChildren<QLabel*>())
        n += l->text().contains(text);
    return n;
}

// The locale's decimal point in a number written with a full stop, as the
// window writes numbers (Japan's formats under C).
QString InLocale(const char* number) {
    const QLocale locale =
        QLocale().language() == QLocale::C ? QLocale(QLocale::Japanese) : QLocale();
    return QString::fromUtf8(number).replace(QLatin1Char('.'), locale.decimalPoint());
}

// Clocks in Japan time just after a principal phase of the reference list:
// there the lit fraction is 0, 50 or 100 % to a tenth. The next four phases
// stand once in the window, in the coming events.
TEST_F(Details, AgePhaseLitFractionAndTheNextFourPhasesOnceInTheLocalZone) {
    struct Case {
        int y, mo, d, h, mi;
        const char* age;   // null: not checked
        const char* phase; // null: not checked
        const char* lit;   // null: not checked
    };
    const Case cases[] = {
        // The gadget's own worked examples.
        {2020, 12, 17, 12, 0, "2.45", nullptr, nullptr},
        {2020, 12, 15, 1, 18, "0.00", "新月", "0.0%"},
        // Reference 2020-12-21T23:41:56Z, 2020-12-30T03:28:52Z and
        // 2021-01-06T09:37:48Z, a minute or so later: the same date in Japan
        // and New York, so the same day's name.
        {2020, 12, 22, 8, 43, nullptr, "上弦の月", "50.0%"},
        {2020, 12, 30, 12, 30, nullptr, "満月", "100.0%"},
        {2021, 1, 6, 18, 39, nullptr, "下弦の月", "50.0%"},
    };
    const std::vector<ReferencePhase> reference = ReferencePhases();
    ASSERT_GT(reference.size(), 1500u);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mo) + "-" + std::to_string(c.d));
        SetClock(c.y, c.mo, c.d, c.h, c.mi, 0);
        if (!window)
            Start();
        MoonDetailsWindow* d = Open();
        ASSERT_NE(d, nullptr);
        if (c.age) {
            EXPECT_EQ(d->AgeText(), QString::fromUtf8(c.age));
        }
        if (c.phase) {
            EXPECT_EQ(d->PhaseText(), QString::fromUtf8(c.phase));
        }
        if (c.lit) {
            EXPECT_EQ(d->LitText(), InLocale(c.lit));
        }

        const std::time_t now = NowInstant();
        std::size_t next = 0;
        while (next < reference.size() && reference[next].utc <= now)
            ++next;
        ASSERT_LT(next + 4, reference.size());
        std::vector<sky::MoonEvent> phases;
        for (const sky::MoonEvent& e : d->Coming()->Events())
            if (e.kind <= sky::EventKind::LastQuarter)
                phases.push_back(e);
        ASSERT_GE(phases.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const ReferencePhase& want = reference[next + i];
            EXPECT_EQ(static_cast<int>(phases[i].kind), want.quarter);
            // Two minutes of the ephemeris.
            EXPECT_LE(std::abs(double(phases[i].unixSeconds - want.utc)), 120.0);
            // Its date and time stand once in the whole window: no second
            // list repeats the phases.
            EXPECT_EQ(LabelsContaining(d, ShortLocalDateTime(phases[i].unixSeconds, now)), 1);
        }
        d->close();
    }
}

// Each day of the calendar is its date at 21:00 local time, drawn as the
// gadget draws its picture, on the gadget's colour, from the settings file.
TEST_F(Details, CalendarDaysDrawnInTheGadgetsColoursMirroredInTheSouth) {
    const Color form = 0x123456, moon = 0x00FFFF, shadow = 0x303030;
    constexpr int r = CalendarGrid::kPictureRadius;
    constexpr int size = CalendarGrid::kPictureSize;
    for (int south : {0, 1}) {
        SCOPED_TRACE(south);
        WriteIni("Qorva=0.3\r\nFormColor=" + std::to_string(form) +
                 "\r\nHemisphere=" + std::to_string(south) + "\r\n");
        // 03:00 UTC: the 17th in UTC, still the 16th in New York.
        SetClock(2020, 12, 17, 12, 0, 0);
        Start();
        MoonDetailsWindow* d = Open();
        ASSERT_NE(d, nullptr);
        const CalendarGrid* grid = d->Calendar()->Grid();
        const auto& days = grid->Month().days;
        ASSERT_EQ(days.size(), 42u);

        const std::time_t now = NowInstant();
        std::tm today{};
        localtime_r(&now, &today);
        int checked = 0;
        for (std::size_t i = 0; i < days.size(); ++i) {
            if (!(days[i].today || days[i].day == 1 || days[i].day == 28 || i == 0 || i == 41))
                continue;
            SCOPED_TRACE(i);
            const MoonState state = MoonStateAtInstant(EveningOf(days[i]));
            const MoonColors colors = ColorsForAge(state.age, state.principalPhase, moon, shadow);
            Bitmap expected(size, size);
            Canvas c(expected);
            c.FillRect(0, 0, size, size, form);
            DrawMoon(c, AdjustAgeForRadius(state.age, r), r, colors.lit, colors.shadow);
            EXPECT_TRUE(grid->Picture(static_cast<int>(i)) ==
                        (south ? Mirrored(expected) : expected));
            if (days[i].today) {
                EXPECT_EQ(days[i].day, today.tm_mday);
                EXPECT_EQ(days[i].month, today.tm_mon + 1);
            }
            ++checked;
        }
        EXPECT_GE(checked, 5);
        Close();
    }
}

// The local hour and minute of an instant, by the C library.
std::pair<int, int> LocalHourMinute(std::time_t t) {
    std::tm f{};
    localtime_r(&t, &f);
    return {f.tm_hour, f.tm_min};
}

TEST_F(Details, PhaseTimesAreRoundedToTheNearestMinute) {
    // Each phase's second as the phase list gives it, rounded half up to the
    // minute: 10:02:30 shows as 10:03, 10:02:29 as 10:02.
    int roundedUp = 0;
    for (const int day : {1, 9, 17, 25}) {
        SCOPED_TRACE(day);
        SetClock(2026, 3, day, 12, 0, 0);
        if (!window)
            Start();
        MoonDetailsWindow* d = Open();
        ASSERT_NE(d, nullptr);
        const QString lines = d->Coming()->Lines().join(QLatin1Char('\n'));
        const std::vector<sky::PrincipalPhase> next = sky::NextPhases(NowInstant(), 4);
        for (int i = 0; i < 4; ++i) {
            const std::int64_t s = next[i].unixSeconds;
            const std::int64_t second = ((s % 60) + 60) % 60;
            roundedUp += second >= 30;
            const std::time_t minute =
                static_cast<std::time_t>(s - second + (second >= 30 ? 60 : 0));
            const auto [hour, min] = LocalHourMinute(minute);
            EXPECT_TRUE(lines.contains(ShortTime(hour, min))) << s << lines.toStdString();
        }
        d->close();
    }
    // Some of the sixteen are in the second half of their minute.
    EXPECT_GT(roundedUp, 0);
}

TEST_F(Details, CalendarHintsGiveTheLocalesShortDateAndTheAge) {
    SetClock(2020, 12, 17, 12, 0, 0);
    Start();
    MoonDetailsWindow* d = Open();
    ASSERT_NE(d, nullptr);
    const CalendarGrid* grid = d->Calendar()->Grid();
    const auto& days = grid->Month().days;
    // Today, late December and the first days of January (the last row),
    // where month and day differ and a day over 12 cannot pass for a month.
    int checked = 0;
    for (std::size_t i = 0; i < days.size(); ++i) {
        if (!(days[i].today || days[i].day == 29 || i == days.size() - 1))
            continue;
        SCOPED_TRACE(i);
        const std::string age =
            QString::fromStdU16String(FormatAge(MoonStateAtInstant(EveningOf(days[i])).age))
                .toStdString();
        // The locale's short date without the year: "01/10" under ja_JP and
        // C, "10.01." under de_DE.
        const bool german = QLocale().language() == QLocale::German;
        char date[16];
        std::snprintf(date, sizeof date, german ? "%02d.%02d." : "%02d/%02d",
                      german ? days[i].day : days[i].month, german ? days[i].month : days[i].day);
        const std::string expected = std::string(date) + " 月齢 " + age;
        EXPECT_EQ(grid->Hint(static_cast<int>(i)).split('\n').first().toStdString(), expected);
        ++checked;
    }
    EXPECT_GE(checked, 3);
}

TEST_F(Details, FollowsTheGadgetsRefreshWhileOpen) {
    SetClock(2020, 12, 17, 12, 0, 0);
    Start();
    MoonDetailsWindow* d = Open();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->AgeText(), QStringLiteral("2.45"));
    // 12:00 in Japan is 03:00 UTC and 22:00 the day before in New York: day 3
    // in Japan and New York, day 4 at UTC.
    EXPECT_EQ(d->PhaseText(), DecemberName(LunarDayOfDecember2020(NowInstant())));
    const QStringList before = d->Coming()->Lines();
    // A fortnight later, at the next minute's tick.
    SetClock(2020, 12, 31, 12, 1, 0);
    window->Clock().OnTimer();
    EXPECT_EQ(d->AgeText(), window->Label()->text());
    EXPECT_NE(d->AgeText(), QStringLiteral("2.45"));
    EXPECT_NE(d->Coming()->Lines(), before);
    // Day 17 in Japan and New York, 18 at UTC, after the full moon's 16th.
    EXPECT_EQ(d->PhaseText(), DecemberName(LunarDayOfDecember2020(NowInstant())));
}

// One Moon per minute: with the details window open and the picture turned
// as seen (so the gadget too needs the place), a minute's tick makes the
// Moon's state once, looks the place up at most once and the position from
// it once, for the gadget, its tray, the details and the sky section alike;
// the calendar and the coming events wait for the date to turn. A second
// refresh within the minute makes nothing new.
TEST_F(Details, AMinutesTickMakesTheMoonOnce) {
    // A place of its own, whatever zone the test runs in (Tokyo), and a
    // notification picked, so the tick checks what is due too.
    WriteIni("Qorva=0.3\r\nLatitude=35.68\r\nLongitude=139.69\r\nNotify=full-moon\r\n");
    SetClock(2020, 12, 17, 12, 0, 0);
    Start();
    MoonDetailsWindow* d = Open();
    ASSERT_NE(d, nullptr);
    window->Actions().asSeen->trigger();
    ASSERT_TRUE(window->Settings().TurnsAsSeen());
    const int builds = d->Calendar()->Builds();
    const int searches = d->Coming()->Searches();

    SetClock(2020, 12, 17, 12, 1, 0);
    const MoonWork before = MoonWorkDone();
    window->Clock().OnTimer();
    const MoonWork ticked = MoonWorkDone();
    EXPECT_EQ(ticked.states - before.states, 1);
    EXPECT_LE(ticked.places - before.places, 1);
    EXPECT_EQ(ticked.positions - before.positions, 1);
    EXPECT_EQ(d->Calendar()->Builds(), builds);
    EXPECT_EQ(d->Coming()->Searches(), searches);
    EXPECT_EQ(d->AgeText(), window->Label()->text());

    SetClock(2020, 12, 17, 12, 1, 30);
    window->Refresh();
    const MoonWork again = MoonWorkDone();
    EXPECT_EQ(again.states, ticked.states);
    EXPECT_EQ(again.places, ticked.places);
    EXPECT_EQ(again.positions, ticked.positions);

    // The place stays as it was: the next minute looks it up no more, so
    // two ticks together have looked it up at most once.
    SetClock(2020, 12, 17, 12, 2, 0);
    window->Clock().OnTimer();
    const MoonWork second = MoonWorkDone();
    EXPECT_EQ(second.states - again.states, 1);
    EXPECT_LE(second.places - before.places, 1);
}

TEST_F(Details, OpeningItChangesNoSetting) {
    const std::string file =
        SavedFileBytes({u"Qorva=0.3", u"Top=120", u"Left=210", u"MoonHeight=32", u"DispMoonAge=0",
                        u"FormColor=1193046", u"MoonColor=255", u"MoonShadowColor=1",
                        u"TimeColor=0", u"TopMost=0", u"Hemisphere=1"});
    WriteIni(file);
    Start();
    const GadgetSettings before = window->Settings();
    const QPoint place = window->pos();
    MoonDetailsWindow* d = Open();
    ASSERT_NE(d, nullptr);
    window->Refresh();
    d->close();
    EXPECT_EQ(window->Settings(), before);
    EXPECT_EQ(window->pos(), place);
    Close();
    EXPECT_TRUE(ReadIniBytes() == file);
}

} // namespace
