/*
 * Tests that sky::TimeZonePlace turns the zone named by TZ, by the /etc/localtime link or by the
 * timezone file into that zone's latitude and longitude from the zone table. It also tests that
 * sky::SystemZoneName and sky::ZoneTable read the same sources, and that sky::ParsePlace accepts
 * only a finite LAT,LON pair in range. For each test the fixture builds a throwaway root with a
 * zoneinfo folder and an etc folder, and hands their paths over in a sky::ZoneFiles, so the code
 * under test reads only these files. The table-driven test rebuilds both /etc files before each
 * row so that no row inherits another's setup.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "sky/TimeZonePlace.h"

namespace {

namespace fs = std::filesystem;

// A zoneinfo folder with a few lines of the zone table (as tzdata writes
// them, seconds or not, with and without a comment), an old name linked to a
// zone, and the system's two files.
class TimeZonePlaces : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the process id and the test name, so parallel test processes, and
        // the tests within one run, each get their own root.
        root = fs::temp_directory_path() /
               ("qorva-zones-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears whatever a crashed earlier run left under the same name before building afresh.
        fs::remove_all(root);
        // Only Asia and Etc get files. Europe, Australia and America appear only in the table, so
        // rows naming them expect the place to come from the table line, not from a file being
        // present.
        fs::create_directories(root / "usr/share/zoneinfo/Asia");
        fs::create_directories(root / "usr/share/zoneinfo/Etc");
        fs::create_directories(root / "etc");
        const fs::path zoneinfo = root / "usr/share/zoneinfo";
        std::ofstream(zoneinfo / "zone1970.tab")
            << "# tzdb timezone descriptions\n"
               "#\n"
               "AU\t-3352+15113\tAustralia/Sydney\tNew South Wales (most areas)\n"
               "DE,DK,NO,SE,SJ\t+5230+01322\tEurope/Berlin\tmost of Germany\n"
               "JP,AU\t+353916+1394441\tAsia/Tokyo\tEyre Bird Observatory\n"
               "US\t+611305-1495401\tAmerica/Anchorage\tAlaska (most areas)\n"
               "IN\t+2232+08822\tAsia/Kolkata\n";
        // The older table: a zone the new one folded into Europe/Berlin.
        std::ofstream(zoneinfo / "zone.tab") << "# tzdb timezone descriptions (deprecated)\n"
                                                "NO\t+5955+01045\tEurope/Oslo\n";
        // Each file holds just the four-byte TZif header, enough to exist as a regular file, so no
        // expectation here can rest on real zone rules.
        std::ofstream(zoneinfo / "Asia/Tokyo") << "TZif";
        std::ofstream(zoneinfo / "Etc/UTC") << "TZif";
        // A relative link, as tzdata installs old names. The Japan row and the etc/japan chain in
        // the next test both resolve through it to Asia/Tokyo.
        fs::create_symlink("Asia/Tokyo", zoneinfo / "Japan");
        // Neither etc/localtime nor etc/timezone is created here; each case makes only what it
        // needs.
        files.zoneinfo = zoneinfo.string();
        files.localtime = (root / "etc/localtime").string();
        files.timezone = (root / "etc/timezone").string();
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
    // Passed to every call under test in place of the system paths.
    sky::ZoneFiles files;
};

// The table's +353916+1394441 is degrees, minutes and seconds, 35°39'16" N and 139°44'41" E. These
// are the decimal degrees the parse must return.
constexpr double kTokyoLat = 35 + 39 / 60.0 + 16 / 3600.0;
constexpr double kTokyoLon = 139 + 44 / 60.0 + 41 / 3600.0;
// -3352 is south, so the whole value is negated: -(33 + 52/60) = -33.8667, not -33 + 52/60 =
// -32.1333.
constexpr double kSydneyLat = -(33 + 52 / 60.0);
constexpr double kSydneyLon = 151 + 13 / 60.0;
// +5230 is 52°30', exactly 52.5.
constexpr double kBerlinLat = 52.5;
constexpr double kBerlinLon = 13 + 22 / 60.0;
constexpr double kAnchorageLat = 61 + 13 / 60.0 + 5 / 3600.0;
// The minus in -1495401 makes the longitude west, and it applies to the seconds as well as the
// degrees.
constexpr double kAnchorageLon = -(149 + 54 / 60.0 + 1 / 3600.0);

// Where the zone comes from and which place that gives. The link and file
// columns are what /etc holds: a link target (or none), the timezone file's
// text (or none).
TEST_F(TimeZonePlaces, TheZoneAndItsPlace) {
    // lat and lon are compared only when placed is true; the zeros in the other rows are never
    // read.
    const struct {
        const char* name;
        const char* tz; // nullptr: TZ unset
        // The link's text as written. Absolute targets name /usr/share/zoneinfo itself, not the
        // root, while relative ones resolve from root/etc, as any symlink does.
        const char* localtimeTarget;
        const char* timezoneText;
        bool placed;
        double lat, lon;
    } cases[] = {
        {"TZ names a zone", "Asia/Tokyo", "/usr/share/zoneinfo/Etc/UTC", nullptr, true, kTokyoLat,
         kTokyoLon},
        {"TZ with a colon", ":Australia/Sydney", nullptr, nullptr, true, kSydneyLat, kSydneyLon},
        {"TZ as a path", "/usr/share/zoneinfo/America/Anchorage", nullptr, nullptr, true,
         kAnchorageLat, kAnchorageLon},
        {"TZ as a path with a colon", ":/usr/share/zoneinfo/Asia/Tokyo", nullptr, nullptr, true,
         kTokyoLat, kTokyoLon},
        {"TZ as a POSIX rule", "JST-9", "/usr/share/zoneinfo/Asia/Tokyo", nullptr, false, 0, 0},
        {"TZ as a POSIX rule with changes", "CET-1CEST,M3.5.0,M10.5.0/3", nullptr, nullptr, false,
         0, 0},
        {"TZ empty is UTC", "", "/usr/share/zoneinfo/Asia/Tokyo", nullptr, false, 0, 0},
        {"TZ UTC", "UTC", nullptr, nullptr, false, 0, 0},
        {"TZ Etc zone", "Etc/GMT-9", nullptr, nullptr, false, 0, 0},
        {"TZ old name linked to a zone", "Japan", nullptr, nullptr, true, kTokyoLat, kTokyoLon},
        // +5955+01045 is 59°55' N, 10°45' E.
        {"TZ a zone only the older table lists", "Europe/Oslo", nullptr, nullptr, true,
         59 + 55 / 60.0, 10 + 45 / 60.0},
        {"TZ leading out of the folder", "../../../etc/passwd", nullptr, nullptr, false, 0, 0},
        {"TZ path outside zoneinfo", "/tmp/Asia/Tokyo", nullptr, nullptr, false, 0, 0},
        {"localtime link, absolute", nullptr, "/usr/share/zoneinfo/Europe/Berlin", "Asia/Tokyo\n",
         true, kBerlinLat, kBerlinLon},
        {"localtime link, relative", nullptr, "../usr/share/zoneinfo/Asia/Kolkata", nullptr, true,
         22 + 32 / 60.0, 88 + 22 / 60.0},
        {"localtime to UTC", nullptr, "/usr/share/zoneinfo/Etc/UTC", "Asia/Tokyo\n", false, 0, 0},
        {"localtime missing, timezone file", nullptr, nullptr, "Europe/Berlin\n", true, kBerlinLat,
         kBerlinLon},
        {"localtime missing, timezone file Etc/UTC", nullptr, nullptr, "Etc/UTC\n", false, 0, 0},
        {"nothing at all", nullptr, nullptr, nullptr, false, 0, 0},
        // The copies with and without leap seconds name the same places.
        {"TZ posix/", "posix/Asia/Tokyo", nullptr, nullptr, true, kTokyoLat, kTokyoLon},
        {"TZ right/", "right/Asia/Tokyo", nullptr, nullptr, true, kTokyoLat, kTokyoLon},
        {"TZ :right/", ":right/Australia/Sydney", nullptr, nullptr, true, kSydneyLat, kSydneyLon},
        {"TZ as a path into right/", "/usr/share/zoneinfo/right/Asia/Tokyo", nullptr, nullptr, true,
         kTokyoLat, kTokyoLon},
        {"localtime link into posix/", nullptr, "/usr/share/zoneinfo/posix/Europe/Berlin", nullptr,
         true, kBerlinLat, kBerlinLon},
        {"TZ posix/ leading out", "posix/../../etc/passwd", nullptr, nullptr, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are removed before each row, because rows set them in different combinations
        // and a leftover link would decide the next row. fs::remove on a missing path returns
        // false without throwing.
        fs::remove(files.localtime);
        fs::remove(files.timezone);
        if (c.localtimeTarget)
            fs::create_symlink(c.localtimeTarget, files.localtime);
        if (c.timezoneText)
            std::ofstream(files.timezone) << c.timezoneText;
        // nullptr means TZ is unset, which is not the same as the empty string. In "TZ empty is
        // UTC" localtime points at Tokyo yet no place comes back, and in "TZ names a zone" TZ wins
        // over a localtime link to UTC.
        const auto place = sky::TimeZonePlace(c.tz, files);
        // ASSERT rather than EXPECT, so a mismatch returns before place is dereferenced below; the
        // rows after it are then skipped.
        ASSERT_EQ(place.has_value(), c.placed);
        if (c.placed) {
            // A tolerance of 1e-9 degrees leaves room only for rounding, so reading the seconds as
            // minutes would fail.
            EXPECT_NEAR(place->latitudeDegrees, c.lat, 1e-9);
            EXPECT_NEAR(place->longitudeDegrees, c.lon, 1e-9);
        }
    }
}

// TZ as a path to a link (the shape of TZ=:/etc/localtime): the links are
// followed into the zoneinfo folder, however many, however spelt; a link
// that leads elsewhere gives no place.
TEST_F(TimeZonePlaces, ATzPathFollowedThroughLinks) {
    const fs::path zoneinfo = files.zoneinfo;
    // An absolute link straight into the folder; tokyo-again then links to this link, making a
    // chain of two.
    fs::create_symlink(zoneinfo / "Asia/Tokyo", root / "etc/tokyo");
    fs::create_symlink(root / "etc/tokyo", root / "etc/tokyo-again");
    // A relative link to Japan, which is itself a link, so it takes three steps to reach
    // Asia/Tokyo.
    fs::create_symlink("../usr/share/zoneinfo/Japan", root / "etc/japan");
    // Leads to a file outside the zoneinfo folder, so the row built on it expects no place;
    // etc/missing is never created.
    fs::create_symlink("/etc/passwd", root / "etc/elsewhere");
    const struct {
        std::string tz;
        bool placed;
    } cases[] = {
        {":" + (root / "etc/tokyo").string(), true},
        {(root / "etc/tokyo").string(), true},
        {":" + (root / "etc/tokyo-again").string(), true},
        {":" + (root / "etc/japan").string(), true},
        {":" + (root / "etc/elsewhere").string(), false},
        {":" + (root / "etc/missing").string(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tz);
        // c.tz outlives the call, so its c_str stays valid.
        const auto place = sky::TimeZonePlace(c.tz.c_str(), files);
        ASSERT_EQ(place.has_value(), c.placed);
        if (c.placed) {
            EXPECT_NEAR(place->latitudeDegrees, kTokyoLat, 1e-9);
            EXPECT_NEAR(place->longitudeDegrees, kTokyoLon, 1e-9);
        }
    }
    // /etc/localtime as a link to such a link.
    fs::create_symlink(root / "etc/tokyo-again", files.localtime);
    // With TZ unset the name comes from localtime, and after a two-link chain it is still the name
    // relative to the folder.
    EXPECT_EQ(sky::SystemZoneName(nullptr, files), "Asia/Tokyo");
}

// A copied /etc/localtime (a file, not a link) says nothing of the zone's
// name: the timezone file does.
TEST_F(TimeZonePlaces, ACopiedLocaltimeFallsBackToTheTimezoneFile) {
    // A regular file with the header, as when the zone is copied rather than linked.
    std::ofstream(files.localtime) << "TZif";
    std::ofstream(files.timezone) << "Asia/Tokyo\n";
    EXPECT_EQ(sky::SystemZoneName(nullptr, files), "Asia/Tokyo");
}

TEST_F(TimeZonePlaces, NoTableNoPlace) {
    // zone.tab and the Asia/Tokyo file stay in place, so this shows that zone1970.tab is required
    // for both the place and the list.
    fs::remove(fs::path(files.zoneinfo) / "zone1970.tab");
    EXPECT_FALSE(sky::TimeZonePlace("Asia/Tokyo", files));
    EXPECT_TRUE(sky::ZoneTable(files).empty());
}

// The whole table for the place dialog's list: every zone line in order,
// comments and lines that are not a zone left out.
TEST_F(TimeZonePlaces, TheTableAsAList) {
    // Three lines that the list must drop: a latitude beyond 90, a zone name leading out of the
    // folder, and a line with too few tab-separated columns.
    std::ofstream(fs::path(files.zoneinfo) / "zone1970.tab", std::ios::app)
        << "XX\t+9999+99999\tNowhere/Bad\n" // 99 degrees north: no place
           "XX\t+0000+00000\t../etc/passwd\n"
           "only one column\n";
    const std::vector<sky::ZoneTableLine> table = sky::ZoneTable(files);
    // The five good lines from SetUp, in file order. Europe/Oslo from zone.tab is not among them,
    // although TimeZonePlace finds it.
    ASSERT_EQ(table.size(), 5u);
    const struct {
        const char* zone;
        double lat, lon;
    } expected[] = {
        {"Australia/Sydney", kSydneyLat, kSydneyLon},
        {"Europe/Berlin", kBerlinLat, kBerlinLon},
        {"Asia/Tokyo", kTokyoLat, kTokyoLon},
        {"America/Anchorage", kAnchorageLat, kAnchorageLon},
        {"Asia/Kolkata", 22 + 32 / 60.0, 88 + 22 / 60.0},
    };
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].zone, expected[i].zone);
        // EXPECT_DOUBLE_EQ allows only a few ULPs, which is stricter than the 1e-9 used above.
        EXPECT_DOUBLE_EQ(table[i].place.latitudeDegrees, expected[i].lat) << expected[i].zone;
        EXPECT_DOUBLE_EQ(table[i].place.longitudeDegrees, expected[i].lon) << expected[i].zone;
    }
}

// Blanks around either number are allowed. Rejected are values beyond ±90 or ±180 by any amount,
// missing or extra fields, a decimal comma, nan, inf, an overflow to infinity, and words.
TEST(PlaceText, TwoFiniteNumbersInRange) {
    const struct {
        const char* text;
        bool ok;
        double lat, lon;
    } cases[] = {
        {"35.68,139.69", true, 35.68, 139.69},
        {"-33.87, 151.21", true, -33.87, 151.21},
        {" +61.2 , -149.9 ", true, 61.2, -149.9},
        {"90,180", true, 90, 180},
        {"-90,-180", true, -90, -180},
        {"0,0", true, 0, 0},
        {"90.0001,0", false, 0, 0},
        {"0,180.5", false, 0, 0},
        {"-91,0", false, 0, 0},
        {"35.68", false, 0, 0},
        {"35.68,", false, 0, 0},
        {",139", false, 0, 0},
        {"35.68,139.69,5", false, 0, 0},
        {"35,68 139,69", false, 0, 0},
        {"nan,0", false, 0, 0},
        {"0,inf", false, 0, 0},
        {"1e999,0", false, 0, 0},
        {"north,east", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto place = sky::ParsePlace(c.text);
        ASSERT_EQ(place.IsOk(), c.ok) << place.Reason();
        if (c.ok) {
            // Exact equality: the parsed value must be the same double as the literal.
            EXPECT_EQ(place.Value().latitudeDegrees, c.lat);
            EXPECT_EQ(place.Value().longitudeDegrees, c.lon);
        } else {
            // rfind at position 0 checks that the reason begins with the quoted input followed by
            // "is not LAT,LON"; for the empty input it begins with two quotes.
            EXPECT_EQ(place.Reason().rfind(std::string("\"") + c.text + "\" is not LAT,LON", 0), 0u)
                << place.Reason();
        }
    }
}

TEST(PlaceText, TheReasonShowsControlCharactersEscaped) {
    // An ESC and terminal control text inside the input.
    const auto place = sky::ParsePlace("35\x1b[2J,139");
    ASSERT_FALSE(place);
    // The raw ESC byte must not reach the reason, where printing it could act on a terminal; it
    // appears as \x1B in upper-case hex.
    EXPECT_EQ(place.Reason().find('\x1b'), std::string::npos) << place.Reason();
    EXPECT_NE(place.Reason().find("\"35\\x1B[2J,139\""), std::string::npos) << place.Reason();
}

} // namespace
