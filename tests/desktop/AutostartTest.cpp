/*
 * Tests Autostart, which writes, recognizes and deletes an XDG autostart desktop entry for an
 * executable, from the outside. Each test gets a fresh temporary root with XDG_CONFIG_HOME and
 * HOME pointed inside it, so the entry folder is root/config/autostart and starts out missing. The
 * tests check several things: the exact bytes written, how entries are named (base name, a hashed
 * second name, shortening, an instance suffix), which existing entries count as ours and so may be
 * rewritten or deleted, and the wording of failures. By forking real processes, they also check
 * that Exec starts exactly the executable whether it is split directly or handed to /bin/sh.
 * ReadEntryGroup, UnescapeValue, SplitExec and ShellCommand parse written entries back for those
 * checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "DesktopEntry.h"
#include "base/Status.h"
#include "desktop/Autostart.h"

namespace fs = std::filesystem;

namespace {

// Reads the file as raw bytes. A missing file gives an empty string rather than an error, so the
// comparison that follows fails with a visible diff.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    // The temporary stream truncates any existing file, and it is flushed and closed at the end of
    // this statement, so the bytes are on disk before the next line reads them.
    std::ofstream(path, std::ios::binary) << text;
}

// Sets or clears an environment variable for the life of the object.
class ScopedEnv {
public:
    // The old value is saved before anything is changed so the destructor can put it back. Only
    // the name pointer is kept, so the name must outlive the object. The value need only live
    // through this call, since setenv copies it.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        Set(value);
    }
    // A variable that was unset before is removed again rather than set to an empty string.
    // Objects nested on the same name must end in reverse order to restore correctly.
    ~ScopedEnv() { Set(old_ ? old_->c_str() : nullptr); }

private:
    void Set(const char* value) {
        if (value)
            setenv(name_, value, 1);
        else
            unsetenv(name_);
    }
    const char* name_;
    // An empty optional means the variable was unset, which is different from being set to the
    // empty string.
    std::optional<std::string> old_;
};

struct RunResult {
    // Stays -1 when fork or waitpid fails, or when the child ends by a signal instead of exiting.
    int exitCode = -1;
    std::string output; // stdout and stderr together
};

// Runs argv in folder (when given), the way a launcher would: no shell.
RunResult RunProgram(const std::vector<std::string>& argv, const std::string& folder,
                     const std::string& outputFile) {
    // execvp needs a null-terminated array. The pointers stay valid because argv outlives the
    // whole call.
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // In the child, the output file is opened before the chdir. Stdout and stderr both go to
        // it, so the parent can read everything the program printed.
        const int out = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Exit code 126 marks a failed setup and 127 a failed exec. Tests expect 0, so either
        // shows up as a mismatch.
        if (out < 0 || (!folder.empty() && chdir(folder.c_str()) != 0))
            _exit(126);
        dup2(out, 1);
        dup2(out, 2);
        // execvp searches PATH when the first argument has no slash, which is how
        // desktop-file-validate is found.
        execvp(args[0], args.data());
        // _exit keeps the child from running the parent's atexit handlers or flushing its copied
        // stdio buffers.
        _exit(127);
    }
    RunResult r;
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        r.exitCode = WEXITSTATUS(status);
    // The output is read even when the run failed, so assertions can print it.
    r.output = ReadFile(outputFile);
    return r;
}

// A failure shows its reason.
::testing::AssertionResult Ok(const Status& status) {
    // Returning an AssertionResult makes ASSERT_TRUE(Ok(...)) print the Status reason instead of
    // just false.
    if (status.IsOk())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << status.Reason();
}

int Mode(const std::string& path) {
    struct stat st;
    // The mask keeps the permission, setuid, setgid and sticky bits, so the result compares
    // directly with 0644 or 0700. A failed stat gives -1.
    return stat(path.c_str(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Names are sorted so comparisons do not depend on directory order. directory_iterator throws when
// the folder is missing, so callers use this only where the folder exists.
std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class AutostartEntry : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the XXXXXX in place, which is why it gets the string's own buffer.
        std::string pattern = (fs::temp_directory_path() / "qorva-autostart-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        // canonical resolves any symlink in the temporary path. Paths built from root_ must match
        // what pwd -P prints in EntryStartsExactlyTheExecutable.
        root_ = fs::canonical(pattern).string();
        config_ = root_ + "/config";
        autostart_ = config_ + "/autostart";
        // Only the home folder is made. config and autostart are left missing so tests can see
        // Register create them, and check their mode.
        fs::create_directories(root_ + "/home");
        config_env_.emplace("XDG_CONFIG_HOME", config_.c_str());
        home_env_.emplace("HOME", (root_ + "/home").c_str());
    }
    void TearDown() override {
        // Resetting the optionals runs the ScopedEnv destructors, which restore the caller's
        // environment. The error_code overload keeps a failed removal from throwing during
        // teardown.
        config_env_.reset();
        home_env_.reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    std::string root_;
    std::string config_;
    std::string autostart_;
    std::optional<ScopedEnv> config_env_;
    std::optional<ScopedEnv> home_env_;
};

// The entry for /opt/qorva/qorva, byte for byte.
const std::string PlainEntry = "[Desktop Entry]\n"
                               "Version=1.4\n"
                               "Type=Application\n"
                               "Name=Qorva\n"
                               "Exec=/opt/qorva/qorva\n"
                               "Path=/opt/qorva\n";

TEST_F(AutostartEntry, StartupFolderFollowsXdgConfigHome) {
    struct Case {
        const char* label;
        const char* xdg; // null: unset
        std::string expected;
    };
    const std::string home = root_ + "/home";
    // A trailing slash is dropped rather than doubled: "/cfg/x/" gives "/cfg/x/autostart". Empty
    // and relative values both fall back to HOME/.config. /cfg/x is never created, so neither call
    // needs the folder to exist.
    const Case cases[] = {
        {"absolute", "/cfg/x", "/cfg/x/autostart"},
        {"trailing slash", "/cfg/x/", "/cfg/x/autostart"},
        {"empty falls back to home", "", home + "/.config/autostart"},
        {"relative is ignored", "cfg/x", home + "/.config/autostart"},
        {"unset falls back to home", nullptr, home + "/.config/autostart"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // This shadows the fixture's value for one case only. Its destructor puts the fixture's
        // value back before the next case runs.
        ScopedEnv env("XDG_CONFIG_HOME", c.xdg);
        EXPECT_EQ(Autostart().Folder(), c.expected);
        EXPECT_EQ(Autostart("/opt/qorva/qorva").EntryPath(), c.expected + "/qorva.desktop");
    }
}

TEST_F(AutostartEntry, EntryIsExactlyTheDesktopEntryFormat) {
    Autostart k("/opt/qorva/qorva");
    // Register creates both config and config/autostart, which SetUp left missing.
    ASSERT_TRUE(Ok(k.Register()));
    const std::string entry = autostart_ + "/qorva.desktop";
    EXPECT_EQ(ReadFile(entry), PlainEntry);
    EXPECT_EQ(Mode(entry), 0644);
    // The folder did not exist: it is created private to the user, and the
    // temporary file of the atomic write is gone.
    EXPECT_EQ(Mode(autostart_), 0700);
    // A single name in the folder shows that no temporary file was left behind by the write.
    EXPECT_EQ(Listing(autostart_), std::vector<std::string>{"qorva.desktop"});
}

// Entries byte for byte, worked out by hand from the desktop entry rules: an
// Exec argument holding a reserved character (space, tab, newline, " ' \ >
// < ~ | & ; $ * ? # ( ) `) is quoted whole, with " ` $ \ escaped by a
// backslash inside the quotes; a literal % is written %%; then the string
// escapes apply to the whole value (\ as \\, newline \n, tab \t, carriage
// return \r). A % in the program's own position goes behind /usr/bin/env,
// and behind /bin/sh -c when the path also holds = (env would take it for a
// variable).
TEST_F(AutostartEntry, WeirdPathsGiveTheseExactBytes) {
    struct Case {
        const char* label;
        std::string executable;
        const char* instance;
        const char* entryName;
        std::string exec, path; // the lines as written, without the line end
    };
    // Worked case: in /opt/say "hi"/qorva the space forces quotes, and each " becomes \" inside
    // them. The string escape then doubles that backslash, so the file holds \\". A backslash goes
    // through both steps, so it becomes four. Path gets only the string escapes, so a backslash
    // there becomes two.
    const Case cases[] = {
        {"plain", "/opt/qorva/qorva", "", "qorva.desktop", "Exec=/opt/qorva/qorva",
         "Path=/opt/qorva"},
        {"space", "/opt/with space/qorva", "", "qorva.desktop", R"(Exec="/opt/with space/qorva")",
         "Path=/opt/with space"},
        {"double quotes", R"(/opt/say "hi"/qorva)", "", "qorva.desktop",
         R"(Exec="/opt/say \\"hi\\"/qorva")", R"(Path=/opt/say "hi")"},
        {"single quote", "/opt/it's/qorva", "", "qorva.desktop", R"(Exec="/opt/it's/qorva")",
         "Path=/opt/it's"},
        {"dollar", "/opt/$HOME/qorva", "", "qorva.desktop", R"(Exec="/opt/\\$HOME/qorva")",
         "Path=/opt/$HOME"},
        {"backticks", "/opt/`x`/qorva", "", "qorva.desktop", R"(Exec="/opt/\\`x\\`/qorva")",
         "Path=/opt/`x`"},
        {"backslash", R"(/opt/back\slash/qorva)", "", "qorva.desktop",
         R"(Exec="/opt/back\\\\slash/qorva")", R"(Path=/opt/back\\slash)"},
        {"shell operators", "/opt/a;b&c|d<e>f/qorva", "", "qorva.desktop",
         R"(Exec="/opt/a;b&c|d<e>f/qorva")", "Path=/opt/a;b&c|d<e>f"},
        {"globs, comment, tilde, brackets", "/opt/a*b?c#d~e(f)/qorva", "", "qorva.desktop",
         R"(Exec="/opt/a*b?c#d~e(f)/qorva")", "Path=/opt/a*b?c#d~e(f)"},
        {"not reserved", "/opt/[a]{b}!c=d,e+f/qorva", "", "qorva.desktop",
         "Exec=/opt/[a]{b}!c=d,e+f/qorva", "Path=/opt/[a]{b}!c=d,e+f"},
        {"newline, tab, return", "/opt/a\nb\tc\rd/qorva", "", "qorva.desktop",
         R"(Exec="/opt/a\nb\tc\rd/qorva")", R"(Path=/opt/a\nb\tc\rd)"},
        {"non-ASCII", "/opt/月齢/qorva", "", "qorva.desktop", "Exec=/opt/月齢/qorva",
         "Path=/opt/月齢"},
        {"percent", "/opt/100%/qorva", "", "qorva.desktop", "Exec=/usr/bin/env /opt/100%%/qorva",
         "Path=/opt/100%"},
        {"percent and a space", "/opt/5% off/qorva", "", "qorva.desktop",
         R"(Exec=/usr/bin/env "/opt/5%% off/qorva")", "Path=/opt/5% off"},
        {"percent and equals", "/opt/a=b%c/qorva", "", "qorva.desktop",
         R"(Exec=/bin/sh -c "exec \\"\\$0\\"" /opt/a=b%%c/qorva)", "Path=/opt/a=b%c"},
        {"an instance", "/opt/qorva/qorva", "work", "qorva-work.desktop",
         "Exec=/opt/qorva/qorva --instance work", "Path=/opt/qorva"},
        {"an instance, a space", "/opt/with space/qorva", "work", "qorva-work.desktop",
         R"(Exec="/opt/with space/qorva" --instance work)", "Path=/opt/with space"},
        {"an instance, percent and equals", "/opt/a=b%c/qorva", "work", "qorva-work.desktop",
         R"(Exec=/bin/sh -c "exec \\"\\$0\\" \\"\\$@\\"" /opt/a=b%%c/qorva --instance work)",
         "Path=/opt/a=b%c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // With an empty second argument, Register succeeds even though none of these paths exist
        // on disk. Compare OnlyThisProgramIsRegistered, where a self path is given and a missing
        // path is refused.
        Autostart k(c.executable, {}, c.instance);
        ASSERT_TRUE(Ok(k.Register()));
        EXPECT_EQ(ReadFile(autostart_ + "/" + c.entryName),
                  "[Desktop Entry]\nVersion=1.4\nType=Application\nName=Qorva\n" + c.exec + "\n" +
                      c.path + "\n");
        // Every case uses the same entry name. Without this Unregister, the next case would find
        // another executable's entry there and write under the hashed second name instead.
        EXPECT_TRUE(Ok(k.Unregister()));
    }
}

TEST_F(AutostartEntry, ExecutableInTheRootRunsInTheRoot) {
    Autostart k("/qorva");
    ASSERT_TRUE(Ok(k.Register()));
    const auto keys = ReadEntryGroup(autostart_ + "/qorva.desktop");
    EXPECT_EQ(keys.at("Exec"), "/qorva");
    // The folder of an executable at the root is "/", not an empty Path.
    EXPECT_EQ(keys.at("Path"), "/");
}

TEST_F(AutostartEntry, EntryIsNamedAfterTheExecutable) {
    struct Case {
        const char* executable;
        const char* entry;
    };
    // Only the last extension is dropped: my.moon.bin gives my.moon. A dot in the folder name is
    // ignored, and a space in the file name is kept.
    const Case cases[] = {
        {"/opt/q/qorva", "qorva.desktop"},
        {"/opt/q/qorva.exe", "qorva.desktop"},
        {"/opt/q.d/my.moon.bin", "my.moon.desktop"},
        {"/opt/q/moon gadget.run", "moon gadget.desktop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.executable);
        Autostart k(c.executable);
        ASSERT_TRUE(Ok(k.Register()));
        EXPECT_EQ(Listing(autostart_), std::vector<std::string>{c.entry});
        EXPECT_EQ(k.EntryPath(), autostart_ + "/" + c.entry);
        EXPECT_TRUE(k.IsRegistered());
        EXPECT_TRUE(Ok(k.Unregister()));
        // Unregister removes the entry but leaves the autostart folder in place, since Listing on
        // it still works.
        EXPECT_EQ(Listing(autostart_), std::vector<std::string>{});
    }
}

TEST_F(AutostartEntry, RunningExecutableIsTheDefault) {
    // readlink does not add a terminator. The zeroed buffer and the size less one keep the result
    // terminated.
    char self[PATH_MAX] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    Autostart k;
    ASSERT_TRUE(Ok(k.Register()));
    // The entry name comes from the running test binary's file name, which shows that the running
    // executable is used by default.
    const auto keys = ReadEntryGroup(autostart_ + "/test_desktop.desktop");
    ASSERT_TRUE(keys.count("Exec"));
    const auto exec = UnescapeValue(keys.at("Exec"));
    ASSERT_TRUE(exec);
    // Exec splits to a single argument, the running binary itself, with no options added.
    EXPECT_EQ(SplitExec(*exec), std::vector<std::string>{self});
}

TEST_F(AutostartEntry, RegisteringTwiceRewritesTheEntry) {
    Autostart k("/opt/qorva/qorva");
    ASSERT_TRUE(Ok(k.Register()));
    // Our entry, edited by hand: still ours, rewritten.
    WriteFile(autostart_ + "/qorva.desktop", PlainEntry + "Hidden=true\n");
    EXPECT_TRUE(k.IsRegistered());
    ASSERT_TRUE(Ok(k.Register()));
    EXPECT_EQ(ReadFile(autostart_ + "/qorva.desktop"), PlainEntry);
    EXPECT_EQ(Listing(autostart_), std::vector<std::string>{"qorva.desktop"});
}

TEST_F(AutostartEntry, UnregisterDeletesOnlyAnExistingEntry) {
    Autostart k("/opt/qorva/qorva");
    // Unregister reports failure whenever there is nothing to delete: with no folder, with the
    // folder but no entry, and after the entry has already been deleted.
    EXPECT_FALSE(k.Unregister().IsOk()); // no folder at all
    fs::create_directories(autostart_);
    EXPECT_FALSE(k.Unregister().IsOk()); // folder without the entry
    ASSERT_TRUE(Ok(k.Register()));
    EXPECT_TRUE(Ok(k.Unregister()));
    EXPECT_FALSE(fs::exists(autostart_ + "/qorva.desktop"));
    EXPECT_FALSE(k.IsRegistered());
    EXPECT_FALSE(k.Unregister().IsOk());
}

// An entry is ours only when its Exec starts this executable; another
// program's entry is never replaced or deleted, and ours takes the second name
// (the base name and FNV-1a of the path: f40b0eb7 for /opt/qorva/qorva).
TEST_F(AutostartEntry, AnotherProgramsEntryIsNeverReplacedOrDeleted) {
    const std::string first = autostart_ + "/qorva.desktop";
    // The second name is the base name plus the hash given in the comment above. It is used only
    // when the first name holds another program's entry.
    const std::string second = autostart_ + "/qorva-f40b0eb7.desktop";
    struct Case {
        const char* label;
        std::string text;
        bool ours;
    };
    const std::string head = "[Desktop Entry]\nType=Application\nName=X\n";
    // Our entry padded with a comment to a size in bytes: entries over 64 KiB
    // are not read, so such an entry is another program's.
    const auto padded = [](std::string text, std::size_t size) {
        // The pad is one '#', size - text.size() - 2 x's and a newline, so the total is exactly
        // size. PlainEntry is 94 bytes, so the 65536 case adds 65440 x's.
        text += "#" + std::string(size - text.size() - 2, 'x') + "\n";
        return text;
    };
    // The limit is inclusive: exactly 65536 bytes is still read as ours, and one byte more is not.
    // /usr/bin/env in front still counts as ours, but sh -c does not. An Exec key outside the
    // [Desktop Entry] group is not looked at.
    const Case cases[] = {
        {"ours in 64 KiB", padded(PlainEntry, 65536), true},
        {"ours in 64 KiB and a byte", padded(PlainEntry, 65537), false},
        {"ours", PlainEntry, true},
        {"ours with arguments", head + "Exec=/opt/qorva/qorva --quiet\n", true},
        {"ours quoted", head + "Exec=\"/opt/qorva/qorva\"\n", true},
        {"ours through env", head + "Exec=/usr/bin/env /opt/qorva/qorva\n", true},
        {"another program", head + "Exec=/usr/bin/true\n", false},
        {"a longer name", head + "Exec=/opt/qorva/qorva2\n", false},
        {"through a shell", head + "Exec=sh -c /opt/qorva/qorva\n", false},
        {"Exec in another group", "[Other]\nExec=/opt/qorva/qorva\n" + head, false},
        {"no Exec", head, false},
        {"not an entry at all", "not an entry at all", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts from an empty folder holding only the file under test.
        fs::remove_all(autostart_);
        fs::create_directories(autostart_);
        WriteFile(first, c.text);
        Autostart k("/opt/qorva/qorva");
        EXPECT_EQ(k.IsRegistered(), c.ours);
        // Register succeeds in both branches: for an entry of ours it overwrites the first name,
        // otherwise it writes the second name and leaves the first untouched.
        ASSERT_TRUE(Ok(k.Register()));
        EXPECT_TRUE(k.IsRegistered());
        if (c.ours) {
            EXPECT_EQ(ReadFile(first), PlainEntry);
            EXPECT_EQ(Listing(autostart_), std::vector<std::string>{"qorva.desktop"});
        } else {
            EXPECT_EQ(ReadFile(first), c.text);
            EXPECT_EQ(ReadFile(second), PlainEntry);
        }
        EXPECT_TRUE(Ok(k.Unregister()));
        EXPECT_FALSE(k.IsRegistered());
        // After Unregister, only the foreign file remains, byte for byte as written.
        EXPECT_EQ(Listing(autostart_),
                  c.ours ? std::vector<std::string>{} : std::vector<std::string>{"qorva.desktop"});
        if (!c.ours) {
            EXPECT_EQ(ReadFile(first), c.text);
            // The only file left belongs to another program, so this second call fails and does
            // not touch it.
            EXPECT_FALSE(k.Unregister().IsOk()); // nothing of ours is left to delete
            EXPECT_EQ(ReadFile(first), c.text);
        }
    }
}

// An executable name of 250 bytes: "<name>.desktop" would pass the 255
// bytes a file name may have. The entry keeps the name's first 229 bytes
// (255 less the extension and room for two hashes of 9), then its hash, and
// is a working entry; so is the second name.
TEST_F(AutostartEntry, ANameTooLongForAFileIsShortened) {
    // Worked numbers from the comment above: 255 - 8 for ".desktop" - 2 × 9 for two hashes = 229.
    // The first name is therefore 229 + 9 + 8 = 246 bytes, and the second name at most 255.
    const std::string exe = "/opt/q/" + std::string(250, 'm');
    Autostart k(exe);
    ASSERT_TRUE(Ok(k.Register()));
    const auto names = Listing(autostart_);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].size(), 229u + 9 + 8) << names[0];
    EXPECT_EQ(names[0].substr(0, 229), std::string(229, 'm'));
    // The path holds only letters and slashes, so Exec is the bare path with no quoting.
    EXPECT_EQ(ReadEntryGroup(autostart_ + "/" + names[0]).at("Exec"), exe);
    EXPECT_TRUE(k.IsRegistered());
    // Another program holds the first name: the second fits too.
    WriteFile(autostart_ + "/" + names[0], "[Desktop Entry]\nExec=/usr/bin/true\n");
    ASSERT_TRUE(Ok(k.Register()));
    EXPECT_EQ(Listing(autostart_).size(), 2u);
    EXPECT_TRUE(k.IsRegistered());
    EXPECT_TRUE(Ok(k.Unregister()));
}

// Two copies in different folders each keep an entry of their own.
TEST_F(AutostartEntry, TwoCopiesDoNotTouchEachOthersEntry) {
    Autostart a("/a/qorva");
    Autostart b("/b/qorva");
    ASSERT_TRUE(Ok(a.Register()));
    EXPECT_FALSE(b.IsRegistered());
    EXPECT_FALSE(b.Unregister().IsOk());
    ASSERT_TRUE(Ok(b.Register()));
    EXPECT_EQ(Listing(autostart_),
              (std::vector<std::string>{"qorva-5dd46000.desktop", "qorva.desktop"}));
    EXPECT_EQ(ReadEntryGroup(autostart_ + "/qorva.desktop").at("Exec"), "/a/qorva");
    EXPECT_EQ(ReadEntryGroup(autostart_ + "/qorva-5dd46000.desktop").at("Exec"), "/b/qorva");
    EXPECT_TRUE(Ok(b.Unregister()));
    EXPECT_TRUE(a.IsRegistered());
    EXPECT_EQ(Listing(autostart_), std::vector<std::string>{"qorva.desktop"});
    // Both names taken by other programs: refused, naming them.
    WriteFile(autostart_ + "/qorva-f40b0eb7.desktop", "[Desktop Entry]\nExec=/usr/bin/true\n");
    const Status s = Autostart("/opt/qorva/qorva").Register();
    EXPECT_FALSE(s.IsOk());
    EXPECT_NE(s.Reason().find(autostart_ + "/qorva-f40b0eb7.desktop"), std::string::npos)
        << s.Reason();
    // The refused Register leaves the existing entry exactly as it was.
    EXPECT_EQ(ReadEntryGroup(autostart_ + "/qorva.desktop").at("Exec"), "/a/qorva");
}

// The executable is compared as a file: an entry naming a link to it is ours.
TEST_F(AutostartEntry, AnEntryNamingALinkToTheExecutableIsOurs) {
    const std::string exe = root_ + "/lib/qorva";
    fs::create_directories(root_ + "/lib");
    fs::create_directories(autostart_);
    // An empty regular file is enough here, because nothing is run. Only the file's identity
    // matters.
    WriteFile(exe, "");
    fs::create_symlink(exe, root_ + "/link");
    WriteFile(autostart_ + "/qorva.desktop", "[Desktop Entry]\nExec=" + root_ + "/link\n");
    Autostart k(exe);
    EXPECT_TRUE(k.IsRegistered());
    EXPECT_TRUE(Ok(k.Unregister()));
    EXPECT_EQ(Listing(autostart_), std::vector<std::string>{});
}

// Only a path that is this very program is registered: after the binary was
// replaced or deleted while running, its old path starts something else.
TEST_F(AutostartEntry, OnlyThisProgramIsRegistered) {
    const std::string folder = root_ + "/bin";
    fs::create_directories(folder);
    const std::string exe = folder + "/qorva";
    WriteFile(exe, "#!/bin/sh\n");
    // The running program's file, kept under a second name as /proc/self/exe
    // keeps it after a replacement.
    const std::string running = root_ + "/running";
    // A hard link is the same file under a second name. Later, renaming a new file over exe leaves
    // running pointing at the old one.
    fs::create_hard_link(exe, running);
    WriteFile(root_ + "/other", "#!/bin/sh\n");
    fs::create_symlink(exe, root_ + "/link");
    struct Case {
        const char* label;
        std::string executable;
        std::string self;
        const char* reason; // null: registered
    };
    // The other file has the same bytes as exe and is still refused, so the check is by file, not
    // by content. The reason must name the executable path and the cause.
    const Case cases[] = {
        {"the same file", exe, running, nullptr},
        {"a link to it", root_ + "/link", running, nullptr},
        {"another file", exe, root_ + "/other", "no longer this program"},
        {"a path that is gone", folder + "/gone", running, "not there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const Status s = Autostart(c.executable, c.self).Register();
        if (!c.reason) {
            EXPECT_TRUE(Ok(s));
            EXPECT_TRUE(Ok(Autostart(c.executable, c.self).Unregister()));
        } else {
            EXPECT_FALSE(s.IsOk());
            EXPECT_NE(s.Reason().find(c.executable), std::string::npos) << s.Reason();
            EXPECT_NE(s.Reason().find(c.reason), std::string::npos) << s.Reason();
        }
    }
    // Replaced while running: the path now holds a new file.
    WriteFile(folder + "/new", "#!/bin/sh\n");
    fs::rename(folder + "/new", exe);
    // After the rename, exe and running are different files, and the reason says so.
    const Status replaced = Autostart(exe, running).Register();
    EXPECT_FALSE(replaced.IsOk());
    EXPECT_NE(replaced.Reason().find("replaced while running"), std::string::npos)
        << replaced.Reason();
    // A refused Register writes nothing.
    EXPECT_FALSE(fs::exists(autostart_ + "/qorva.desktop"));
}

TEST_F(AutostartEntry, RenamedExecutableHasItsOwnEntry) {
    Autostart before("/opt/qorva/qorva");
    ASSERT_TRUE(Ok(before.Register()));
    Autostart after("/opt/qorva/moon");
    EXPECT_FALSE(after.IsRegistered());
    ASSERT_TRUE(Ok(after.Register()));
    EXPECT_EQ(Listing(autostart_), (std::vector<std::string>{"moon.desktop", "qorva.desktop"}));
    EXPECT_TRUE(Ok(after.Unregister()));
    EXPECT_TRUE(before.IsRegistered());
}

TEST_F(AutostartEntry, FailuresAreReported) {
    // The configuration folder cannot be created below a plain file.
    WriteFile(root_ + "/file", "");
    {
        // The fixture's folder is shadowed here only. From the closing brace on, autostart_ is in
        // use again.
        ScopedEnv env("XDG_CONFIG_HOME", (root_ + "/file/config").c_str());
        Autostart k("/opt/qorva/qorva");
        EXPECT_FALSE(k.Register().IsOk());
        EXPECT_FALSE(k.IsRegistered());
    }
    // A folder in the entry's place can be neither replaced nor deleted.
    fs::create_directories(autostart_ + "/qorva.desktop/inside");
    Autostart k("/opt/qorva/qorva");
    EXPECT_FALSE(k.Register().IsOk());
    EXPECT_FALSE(k.Unregister().IsOk());
    EXPECT_EQ(Listing(autostart_), std::vector<std::string>{"qorva.desktop"}); // no temporary left
    fs::remove_all(autostart_ + "/qorva.desktop");

    // Paths no entry can start: a control character, bytes that are not
    // UTF-8, a relative path.
    EXPECT_FALSE(Autostart("/opt/q\x01/qorva").Register().IsOk());
    EXPECT_FALSE(Autostart("/opt/q\xff/qorva").Register().IsOk());
    EXPECT_FALSE(Autostart("opt/qorva").Register().IsOk());
    EXPECT_EQ(Listing(autostart_), std::vector<std::string>{});
}

// Each failure says what it could not do to which file, and why.
TEST_F(AutostartEntry, FailuresNameTheFileAndTheReason) {
    const std::string entry = autostart_ + "/qorva.desktop";
    // EXPECT is used rather than ASSERT, so every missing part is reported, not just the first.
    auto reasonContains = [](const Status& status, const std::vector<std::string>& parts) {
        EXPECT_FALSE(status.IsOk());
        for (const auto& part : parts)
            EXPECT_NE(status.Reason().find(part), std::string::npos)
                << "\"" << part << "\" not in \"" << status.Reason() << "\"";
    };
    Autostart k("/opt/qorva/qorva");
    {
        SCOPED_TRACE("nothing to delete");
        // The reason holds the standard strerror text of the error, so the match follows the
        // platform's wording.
        reasonContains(k.Unregister(), {"Cannot delete file " + entry, std::strerror(ENOENT)});
    }
    {
        SCOPED_TRACE("a file where a folder must be made");
        WriteFile(root_ + "/file", "");
        ScopedEnv env("XDG_CONFIG_HOME", (root_ + "/file/config").c_str());
        // The reason names root/file, the first component that exists as a plain file, with
        // EEXIST. It does not name the full configuration path.
        reasonContains(k.Register(),
                       {"Cannot create folder " + root_ + "/file", std::strerror(EEXIST)});
    }
    fs::create_directories(entry + "/inside");
    {
        SCOPED_TRACE("a folder in the entry's place");
        // Register reports the entry path followed by a colon and EISDIR.
        reasonContains(k.Register(), {entry + ":", std::strerror(EISDIR)});
        // Not an entry of ours, so it is not deleted.
        reasonContains(k.Unregister(),
                       {"Cannot delete file " + entry, "does not start this program"});
    }
    {
        SCOPED_TRACE("paths no entry can start");
        reasonContains(Autostart("/opt/q\x01/qorva").Register(),
                       {"/opt/q\x01/qorva", "control character"});
        reasonContains(Autostart("/opt/q\xff/qorva").Register(), {"/opt/q\xff/qorva", "not UTF-8"});
        reasonContains(Autostart("opt/qorva").Register(), {"opt/qorva", "not absolute"});
    }
}

// Which wrapper the expected Exec puts in front of the executable. See ExpectedArgv.
enum class Launch { Direct, Env, Shell };

struct WeirdPath {
    const char* label;
    std::string folder; // one folder name below the test's root
    std::string file;
    const char* entry;
    Launch launch;
};

// Only paths with a percent sign need a wrapper, and only percent together with '=' needs the
// shell. '=' alone stays Direct. The last case shows the entry name dropping just ".run" and
// keeping the quote and spaces.
const WeirdPath WeirdPaths[] = {
    {"plain", "plain", "qorva", "qorva.desktop", Launch::Direct},
    {"space", "with space", "qorva", "qorva.desktop", Launch::Direct},
    {"double quote", "say \"hi\"", "qorva", "qorva.desktop", Launch::Direct},
    {"single quote", "it's", "qorva", "qorva.desktop", Launch::Direct},
    {"variable", "$HOME", "qorva", "qorva.desktop", Launch::Direct},
    {"command substitution", "$(touch pwned)", "qorva", "qorva.desktop", Launch::Direct},
    {"backticks", "`touch pwned`", "qorva", "qorva.desktop", Launch::Direct},
    {"backslashes", "back\\slash\\\\", "qorva", "qorva.desktop", Launch::Direct},
    {"escaped substitution", "\\$(touch pwned)", "qorva", "qorva.desktop", Launch::Direct},
    {"trailing backslash", "end\\", "qorva", "qorva.desktop", Launch::Direct},
    {"shell operators", "a;b&c|d<e>f*g?h#i~j(k)[l]{m}!n", "qorva", "qorva.desktop", Launch::Direct},
    {"line breaks and tab", "new\nline\ttab\rreturn", "qorva", "qorva.desktop", Launch::Direct},
    {"equals", "a=b", "qorva", "qorva.desktop", Launch::Direct},
    {"non-ASCII", "月齢", "qorva", "qorva.desktop", Launch::Direct},
    {"percent", "100%", "qorva", "qorva.desktop", Launch::Env},
    {"field code look-alikes", "%f %%u %", "qorva", "qorva.desktop", Launch::Env},
    {"percent and equals", "a=b%c", "qorva", "qorva.desktop", Launch::Shell},
    {"odd file name", "plain", "it's my moon.run", "it's my moon.desktop", Launch::Direct},
};

std::vector<std::string> ExpectedArgv(Launch launch, const std::string& exe) {
    switch (launch) {
    case Launch::Direct:
        return {exe};
    case Launch::Env:
        return {"/usr/bin/env", exe};
    case Launch::Shell:
        // sh -c sets $0 to the next argument, so the script runs exe as a single word that the
        // shell never parses.
        return {"/bin/sh", "-c", "exec \"$0\"", exe};
    }
    // Reached only with a value outside the enum.
    return {};
}

// Looks under root for any file named name. The tests use it to detect whether a command
// substitution in a path was ever run.
bool AnythingNamed(const std::string& root, const std::string& name) {
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.path().filename() == name)
            return true;
    return false;
}

// The entry starts exactly the executable, whether a launcher splits Exec
// into arguments itself or hands it to a shell, and nothing else runs.
TEST_F(AutostartEntry, EntryStartsExactlyTheExecutable) {
    const std::string marker = root_ + "/marker";
    fs::create_directories(marker);
    // The script writes into the marker folder named by this variable, so its output does not
    // depend on the folder it runs in.
    ScopedEnv markerEnv("QORVA_MARKER", marker.c_str());
    // The script records its argument count, its own path and its folder.
    const std::string script = "#!/bin/sh\n"
                               "printf '%s' \"$#\" > \"$QORVA_MARKER/argc\"\n"
                               "printf '%s' \"$0\" > \"$QORVA_MARKER/arg0\"\n"
                               "pwd -P > \"$QORVA_MARKER/pwd\"\n";
    for (const auto& c : WeirdPaths) {
        SCOPED_TRACE(c.label);
        const std::string folder = root_ + "/exe/" + c.folder;
        const std::string exe = folder + "/" + c.file;
        fs::create_directories(folder);
        WriteFile(exe, script);
        // Setting owner_all replaces every permission bit, which leaves 0700 and makes the script
        // executable.
        fs::permissions(exe, fs::perms::owner_all);

        Autostart k(exe);
        ASSERT_TRUE(Ok(k.Register()));
        const std::string entry = autostart_ + "/" + c.entry;
        ASSERT_TRUE(fs::exists(entry));

        // The validator must accept the entry silently, with exit code 0 and no output at all.
        const RunResult check =
            RunProgram({"desktop-file-validate", entry}, "", root_ + "/validate.txt");
        EXPECT_EQ(check.exitCode, 0);
        EXPECT_EQ(check.output, "");

        const auto keys = ReadEntryGroup(entry);
        EXPECT_EQ(keys.at("Type"), "Application");
        EXPECT_EQ(keys.at("Name"), "Qorva");
        EXPECT_EQ(UnescapeValue(keys.at("Path")), folder);
        const auto exec = UnescapeValue(keys.at("Exec"));
        ASSERT_TRUE(exec);
        const auto argv = SplitExec(*exec);
        ASSERT_TRUE(argv);
        // The expected arguments show that unescaping and splitting give back exactly the
        // executable, with the wrapper its Launch calls for.
        EXPECT_EQ(*argv, ExpectedArgv(c.launch, exe));

        // This is the same Exec as a single shell line. Both launch styles are run, and the shell
        // one is where quoting errors would show.
        const auto shellLine = ShellCommand(*exec);
        ASSERT_TRUE(shellLine);
        const std::vector<std::vector<std::string>> launches = {*argv,
                                                                {"/bin/sh", "-c", *shellLine}};
        for (const auto& launch : launches) {
            fs::remove_all(marker);
            fs::create_directories(marker);
            // Each launch runs in the entry's Path folder, the way a launcher would. pwd -P then
            // has to print the canonical folder.
            const RunResult run =
                RunProgram(launch, *UnescapeValue(keys.at("Path")), root_ + "/run.txt");
            EXPECT_EQ(run.exitCode, 0) << run.output;
            // argc is 0 and $0 is exe for all three launch kinds, including Shell, because exec
            // "$0" passes no arguments.
            EXPECT_EQ(ReadFile(marker + "/argc"), "0");
            EXPECT_EQ(ReadFile(marker + "/arg0"), exe);
            EXPECT_EQ(ReadFile(marker + "/pwd"), folder + "\n");
        }
        // If any launch had run a substitution such as $(touch pwned), a file with that name would
        // appear under the root.
        EXPECT_FALSE(AnythingNamed(root_, "pwned"));
        EXPECT_TRUE(Ok(k.Unregister()));
    }
    // A relative name, so this checks the test process's own working folder as well.
    EXPECT_FALSE(fs::exists("pwned"));
}

// A named instance: an entry of its own whose Exec adds "--instance NAME",
// started exactly so by either kind of launcher, beside the default one.
TEST_F(AutostartEntry, AnInstanceStartsWithItsName) {
    const std::string marker = root_ + "/marker";
    ScopedEnv markerEnv("QORVA_MARKER", marker.c_str());
    const std::string script = "#!/bin/sh\n"
                               "printf '%s|' \"$0\" \"$@\" > \"$QORVA_MARKER/args\"\n";
    // These are plain, space, percent and percent with equals: the two Direct cases, Env and
    // Shell.
    const WeirdPath paths[] = {WeirdPaths[0], WeirdPaths[1], WeirdPaths[14], WeirdPaths[16]};
    for (const WeirdPath& c : paths) {
        SCOPED_TRACE(c.label);
        const std::string folder = root_ + "/exe/" + c.folder;
        const std::string exe = folder + "/" + c.file;
        fs::create_directories(folder);
        WriteFile(exe, script);
        fs::permissions(exe, fs::perms::owner_all);

        // All three share one executable. The instance name is appended to the base name with a
        // hyphen, and the empty instance keeps the plain name.
        Autostart defaultOne(exe), work(exe, {}, "work"), home(exe, {}, "Home_2");
        ASSERT_TRUE(Ok(defaultOne.Register()));
        EXPECT_FALSE(work.IsRegistered());
        ASSERT_TRUE(Ok(work.Register()));
        ASSERT_TRUE(Ok(home.Register()));
        // In byte order 'H' sorts before 'w', and '-' sorts before '.', which gives this listing.
        EXPECT_EQ(Listing(autostart_),
                  (std::vector<std::string>{"qorva-Home_2.desktop", "qorva-work.desktop",
                                            "qorva.desktop"}));
        const std::string entry = autostart_ + "/qorva-work.desktop";
        EXPECT_EQ(work.EntryPath(), entry);
        const RunResult check =
            RunProgram({"desktop-file-validate", entry}, "", root_ + "/validate.txt");
        EXPECT_EQ(check.exitCode, 0);
        EXPECT_EQ(check.output, "");

        const auto exec = UnescapeValue(ReadEntryGroup(entry).at("Exec"));
        ASSERT_TRUE(exec);
        const auto argv = SplitExec(*exec);
        ASSERT_TRUE(argv);
        const auto shellLine = ShellCommand(*exec);
        ASSERT_TRUE(shellLine);
        for (const auto& launch :
             std::vector<std::vector<std::string>>{*argv, {"/bin/sh", "-c", *shellLine}}) {
            fs::remove_all(marker);
            fs::create_directories(marker);
            const RunResult run = RunProgram(launch, folder, root_ + "/run.txt");
            EXPECT_EQ(run.exitCode, 0) << run.output;
            // Either launch must give exe, then --instance and work as two separate arguments.
            EXPECT_EQ(ReadFile(marker + "/args"), exe + "|--instance|work|");
        }
        // Each removes its own entry only.
        ASSERT_TRUE(Ok(work.Unregister()));
        EXPECT_TRUE(defaultOne.IsRegistered());
        EXPECT_TRUE(home.IsRegistered());
        EXPECT_FALSE(work.IsRegistered());
        ASSERT_TRUE(Ok(defaultOne.Unregister()));
        EXPECT_TRUE(home.IsRegistered());
        ASSERT_TRUE(Ok(home.Unregister()));
        EXPECT_EQ(Listing(autostart_), std::vector<std::string>{});
    }
}

// The default instance's entry, byte for byte as before.
TEST_F(AutostartEntry, TheDefaultInstanceKeepsItsEntry) {
    // An empty instance name gives exactly the same entry as no instance at all.
    ASSERT_TRUE(Ok(Autostart("/opt/qorva/qorva", {}, "").Register()));
    EXPECT_EQ(ReadFile(autostart_ + "/qorva.desktop"), PlainEntry);
    // An entry another instance wrote under the default's name is not ours.
    WriteFile(autostart_ + "/qorva.desktop",
              "[Desktop Entry]\nType=Application\nName=Qorva\nExec=/opt/qorva/qorva --instance "
              "work\n");
    // An --instance argument marks the entry as another instance's, unlike the --quiet case
    // earlier, which still counted as ours.
    EXPECT_FALSE(Autostart("/opt/qorva/qorva").IsRegistered());
    const std::string second = Autostart("/opt/qorva/qorva").EntryPath();
    // Only the length and the prefix of the hashed name are checked here. The hash value itself is
    // not pinned.
    EXPECT_EQ(second.size(), (autostart_ + "/qorva-12345678.desktop").size()) << second;
    EXPECT_EQ(second.rfind(autostart_ + "/qorva-", 0), 0u) << second;
}

} // namespace
