#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "app/AppPaths.h"

namespace {

// A file system described by what is present and what may be written.
PlaceChecks Checks(std::set<std::string> present, std::set<std::string> writable) {
    return {[present](const std::string& p) { return present.count(p) > 0; },
            [writable](const std::string& p) { return writable.count(p) > 0; }};
}

TEST(SettingsPlaces, BesideTheExecutableWhenItCanBeReplacedThere) {
    const AppPaths app = AppPaths::ForExecutable("/opt/q/qorva");
    const std::string beside = "/opt/q/qorva.ini";
    const std::string user = "/home/u/.config/qorva/qorva.ini";
    struct Case {
        const char* label;
        std::set<std::string> present;
        std::set<std::string> writable;
        std::string read, write;
        bool createsFolder;
    };
    const Case cases[] = {
        {"writable folder, no file", {}, {"/opt/q"}, beside, beside, false},
        {"writable folder and file", {beside}, {"/opt/q", beside}, beside, beside, false},
        // The administrator's file is read; the save goes to the user.
        {"read-only file", {beside}, {"/opt/q"}, beside, user, true},
        {"read-only folder, no file", {}, {}, user, user, true},
        {"read-only folder, an administrator's file", {beside}, {beside}, beside, user, true},
        {"read-only folder, the user's file saved before", {beside, user}, {}, user, user, true},
        {"read-only folder, only the user's file", {user}, {}, user, user, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const SettingsPlaces p =
            ChooseSettingsPlaces(app, "/home/u/.config", Checks(c.present, c.writable));
        EXPECT_EQ(p.read, c.read);
        EXPECT_EQ(p.write, c.write);
        EXPECT_EQ(p.folderToCreate, c.createsFolder ? "/home/u/.config/qorva" : "");
    }
}

TEST(SettingsPlaces, TheUsersFileIsNamedAfterTheExecutable) {
    const SettingsPlaces p = ChooseSettingsPlaces(AppPaths::ForExecutable("/usr/lib/q/moon2.bin"),
                                                  "/cfg", Checks({}, {}));
    EXPECT_EQ(p.write, "/cfg/qorva/moon2.ini");
    EXPECT_EQ(p.folderToCreate, "/cfg/qorva");
}

TEST(SettingsPlaces, WithoutAConfigFolderTheFileStaysBeside) {
    const SettingsPlaces p =
        ChooseSettingsPlaces(AppPaths::ForExecutable("/opt/q/qorva"), "", Checks({}, {}));
    EXPECT_EQ(p.read, "/opt/q/qorva.ini");
    EXPECT_EQ(p.write, "/opt/q/qorva.ini");
    EXPECT_EQ(p.folderToCreate, "");
}

class RealPlaces : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/qorva-places-XXXXXX";
        root = mkdtemp(pattern);
        exe = root + "/bin/qorva";
        std::filesystem::create_directories(root + "/bin");
        setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::permissions(root + "/bin", std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(root, ec);
    }
    std::string root;
    std::string exe;
};

// Root may write anything, yet a file without write permission is left alone
// whoever runs the program.
TEST_F(RealPlaces, AFileWithoutWritePermissionIsLeftAlone) {
    const std::string beside = root + "/bin/qorva.ini";
    std::ofstream(beside) << "Qorva=0.3\r\n";
    ASSERT_EQ(chmod(beside.c_str(), 0444), 0);
    const SettingsPlaces p = ChooseSettingsPlaces(AppPaths::ForExecutable(exe));
    EXPECT_EQ(p.read, beside);
    EXPECT_EQ(p.write, root + "/config/qorva/qorva.ini");
}

// The save there reports the link, as it always did.
TEST_F(RealPlaces, ALinkToNothingBesideStaysThePlace) {
    std::filesystem::create_symlink(root + "/nowhere", root + "/bin/qorva.ini");
    const SettingsPlaces p = ChooseSettingsPlaces(AppPaths::ForExecutable(exe));
    EXPECT_EQ(p.write, root + "/bin/qorva.ini");
}

TEST_F(RealPlaces, AFolderWithoutWritePermission) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write into any folder; the end-to-end test runs this as nobody";
    ASSERT_EQ(chmod((root + "/bin").c_str(), 0555), 0);
    const SettingsPlaces p = ChooseSettingsPlaces(AppPaths::ForExecutable(exe));
    EXPECT_EQ(p.write, root + "/config/qorva/qorva.ini");
}

TEST_F(RealPlaces, TheSaveCreatesAPrivateFolder) {
    SettingsPlaces p;
    p.folderToCreate = root + "/config/qorva";
    p.write = p.folderToCreate + "/qorva.ini";
    p.read = p.write;
    SaveSettingsTo(p, GadgetSettings::Defaults());
    struct stat st;
    ASSERT_EQ(stat(p.folderToCreate.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    ASSERT_EQ(stat((root + "/config").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_TRUE(std::filesystem::is_regular_file(p.write));
}

} // namespace
