#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "settings/GadgetSettings.h"

namespace {

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("qorva-settings-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        path = (folder / "qorva.ini").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void WriteText(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }
    std::string Bytes() const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path folder;
    std::string path;
};

// What the program writes: FF FE, then each line in UTF-16LE with CR LF.
std::string Utf16File(const std::string& lines) {
    std::string bytes = "\xFF\xFE";
    for (const char c : lines) {
        if (c == '\n')
            bytes += std::string("\r\0\n\0", 4);
        else
            bytes += std::string{c, '\0'};
    }
    return bytes;
}

const std::string kDefaultLines = "Qorva=0.3\nTop=100\nLeft=200\nMoonHeight=40\nDispMoonAge=1\n"
                                  "FormColor=9981440\nMoonColor=65535\nMoonShadowColor=3158064\n"
                                  "TimeColor=14215660\nTopMost=1\n";

TEST_F(SettingsFile, TheDefaultsKeepTheirExactBytes) {
    SaveSettings(path, GadgetSettings::Defaults());
    EXPECT_EQ(Bytes(), Utf16File(kDefaultLines));
    GadgetSettings read;
    ASSERT_EQ(LoadSettings(path, read), LoadResult::Loaded);
    EXPECT_EQ(read, GadgetSettings::Defaults());
    EXPECT_FALSE(read.latitude);
    EXPECT_FALSE(read.longitude);
    EXPECT_FALSE(read.TurnsAsSeen());
}

// The place and the turned picture go after the older keys, the numbers with
// a full stop (this test also runs under a decimal-comma locale), and read
// back to the same doubles.
TEST_F(SettingsFile, PlaceAndOrientationRoundTrip) {
    const struct {
        double latitude, longitude;
        int orientation;
        const char* lines;
    } cases[] = {
        {35.6895, 139.6917, 1, "Orientation=1\nLatitude=35.6895\nLongitude=139.6917\n"},
        {-33.86, -0.125, 0, "Latitude=-33.86\nLongitude=-0.125\n"},
        {90, -180, 1, "Orientation=1\nLatitude=90\nLongitude=-180\n"},
        {0.1, 1e-7, 0, "Latitude=0.1\nLongitude=1e-07\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        GadgetSettings s = GadgetSettings::Defaults();
        s.latitude = c.latitude;
        s.longitude = c.longitude;
        s.orientation = c.orientation;
        SaveSettings(path, s);
        EXPECT_EQ(Bytes(), Utf16File(kDefaultLines + c.lines));
        GadgetSettings read;
        ASSERT_EQ(LoadSettings(path, read), LoadResult::Loaded);
        EXPECT_EQ(read, s);
        EXPECT_EQ(read.TurnsAsSeen(), c.orientation == 1);
    }
}

// Hand-edited values: a number is kept as written (an out-of-range one too,
// for the user to see and fix; it is not used as a place); anything else
// reads as unset and never as 0, which would put the observer in the Gulf of
// Guinea.
TEST_F(SettingsFile, HandEditedPlacesReadAsNumbersOrNothing) {
    const struct {
        const char* value;
        bool set;
        double degrees;
    } cases[] = {
        {"35.5", true, 35.5}, {"+35.5", true, 35.5}, {" -12 ", true, -12.0},  {"200", true, 200.0},
        {"0", true, 0.0},     {"35,5", false, 0},    {"abc", false, 0},       {"", false, 0},
        {"nan", false, 0},    {"inf", false, 0},     {"-infinity", false, 0}, {"1e400", false, 0},
        {"12abc", false, 0},  {"+-3", false, 0},     {"--3", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        WriteText(std::string("Qorva=0.3\r\nLatitude=") + c.value + "\r\nLongitude=" + c.value +
                  "\r\nOrientation=2\r\n");
        GadgetSettings read;
        ASSERT_EQ(LoadSettings(path, read), LoadResult::Loaded);
        EXPECT_EQ(read.latitude.has_value(), c.set);
        EXPECT_EQ(read.longitude.has_value(), c.set);
        if (c.set) {
            EXPECT_EQ(*read.latitude, c.degrees);
            EXPECT_EQ(*read.longitude, c.degrees);
        }
        EXPECT_EQ(read.orientation, 2);
        EXPECT_FALSE(read.TurnsAsSeen());
    }
}

// Notify goes last and only when set; a hand-edited value comes back as
// written, unknown names included.
TEST_F(SettingsFile, NotifyIsWrittenOnlyWhenSet) {
    GadgetSettings s = GadgetSettings::Defaults();
    s.notify = u"full-moon,moonrise";
    s.latitude = 35.5;
    s.longitude = 139.5;
    SaveSettings(path, s);
    EXPECT_EQ(Bytes(), Utf16File(kDefaultLines +
                                 "Latitude=35.5\nLongitude=139.5\nNotify=full-moon,moonrise\n"));
    GadgetSettings read;
    ASSERT_EQ(LoadSettings(path, read), LoadResult::Loaded);
    EXPECT_EQ(read, s);

    s.notify = u"";
    SaveSettings(path, s);
    EXPECT_EQ(Bytes(), Utf16File(kDefaultLines + "Latitude=35.5\nLongitude=139.5\n"));

    WriteText("Qorva=0.3\r\nNotify= Blue-Moon,,FULL-MOON\r\n");
    ASSERT_EQ(LoadSettings(path, read), LoadResult::Loaded);
    EXPECT_EQ(read.notify, std::u16string(u" Blue-Moon,,FULL-MOON"));
}

} // namespace

namespace {

// What the options dialog edits comes back whole, the place with both its
// numbers; what it does not edit stays.
TEST(CopyDialogFields, TheDialogsFieldsAndThePlace) {
    GadgetSettings from;
    from.moonHeight = 64;
    from.latitude = -33.87;
    from.longitude = 151.21;
    GadgetSettings to;
    to.top = 123;
    CopyDialogFields(from, to);
    EXPECT_EQ(to.moonHeight, 64);
    EXPECT_EQ(to.latitude, std::optional<double>(-33.87));
    EXPECT_EQ(to.longitude, std::optional<double>(151.21));
    EXPECT_EQ(to.top, 123);

    // A place cleared in the dialog is cleared.
    CopyDialogFields(GadgetSettings{}, to);
    EXPECT_FALSE(to.latitude.has_value());
    EXPECT_FALSE(to.longitude.has_value());
}

} // namespace
