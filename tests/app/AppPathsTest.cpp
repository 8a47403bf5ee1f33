/*
 * Checks where settings are read, written and taken as defaults, and how the instance option is
 * parsed. ChooseSettingsPlaces is mostly driven with a fake file system from Checks, given the
 * executable's paths, a Layout, a config home and the administrators' folders. RealPlaces repeats
 * some cases in a temporary tree with XDG_CONFIG_HOME pointed inside it, and AdministratorsFiles
 * adds XDG_CONFIG_DIRS and runs LoadSettingsFromPlaces on real files that cannot serve.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "Unprivileged.h"
#include "app/AppPaths.h"
#include "app/Instance.h"
#include "base/FileError.h"

namespace {

// A file system described by what is present and what may be written.
PlaceChecks Checks(std::set<std::string> present, std::set<std::string> writable) {
    // The sets are captured by copy so the predicates outlive the call; only paths listed exactly
    // count, so listing a folder says nothing of the file in it.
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
    // Writing beside needs a writable folder and either no file or a writable one; otherwise the
    // user's file is the target and its folder is to be created. Once the user's file exists it is
    // also the one read.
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
        // The empty list means no administrators' folders, so no system file takes part.
        const SettingsPlaces p = ChooseSettingsPlaces(app, Layout::Portable, "/home/u/.config", {},
                                                      Checks(c.present, c.writable));
        EXPECT_EQ(p.read, c.read);
        EXPECT_EQ(p.write, c.write);
        EXPECT_EQ(p.folderToCreate, c.createsFolder ? "/home/u/.config/qorva" : "");
    }
}

// The user's file takes the executable's name without its extension, moon2.bin giving moon2.ini,
// while the folder keeps the program's own name.
TEST(SettingsPlaces, TheUsersFileIsNamedAfterTheExecutable) {
    const SettingsPlaces p = ChooseSettingsPlaces(AppPaths::ForExecutable("/usr/lib/q/moon2.bin"),
                                                  Layout::Portable, "/cfg", {}, Checks({}, {}));
    EXPECT_EQ(p.write, "/cfg/qorva/moon2.ini");
    EXPECT_EQ(p.folderToCreate, "/cfg/qorva");
}

// An empty config home leaves no user place, so the file beside is chosen although Checks reports
// nothing writable.
TEST(SettingsPlaces, WithoutAConfigFolderTheFileStaysBeside) {
    const SettingsPlaces p = ChooseSettingsPlaces(AppPaths::ForExecutable("/opt/q/qorva"),
                                                  Layout::Portable, "", {}, Checks({}, {}));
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
        // setenv overwrites any value, so calls that read the environment find the config home
        // inside root.
        setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    }
    void TearDown() override {
        std::error_code ec;
        // A test may leave bin at 0555; giving the owner full rights first lets remove_all delete
        // what is inside. The error_code forms keep TearDown from throwing.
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
    // 0444 takes write permission from everyone while the folder stays writable, so only the
    // file's own mode moves the save to the user's folder.
    ASSERT_EQ(chmod(beside.c_str(), 0444), 0);
    const SettingsPlaces p = ChooseSettingsPlaces(AppPaths::ForExecutable(exe));
    EXPECT_EQ(p.read, beside);
    EXPECT_EQ(p.write, root + "/config/qorva/qorva.ini");
}

// The save there reports the link, as it always did.
TEST_F(RealPlaces, ALinkToNothingBesideStaysThePlace) {
    // A link whose target is missing is still present as a link, and the place beside remains the
    // write target.
    std::filesystem::create_symlink(root + "/nowhere", root + "/bin/qorva.ini");
    const SettingsPlaces p = ChooseSettingsPlaces(AppPaths::ForExecutable(exe));
    EXPECT_EQ(p.write, root + "/bin/qorva.ini");
}

TEST_F(RealPlaces, AFolderWithoutWritePermission) {
    // Root is not held back by the folder's mode, so the case is run instead through
    // PassesAsNobody under its own test name.
    if (geteuid() == 0) {
        EXPECT_TRUE(PassesAsNobody("RealPlaces.AFolderWithoutWritePermission"));
        return;
    }
    ASSERT_EQ(chmod((root + "/bin").c_str(), 0555), 0);
    const SettingsPlaces p = ChooseSettingsPlaces(AppPaths::ForExecutable(exe));
    EXPECT_EQ(p.write, root + "/config/qorva/qorva.ini");
}

// SaveSettingsTo must create both the named folder and its missing parent; masking with 07777
// drops the file-type bits so only the permission bits, 0700, are compared.
TEST_F(RealPlaces, TheSaveCreatesAPrivateFolder) {
    SettingsPlaces p;
    p.folderToCreate = root + "/config/qorva";
    p.write = p.folderToCreate + "/qorva.ini";
    p.read = p.write;
    ASSERT_TRUE(SaveSettingsTo(p, GadgetSettings::Defaults()).IsOk());
    struct stat st;
    ASSERT_EQ(stat(p.folderToCreate.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    ASSERT_EQ(stat((root + "/config").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_TRUE(std::filesystem::is_regular_file(p.write));
}

// Installed, the program's folder is never written, whatever may be written
// there; the administrators' files are read until the user has one.
TEST(SettingsPlaces, AnInstalledProgramAlwaysSavesToTheUsersFolder) {
    const AppPaths app = AppPaths::ForExecutable("/usr/lib/qorva/qorva");
    const std::string user = "/home/u/.config/qorva/qorva.ini";
    const std::string etc = "/etc/xdg/qorva/qorva.ini";
    const std::string site = "/site/qorva/qorva.ini";
    // The folders in the order given: the first listed is searched first, and defaults lists their
    // files in that same order.
    const std::vector<std::string> dirs = {"/site", "/etc/xdg"};
    struct Case {
        const char* label;
        std::set<std::string> present;
        std::string read;
    };
    const Case cases[] = {
        {"nothing anywhere", {}, user},
        {"a file beside the program is not read", {"/usr/lib/qorva/qorva.ini"}, user},
        {"the system's defaults", {etc}, etc},
        {"the first folder listed wins", {etc, site}, site},
        {"the user's file once there", {etc, site, user}, user},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Root may write into the program's folder; it is not used anyway.
        const SettingsPlaces p =
            ChooseSettingsPlaces(app, Layout::Installed, "/home/u/.config", dirs,
                                 Checks(c.present, {"/usr/lib/qorva", "/usr/lib/qorva/qorva.ini"}));
        EXPECT_EQ(p.write, user);
        EXPECT_EQ(p.read, c.read);
        EXPECT_EQ(p.folderToCreate, "/home/u/.config/qorva");
        // Defaults holds every administrator's file in folder order, whether present or not.
        EXPECT_EQ(p.defaults, (std::vector<std::string>{site, etc}));
    }
    // Without a home there is nowhere to save, and still nothing beside.
    const SettingsPlaces none = ChooseSettingsPlaces(app, Layout::Installed, "", {"/etc/xdg"},
                                                     Checks({etc}, {"/usr/lib/qorva"}));
    EXPECT_EQ(none.write, "");
    EXPECT_EQ(none.read, etc);
    // SaveSettingsTo reports the failure through its Status, with a reason naming the missing
    // home, rather than throwing.
    const Status saved = SaveSettingsTo(none, GadgetSettings::Defaults());
    EXPECT_FALSE(saved.IsOk());
    EXPECT_NE(saved.Reason().find("no home folder"), std::string::npos) << saved.Reason();
}

TEST(SettingsPlaces, APortableCopyReadsTheFileBesideItThenTheSystems) {
    const AppPaths app = AppPaths::ForExecutable("/opt/q/qorva");
    const SettingsPlaces p = ChooseSettingsPlaces(app, Layout::Portable, "/home/u/.config",
                                                  {"/etc/xdg"}, Checks({}, {}));
    // With nothing writable the save goes to the user, so the file beside is read as a default
    // ahead of the system's.
    EXPECT_EQ(p.defaults,
              (std::vector<std::string>{"/opt/q/qorva.ini", "/etc/xdg/qorva/qorva.ini"}));
    // Written beside itself, the system's defaults still serve a first start.
    const SettingsPlaces beside =
        ChooseSettingsPlaces(app, Layout::Portable, "/home/u/.config", {"/etc/xdg"},
                             Checks({"/etc/xdg/qorva/qorva.ini"}, {"/opt/q"}));
    // The file beside is the write target but absent, so the system's file is read and the file
    // beside is left out of defaults.
    EXPECT_EQ(beside.write, "/opt/q/qorva.ini");
    EXPECT_EQ(beside.read, "/etc/xdg/qorva/qorva.ini");
    EXPECT_EQ(beside.defaults, (std::vector<std::string>{"/etc/xdg/qorva/qorva.ini"}));
}

// Each instance has its own file in the same folder; the administrators'
// defaults are the program's, shared by every instance.
TEST(SettingsPlaces, AnInstanceHasAFileOfItsOwn) {
    // The second argument is the instance name; without it the instance is the executable's name
    // and the file keeps that name.
    const AppPaths work = AppPaths::ForExecutable("/opt/q/qorva", "work");
    EXPECT_EQ(work.instance, "work");
    EXPECT_EQ(work.settingsFile, "/opt/q/work.ini");
    EXPECT_EQ(AppPaths::ForExecutable("/opt/q/qorva").settingsFile, "/opt/q/qorva.ini");
    EXPECT_EQ(AppPaths::ForExecutable("/opt/q/qorva").instance, "qorva");
    const SettingsPlaces installed =
        ChooseSettingsPlaces(AppPaths::ForExecutable("/usr/lib/qorva/qorva", "work"),
                             Layout::Installed, "/cfg", {"/etc/xdg"}, Checks({}, {}));
    EXPECT_EQ(installed.write, "/cfg/qorva/work.ini");
    // Administrators' defaults keep the program's file name, not the instance's.
    EXPECT_EQ(installed.defaults, std::vector<std::string>{"/etc/xdg/qorva/qorva.ini"});
    const SettingsPlaces portable =
        ChooseSettingsPlaces(work, Layout::Portable, "/cfg", {}, Checks({}, {"/opt/q"}));
    EXPECT_EQ(portable.write, "/opt/q/work.ini");
}

TEST(InstanceOption, NamesAreTakenOutOfTheArguments) {
    struct Case {
        std::vector<std::string> args;
        std::string name, error;
        std::vector<std::string> rest;
    };
    // 64 characters are accepted; the case with one more fails with "at most 64".
    const std::string long64(64, 'a');
    const Case cases[] = {
        {{}, "", "", {}},
        {{"--instance", "work"}, "work", "", {}},
        {{"--instance=Home_2-b"}, "Home_2-b", "", {}},
        {{"--age", "--instance", "w", "--json"}, "w", "", {"--age", "--json"}},
        {{"-session", "x", "--instance=" + long64}, long64, "", {"-session", "x"}},
        {{"--instance"}, "", "a name is needed", {}},
        {{"--instance="}, "", "\"\" is not a plain name", {}},
        {{"--instance", long64 + "a"}, "", "at most 64", {}},
        {{"--instance", "../x"}, "", "\"../x\" is not a plain name", {}},
        {{"--instance", "a b"}, "", "is not a plain name", {}},
        {{"--instance", "--age"}, "", "\"--age\" is not a plain name", {}},
        {{"--instance", "-x"},
         "",
         "\"-x\" is not a plain name: letters, digits, - and _, not "
         "starting with -",
         {}},
        {{"--instance", "caf\xc3\xa9"}, "", "is not a plain name", {}},
        {{"--instance", "a\nb"}, "", "\"a\\x0Ab\"", {}},
        {{"--instance", "a", "--instance", "b"}, "", "given twice", {}},
    };
    for (const Case& c : cases) {
        // The strings stay in storage so the char pointers in argv remain valid; the program name
        // is argv[0].
        std::vector<std::string> storage = {"qorva"};
        storage.insert(storage.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (std::string& a : storage)
            argv.push_back(a.data());
        // A null after the last argument as in a real argv; the test later checks it still follows
        // the remaining arguments.
        argv.push_back(nullptr);
        int argc = int(storage.size());
        SCOPED_TRACE(testing::PrintToString(c.args));
        // On success argc shrinks and the option and its value leave argv, the other arguments
        // keeping their order.
        const Parsed<std::string> o = TakeInstanceOption(argc, argv.data());
        if (c.error.empty()) {
            EXPECT_EQ(o.Reason(), "");
            ASSERT_TRUE(o);
            EXPECT_EQ(o.Value(), c.name);
            std::vector<std::string> rest(argv.begin() + 1, argv.begin() + argc);
            EXPECT_EQ(rest, c.rest);
            EXPECT_EQ(argv[argc], nullptr);
        } else {
            EXPECT_FALSE(o);
            EXPECT_NE(o.Reason().find(c.error), std::string::npos) << o.Reason();
            // rfind from position 0 matches only at the start, so this checks each reason begins
            // with "--instance: ".
            EXPECT_EQ(o.Reason().rfind("--instance: ", 0), 0u) << o.Reason();
        }
    }
}

// The administrator's files on a real file system: one that cannot serve is
// skipped with a line naming it and the reason, and the next one is read.
class AdministratorsFiles : public RealPlaces {
protected:
    std::string Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    SettingsPlaces Places() {
        // site comes before etc, so the site file is tried first and the etc file is the fallback.
        setenv("XDG_CONFIG_DIRS", (root + "/site:" + root + "/etc").c_str(), 1);
        return ChooseSettingsPlaces(AppPaths::ForExecutable(exe), Layout::Installed);
    }
    void TearDown() override {
        // Unset so later tests in the process do not search these folders.
        unsetenv("XDG_CONFIG_DIRS");
        RealPlaces::TearDown();
    }
};

TEST_F(AdministratorsFiles, OnesThatCannotServeAreSkippedWithTheirReason) {
    const std::string site = root + "/site/qorva/qorva.ini";
    const std::string etc = Write(root + "/etc/qorva/qorva.ini", "Qorva=0.3\r\nTop=7\r\n");
    struct Case {
        const char* label;
        std::function<void()> plant;
        std::string reason;
    };
    // Each case plants something at the site path that cannot serve: a folder, another program's
    // file, a device through a link, and a file whose first line is followed by 2 << 20 = 2097152
    // filler bytes, for which only the path is required in the reason.
    const Case cases[] = {
        {"a folder", [&] { std::filesystem::create_directories(site); }, "Is a directory"},
        {"another program's file", [&] { Write(site, "Top=5\r\n"); }, "not a Qorva settings file"},
        {"a device",
         [&] {
             std::filesystem::create_directories(root + "/site/qorva");
             std::filesystem::create_symlink("/dev/null", site);
         },
         "not a regular file"},
        {"a file too large to be ours",
         [&] { Write(site, "Qorva=0.3\r\n" + std::string(2 << 20, '#')); }, site},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Cleared before each case so one planting does not carry into the next.
        std::filesystem::remove_all(root + "/site");
        c.plant();
        const SettingsPlaces p = Places();
        // The choice looks only at presence, so the site path is still the one read; the skipping
        // happens while loading.
        EXPECT_EQ(p.read, site);
        std::vector<std::string> lines;
        GadgetSettings s = GadgetSettings::Defaults();
        // Loaded even though the site file was skipped, and the single line must name both its
        // path and its reason.
        EXPECT_EQ(LoadSettingsFromPlaces(p, s, [&](const std::string& l) { lines.push_back(l); }),
                  LoadResult::Loaded);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(site), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
        EXPECT_EQ(s.top, 7); // the next administrator's file
    }
    // None serves: the built-in defaults.
    std::filesystem::remove(etc);
    // With the etc file replaced by a folder neither file serves: one line for each, and the
    // settings stay the defaults.
    std::filesystem::create_directories(etc);
    GadgetSettings s = GadgetSettings::Defaults();
    std::vector<std::string> lines;
    LoadSettingsFromPlaces(Places(), s, [&](const std::string& l) { lines.push_back(l); });
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(s, GadgetSettings::Defaults());
}

TEST_F(AdministratorsFiles, TheUsersOwnFileKeepsItsRules) {
    Write(root + "/etc/qorva/qorva.ini", "Qorva=0.3\r\nTop=7\r\n");
    const std::string user = Write(root + "/config/qorva/qorva.ini", "Top=5\r\n");
    GadgetSettings s = GadgetSettings::Defaults();
    const SettingsPlaces p = Places();
    // The user's file is chosen even with another program's content; it gives Foreign with no
    // lines, and a folder in its place throws FileRefused instead of being skipped.
    EXPECT_EQ(p.read, user);
    EXPECT_EQ(LoadSettingsFromPlaces(p, s, [](const std::string& l) { ADD_FAILURE() << l; }),
              LoadResult::Foreign);
    std::filesystem::remove(user);
    std::filesystem::create_directories(user);
    EXPECT_THROW(LoadSettingsFromPlaces(Places(), s, [](const std::string&) {}), FileRefused);
}

// Read at start as the writer would write: not through another user's link.
TEST_F(AdministratorsFiles, TheUsersFileThroughAnotherUsersLinkIsRefused) {
    // Giving a link to another user's ownership needs root.
    if (geteuid() != 0)
        GTEST_SKIP() << "giving a link to another user needs root";
    const std::string target = Write(root + "/secret", "Qorva=0.3\r\nTop=9\r\n");
    std::filesystem::create_directories(root + "/config/qorva");
    const std::string user = root + "/config/qorva/qorva.ini";
    std::filesystem::create_symlink(target, user);
    // lchown changes the owner of the link itself, not of its target.
    ASSERT_EQ(lchown(user.c_str(), 65534, 65534), 0);
    GadgetSettings s = GadgetSettings::Defaults();
    try {
        LoadSettingsFromPlaces(Places(), s, [](const std::string&) {});
        ADD_FAILURE() << "read through another user's link";
    } catch (const FileRefused& e) {
        EXPECT_NE(std::string(e.what()).find(user), std::string::npos) << e.what();
    }
    // The refusal comes before any value is taken, so the settings stay the defaults.
    EXPECT_EQ(s, GadgetSettings::Defaults());
}

} // namespace
