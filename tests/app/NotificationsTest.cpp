// The "Notify me" menu, the notifications' texts and pictures, and the
// year's calendar, on the offscreen platform.

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "UtcSeconds.h"
#include "app/Notifications.h"
#include "settings/GadgetSettings.h"

namespace {

// Each test starts the gadget through AppFixture and then works its menu, as a user would, reading
// back the Notify setting and the saved file.
class NotifyMenu : public AppFixture {
protected:
    // Looks through the top-level actions and one level of submenus only, and matches the whole
    // caption, including its "&" mnemonic. A missing caption records a failure and yields nullptr,
    // so callers guard with ASSERT_NE or ASSERT_TRUE before using it.
    QAction* Item(const char* caption) {
        const QString text = QString::fromUtf8(caption);
        for (QAction* a : window->Menu()->actions()) {
            if (a->text() == text)
                return a;
            if (a->menu()) {
                for (QAction* item : a->menu()->actions())
                    if (item->text() == text)
                        return item;
            }
        }
        ADD_FAILURE() << caption << " is not in the menu";
        return nullptr;
    }
    // An absent key reads as "(unset)", so an absent key and an empty value give different results
    // in EXPECT_EQ.
    std::u16string Notify() { return window->Settings().notify.value_or(u"(unset)"); }
};

// blue-moon is a name the menu has no item for; it must survive every toggle below and stay in
// front of the known names.
TEST_F(NotifyMenu, ItemsPickTheEventsAndKeepOtherNames) {
    WriteIni("Qorva=0.3\nNotify=blue-moon,new-moon\n");
    Start();
    ASSERT_NE(Item("お知らせ(&N)"), nullptr);
    QAction* quarters = Item("上弦と下弦(&Q)");
    QAction* full = Item("満月(&F)");
    QAction* fresh = Item("新月(&N)");
    ASSERT_TRUE(quarters && full && fresh);
    // The check marks are compared only after UpdateMenu has run, so they reflect the Notify value
    // read at Start.
    window->UpdateMenu();
    EXPECT_TRUE(fresh->isChecked());
    EXPECT_FALSE(full->isChecked());
    for (const char* c : {"スーパームーン(&S)", "この場所から見える月食(&E)",
                          "この場所から見える日食(&O)", "月の出(&R)"}) {
        ASSERT_NE(Item(c), nullptr);
        EXPECT_TRUE(Item(c)->isCheckable()) << c;
    }

    // One item stands for two names: turning it on appends first-quarter then last-quarter after
    // the existing names.
    quarters->trigger();
    EXPECT_EQ(Notify(), u"blue-moon,new-moon,first-quarter,last-quarter");
    EXPECT_TRUE(quarters->isChecked());
    // Traced: full-moon is appended, new-moon removed, then both quarter names removed, leaving
    // blue-moon,full-moon.
    full->trigger();
    fresh->trigger();
    quarters->trigger();
    EXPECT_EQ(Notify(), u"blue-moon,full-moon");
    EXPECT_FALSE(quarters->isChecked());
    Item("この場所から見える日食(&O)")->trigger();
    EXPECT_EQ(Notify(), u"blue-moon,full-moon,solar-eclipse");
    Item("この場所から見える日食(&O)")->trigger();
    EXPECT_EQ(Notify(), u"blue-moon,full-moon");
    // After Close the whole file is compared byte for byte, keys in this order with Notify last.
    Close();
    EXPECT_EQ(
        ReadIniBytes(),
        SavedFileBytes({u"Qorva=0.3", u"Top=100", u"Left=200", u"MoonHeight=40", u"DispMoonAge=1",
                        u"FormColor=9981440", u"MoonColor=65535", u"MoonShadowColor=3158064",
                        u"TimeColor=14215660", u"TopMost=1", u"Notify=blue-moon,full-moon"}));
}

// Turning off the only picked name empties the value, and then the saved file has no Notify key at
// all.
TEST_F(NotifyMenu, AllOffWritesNoKey) {
    WriteIni("Qorva=0.3\nNotify=full-moon\n");
    Start();
    Item("満月(&F)")->trigger();
    Close();
    // The 11-byte needle is "Notify" with a zero byte after each letter but the last, matching the
    // key as two-byte characters, low byte first.
    EXPECT_EQ(ReadIniBytes().find(std::string("N\0o\0t\0i\0f\0y", 11)), std::string::npos);
}

// A Notice told at its event's own second, so the text tests need no scheduler.
Notice Make(NoticeKind kind, const sky::MoonEvent& e, double azimuth = 0.0) {
    Notice n;
    n.kind = kind;
    n.event = e;
    n.tellAt = e.unixSeconds;
    n.azimuthDegrees = azimuth;
    return n;
}

// One full-moon event serves both kinds: the notice's kind, not the event's supermoon flag alone,
// picks the summary.
TEST(NoticeTexts, NameTheEventAndGiveItsDetails) {
    sky::MoonEvent full;
    full.kind = sky::EventKind::FullMoon;
    full.unixSeconds = Utc(2026, 12, 24, 1, 28, 24);
    full.distanceKm = 357000.4;
    full.supermoon = true;
    sky::MoonEvent eclipse;
    eclipse.kind = sky::EventKind::LunarEclipse;
    eclipse.unixSeconds = Utc(2025, 3, 14, 6, 58, 45);
    eclipse.eclipse = {sky::EclipseKind::Total, eclipse.unixSeconds, 360.0, 218.0, 66.0};
    eclipse.visible = true;
    sky::MoonEvent rise;
    rise.unixSeconds = Utc(2026, 12, 24, 7, 12, 40);

    const NoticeTexts f = TextsOf(Make(NoticeKind::FullMoon, full));
    EXPECT_EQ(f.summary, QStringLiteral("満月"));
    const NoticeTexts s = TextsOf(Make(NoticeKind::Supermoon, full));
    EXPECT_EQ(s.summary, QStringLiteral("スーパームーン"));
    EXPECT_TRUE(s.body.contains(QStringLiteral("地球からの距離"))) << s.body.toStdString();
    // The warning names the eclipse kind; its body lists the seven stages that StagesOf derives,
    // penumbral beginning first.
    const NoticeTexts soon = TextsOf(Make(NoticeKind::EclipseSoon, eclipse));
    EXPECT_EQ(soon.summary, QStringLiteral("1時間後に皆既月食が始まります"));
    // Seven stages, one a line.
    EXPECT_EQ(soon.body.count(u'\n'), 6) << soon.body.toStdString();
    EXPECT_TRUE(soon.body.startsWith(QStringLiteral("半影食の始まり"))) << soon.body.toStdString();
    // 67.5 degrees from north through east is ENE, 東北東.
    const NoticeTexts r = TextsOf(Make(NoticeKind::Moonrise, rise, 67.5));
    EXPECT_EQ(r.summary, QStringLiteral("月の出"));
    EXPECT_TRUE(r.body.endsWith(QStringLiteral("東北東から昇ります"))) << r.body.toStdString();
}

// The partial eclipse of 2026-08-12 from Berlin, as the local solar table
// gives it: 0.8478 covered, first contact 17:15:22 UTC with the Sun at
// 11.19°, last 18:58:46 at -2.99° (it sets eclipsed). Told an hour ahead
// and at first contact, each time with the safety line.
TEST(NoticeTexts, ASolarEclipseSaysWhatThePlaceSeesAndWarns) {
    // The event is marked Total at the Earth's greatest eclipse, yet the place sees a partial one
    // from seenFrom, so both the body and the percentage must come from seenFrom.
    sky::MoonEvent e;
    e.kind = sky::EventKind::SolarEclipse;
    e.unixSeconds = Utc(2026, 8, 12, 17, 45, 46);
    e.solarEclipse.kind = sky::SolarEclipseKind::Total;
    e.visible = true;
    sky::LocalSolarEclipse seen;
    seen.obscuration = 0.8478;
    seen.begin = {Utc(2026, 8, 12, 17, 15, 22), 11.19};
    seen.peak = {Utc(2026, 8, 12, 18, 8, 16), 3.55};
    seen.end = {Utc(2026, 8, 12, 18, 58, 46), -2.99};
    e.seenFrom = seen;
    const QString safety = "太陽を直接見ないこと。必ず日食グラスなど専用のフィルターを使う。";
    // Both kinds share the same body; only the summary differs.
    const struct {
        NoticeKind kind;
        const char* summary;
    } cases[] = {{NoticeKind::SolarEclipseSoon, "1時間後にこの場所で日食が始まります"},
                 {NoticeKind::SolarEclipse, "この場所で日食が始まります"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.summary);
        const NoticeTexts t = TextsOf(Make(c.kind, e));
        EXPECT_EQ(t.summary, QString::fromUtf8(c.summary));
        // Line one says what the place sees, ending with the setting-eclipsed note; line two is
        // the safety line.
        const QStringList lines = t.body.split(u'\n');
        ASSERT_EQ(lines.size(), 2) << t.body.toStdString();
        // 0.8478 is 85 per cent.
        EXPECT_TRUE(lines[0].startsWith("部分日食、太陽の85%が隠れる")) << t.body.toStdString();
        EXPECT_TRUE(lines[0].endsWith("日没帯食")) << t.body.toStdString();
        EXPECT_EQ(lines[1], safety);
    }
}

// The calendar is built for Tokyo's coordinates from the start of 2026.
TEST(YearCalendar, HoldsAYearOfEvents) {
    const std::string ics = YearCalendar(Utc(2026, 1, 1), [] {
        GadgetSettings s = GadgetSettings::Defaults();
        s.latitude = 35.68;
        s.longitude = 139.69;
        return s;
    }());
    std::size_t events = 0;
    // Each find resumes one byte past the last match, so every VEVENT is counted once.
    for (std::size_t at = 0; (at = ics.find("BEGIN:VEVENT", at)) != std::string::npos; ++at)
        ++events;
    // A year has 49 or 50 principal phases, about 27 apsides, 0 to 5
    // lunar eclipses (2026: 2) and 2 to 5 solar ones (2026: 2).
    EXPECT_GE(events, 49u + 26u + 2u);
    // The bounds come to 77 and 88: the fewest and most events of each kind added up.
    EXPECT_LE(events, 50u + 28u + 5u + 5u);
    // The file must end with END:VCALENDAR and its CRLF, 15 bytes, and nothing after.
    EXPECT_EQ(ics.rfind("END:VCALENDAR\r\n"), ics.size() - 15);
}

// The gadget's export: the partial eclipse of 2026-08-12 from Berlin (0.8478
// of the Sun covered by the solar table, within 0.02, setting eclipsed) and
// the annular one of 2026-02-17, not seen there, each with the safety line.
TEST(YearCalendar, ASolarEclipseSaysWhatThePlaceSeesAndWarns) {
    std::string ics = YearCalendar(Utc(2026, 1, 1), [] {
        GadgetSettings s = GadgetSettings::Defaults();
        s.latitude = 52.52;
        s.longitude = 13.4;
        return s;
    }());
    // Unfolded, as a reader of the file sees it.
    for (std::size_t at; (at = ics.find("\r\n ")) != std::string::npos;)
        ics.erase(at, 3);
    const std::string safety = "太陽を直接見ないこと。必ず日食グラスなど専用のフィルターを使う。";
    const std::string august = "SUMMARY:皆既日食\r\nDESCRIPTION:部分日食、太陽の";
    const std::size_t at = ics.find(august);
    ASSERT_NE(at, std::string::npos) << ics;
    // The rest of the DESCRIPTION line after "太陽の"; stoi reads its leading digits as the
    // percentage.
    const std::string line =
        ics.substr(at + august.size(), ics.find("\r\n", at + august.size()) - (at + august.size()));
    EXPECT_NEAR(std::stoi(line), 85, 2) << line;
    // In DESCRIPTION the line break is the escaped "\n", which joins what the place sees to the
    // safety line.
    EXPECT_NE(line.find("日没帯食\\n" + safety), std::string::npos) << line;
    // The annular eclipse not seen from Berlin still gets a summary, the not-visible text and the
    // safety line.
    EXPECT_NE(ics.find("SUMMARY:金環日食\r\nDESCRIPTION:この場所からは見えません（月が太陽にかから"
                       "ないか、太陽が地平線の下）\\n" +
                       safety + "\r\n"),
              std::string::npos);
}

} // namespace
