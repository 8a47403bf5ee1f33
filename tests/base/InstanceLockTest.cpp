#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "Unprivileged.h"
#include "base/InstanceLock.h"
#include "base/Paths.h"
#include "base/UserFolders.h"

namespace fs = std::filesystem;

namespace {

std::string CommandOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(in, name);
    return in ? name + "\n" : std::string();
}

class InstanceLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/qorva-lock-XXXXXX";
        root = mkdtemp(pattern);
        runtime = root + "/runtime";
        fs::create_directory(runtime);
        chmod(runtime.c_str(), 0700);
        lockPath = InstanceLock::LockPathFor(root + "/config/qorva.ini", runtime);
    }
    void TearDown() override { fs::remove_all(root); }

    std::string root, runtime, lockPath;
};

TEST_F(InstanceLockTest, OneHolderAtATime) {
    {
        InstanceLock first(lockPath);
        ASSERT_EQ(first.GetState(), InstanceLock::State::Held) << first.Reason();
        InstanceLock second(lockPath);
        EXPECT_EQ(second.GetState(), InstanceLock::State::Busy);
        // Another settings file has a lock of its own.
        InstanceLock other(InstanceLock::LockPathFor(root + "/config/work.ini", runtime));
        EXPECT_EQ(other.GetState(), InstanceLock::State::Held) << other.Reason();
    }
    InstanceLock again(lockPath);
    EXPECT_EQ(again.GetState(), InstanceLock::State::Held);
    struct stat st {};
    ASSERT_EQ(stat((runtime + "/qorva").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
}

TEST_F(InstanceLockTest, AKilledHoldersLockIsFree) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        InstanceLock held(lockPath);
        const char c = held.GetState() == InstanceLock::State::Held ? 'y' : 'n';
        (void)!write(ready[1], &c, 1);
        pause();
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    EXPECT_EQ(c, 'y');
    EXPECT_EQ(InstanceLock(lockPath).GetState(), InstanceLock::State::Busy);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    EXPECT_EQ(InstanceLock(lockPath).GetState(), InstanceLock::State::Held);
    close(ready[0]);
    close(ready[1]);
}

// A program the gadget starts (a browser for the help page) must not keep
// the lock after the gadget ends.
TEST_F(InstanceLockTest, AStartedProgramDoesNotInheritTheLock) {
    pid_t child = -1;
    {
        InstanceLock held(lockPath);
        ASSERT_EQ(held.GetState(), InstanceLock::State::Held);
        child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
            _exit(127);
        }
        // Until the exec, the child holds a copy of every descriptor.
        for (int i = 0; i < 1000 && CommandOf(child) != "sleep\n"; ++i)
            usleep(10'000);
        ASSERT_EQ(CommandOf(child), "sleep\n");
    }
    EXPECT_EQ(InstanceLock(lockPath).GetState(), InstanceLock::State::Held);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

TEST_F(InstanceLockTest, TwoSpellingsOfOneFileShareALock) {
    fs::create_directories(root + "/config");
    fs::create_directory_symlink(root + "/config", root + "/linked");
    const std::string a = InstanceLock::LockPathFor(root + "/config/qorva.ini", runtime);
    EXPECT_EQ(InstanceLock::LockPathFor(root + "/linked/qorva.ini", runtime), a);
    EXPECT_EQ(InstanceLock::LockPathFor(root + "//config/./qorva.ini", runtime), a);
    // Not yet there: the folder that is there is resolved.
    EXPECT_EQ(InstanceLock::LockPathFor(root + "/linked/new/qorva.ini", runtime),
              InstanceLock::LockPathFor(root + "/config/new/qorva.ini", runtime));
    EXPECT_NE(InstanceLock::LockPathFor(root + "/config/other.ini", runtime), a);
    EXPECT_EQ(a.rfind(runtime + "/qorva/qorva-", 0), 0u) << a;
}

TEST_F(InstanceLockTest, TheHolderPublishesWhereItIs) {
    InstanceLock held(lockPath);
    EXPECT_EQ(InstanceLock::ReadPublished(lockPath), "");
    ASSERT_TRUE(held.Publish("123 4567 :5"));
    EXPECT_EQ(InstanceLock::ReadPublished(lockPath), "123 4567 :5");
    ASSERT_TRUE(held.Publish("9 8 :1"));
    EXPECT_EQ(InstanceLock::ReadPublished(lockPath), "9 8 :1");
    InstanceLock busy(lockPath);
    EXPECT_FALSE(busy.Publish("1 2 :3"));
    EXPECT_EQ(InstanceLock::ReadPublished(lockPath), "9 8 :1");
}

TEST_F(InstanceLockTest, AFolderOthersMayWriteIsNotUsed) {
    chmod(runtime.c_str(), 0777);
    InstanceLock lock(lockPath);
    EXPECT_EQ(lock.GetState(), InstanceLock::State::Unavailable);
    EXPECT_NE(lock.Reason().find(runtime), std::string::npos) << lock.Reason();
    // Refused before anything is made there.
    EXPECT_FALSE(fs::exists(runtime + "/qorva"));
    // A link planted where the lock file goes is not followed.
    chmod(runtime.c_str(), 0700);
    fs::create_directory(runtime + "/qorva");
    fs::create_symlink(root + "/elsewhere", lockPath);
    EXPECT_EQ(InstanceLock(lockPath).GetState(), InstanceLock::State::Unavailable);
    EXPECT_FALSE(fs::exists(root + "/elsewhere"));
}

// Group members are other users too: a folder they may write is refused,
// whether it is the lock's own folder or the one above it.
TEST_F(InstanceLockTest, AFolderTheGroupMayWriteIsNotUsed) {
    const std::string folder = runtime + "/qorva";
    fs::create_directory(folder);
    chmod(folder.c_str(), 0770);
    InstanceLock inGroupFolder(lockPath);
    EXPECT_EQ(inGroupFolder.GetState(), InstanceLock::State::Unavailable);
    EXPECT_NE(inGroupFolder.Reason().find(folder), std::string::npos) << inGroupFolder.Reason();
    EXPECT_FALSE(fs::exists(lockPath));

    chmod(folder.c_str(), 0700);
    chmod(runtime.c_str(), 0720);
    InstanceLock belowGroupFolder(lockPath);
    EXPECT_EQ(belowGroupFolder.GetState(), InstanceLock::State::Unavailable);
    EXPECT_FALSE(fs::exists(lockPath));

    chmod(runtime.c_str(), 0700);
    EXPECT_EQ(InstanceLock(lockPath).GetState(), InstanceLock::State::Held);
}

// The variables the lock's folders come from, set for one test and put back.
class LockEnvironment {
public:
    LockEnvironment() {
        for (const char* name : kNames)
            if (const char* v = std::getenv(name))
                saved_.emplace_back(name, v);
        for (const char* name : kNames)
            unsetenv(name);
    }
    ~LockEnvironment() {
        for (const char* name : kNames)
            unsetenv(name);
        for (const auto& [name, value] : saved_)
            setenv(name.c_str(), value.c_str(), 1);
    }
    LockEnvironment(const LockEnvironment&) = delete;
    LockEnvironment& operator=(const LockEnvironment&) = delete;

private:
    static constexpr const char* kNames[] = {"XDG_RUNTIME_DIR", "XDG_STATE_HOME", "HOME"};
    std::vector<std::pair<std::string, std::string>> saved_;
};

// Every file and folder under root (root included) and its owner.
std::vector<std::pair<std::string, uid_t>> Owners(const std::string& root) {
    std::vector<std::pair<std::string, uid_t>> owners;
    struct stat st {};
    if (lstat(root.c_str(), &st) == 0)
        owners.emplace_back(root, st.st_uid);
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
         it.increment(ec))
        if (lstat(it->path().c_str(), &st) == 0)
            owners.emplace_back(it->path().string(), st.st_uid);
    return owners;
}

// Runs a shell command as nobody; true when it succeeded.
bool AsNobody(const std::string& command) {
    const std::string line =
        "setpriv --reuid=nobody --regid=nogroup --clear-groups -- sh -c '" + command + "'";
    return std::system(line.c_str()) == 0;
}

std::string TempFolder(const char* prefix) {
    std::string pattern = std::string("/tmp/") + prefix + "-XXXXXX";
    return mkdtemp(pattern.data());
}

// Without XDG_RUNTIME_DIR (as under sudo) the lock lives in the user's own
// state folder: what another user puts at /tmp/qorva-<uid> (a folder, a
// link to a folder of the victim's, a file) is neither entered nor made
// into, nor does it take the lock away. For root the planter is nobody;
// for nobody (when the tests run as root) root plants first.
const char* const kPlants[] = {"folder", "link", "file"};

void PlantAt(const std::string& where, const std::string& kind, const std::string& target) {
    if (kind == "folder")
        ASSERT_TRUE(AsNobody("mkdir -m 0777 " + where));
    else if (kind == "link")
        ASSERT_TRUE(AsNobody("ln -s " + target + " " + where));
    else
        ASSERT_TRUE(AsNobody("touch " + where));
}

void ExpectALockOfTheUsersOwn(const std::string& home, const std::string& secret) {
    const std::string settings = home + "/.config/qorva/qorva.ini";
    InstanceLock first(settings, LockBases());
    ASSERT_EQ(first.GetState(), InstanceLock::State::Held) << first.Reason();
    EXPECT_EQ(first.Path().rfind(home + "/.local/state/qorva/", 0), 0u) << first.Path();
    // Still one writer per file.
    EXPECT_EQ(InstanceLock(settings, LockBases()).GetState(), InstanceLock::State::Busy);
    EXPECT_TRUE(fs::is_empty(secret)) << "made through the link";
}

TEST(InstanceLockUsers, AnotherUsersPlantInTmpNeitherServesNorBlocks) {
    const std::string planted = "/tmp/qorva-" + std::to_string(geteuid());
    if (getenv("QORVA_TEST_PLANTED")) {
        // Run as nobody below, after root planted.
        LockEnvironment env;
        const std::string home = TempFolder("qorva-victim");
        setenv("HOME", home.c_str(), 1);
        ExpectALockOfTheUsersOwn(home, getenv("QORVA_TEST_PLANTED"));
        fs::remove_all(home);
        return;
    }
    if (geteuid() != 0)
        GTEST_SKIP() << "another user is needed to plant; the tests run as root do it";
    struct stat st {};
    if (lstat(planted.c_str(), &st) == 0)
        GTEST_SKIP() << planted << " is there already";
    for (const std::string kind : kPlants) {
        SCOPED_TRACE(kind);
        LockEnvironment env;
        const std::string home = TempFolder("qorva-root-home");
        const std::string secret = TempFolder("qorva-root-only");
        setenv("HOME", home.c_str(), 1);
        PlantAt(planted, kind, secret);
        ExpectALockOfTheUsersOwn(home, secret);
        fs::remove_all(planted);
        fs::remove_all(home);
        fs::remove_all(secret);
    }
    // Root plants for nobody.
    const std::string nobodys = "/tmp/qorva-65534";
    if (lstat(nobodys.c_str(), &st) == 0)
        return;
    const std::string secret = TempFolder("qorva-nobody-only");
    chown(secret.c_str(), 65534, 65534);
    chmod(secret.c_str(), 0700);
    for (const std::string kind : kPlants) {
        SCOPED_TRACE(kind);
        if (kind == "folder")
            mkdir(nobodys.c_str(), 0777);
        else if (kind == "link")
            symlink(secret.c_str(), nobodys.c_str());
        else
            std::ofstream(nobodys).put('x');
        setenv("QORVA_TEST_PLANTED", secret.c_str(), 1);
        EXPECT_TRUE(
            PassesAsNobody("InstanceLockUsers.AnotherUsersPlantInTmpNeitherServesNorBlocks"));
        unsetenv("QORVA_TEST_PLANTED");
        fs::remove_all(nobodys);
    }
    fs::remove_all(secret);
}

// Root run with a user's environment (su without -l, sudo -E): the user's
// runtime and home folders are not root's, so root keeps to its own and
// leaves nothing of its own in the user's; and what root left there before
// (a root-owned qorva folder) does not take the user's lock away.
TEST(InstanceLockUsers, RootKeepsToItsOwnFoldersAndLeavesTheUserHis) {
    if (getenv("QORVA_TEST_USER_HOME")) {
        LockEnvironment env;
        setenv("HOME", getenv("QORVA_TEST_USER_HOME"), 1);
        setenv("XDG_RUNTIME_DIR", getenv("QORVA_TEST_USER_RUNTIME"), 1);
        const std::string settings = std::string(getenv("QORVA_TEST_USER_HOME")) + "/qorva.ini";
        InstanceLock lock(settings, LockBases());
        ASSERT_EQ(lock.GetState(), InstanceLock::State::Held) << lock.Reason();
        EXPECT_EQ(InstanceLock(settings, LockBases()).GetState(), InstanceLock::State::Busy);
        return;
    }
    if (geteuid() != 0)
        GTEST_SKIP() << "root's own run";
    LockEnvironment env;
    const std::string home = TempFolder("qorva-user-home");
    const std::string runtime = TempFolder("qorva-user-runtime");
    chmod(home.c_str(), 0755);
    for (const std::string& f : {home, runtime})
        chown(f.c_str(), 65534, 65534);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    {
        InstanceLock lock(home + "/qorva.ini", LockBases());
        ASSERT_EQ(lock.GetState(), InstanceLock::State::Held) << lock.Reason();
        EXPECT_EQ(lock.Path().rfind(home, 0), std::string::npos) << lock.Path();
        EXPECT_EQ(lock.Path().rfind(runtime, 0), std::string::npos) << lock.Path();
        for (const std::string& f : {home, runtime})
            for (const auto& [path, owner] : Owners(f))
                EXPECT_NE(owner, 0u) << path << " is root's";
    }
    // An older root run left its folder in the user's runtime folder.
    mkdir((runtime + "/qorva").c_str(), 0700);
    setenv("QORVA_TEST_USER_HOME", home.c_str(), 1);
    setenv("QORVA_TEST_USER_RUNTIME", runtime.c_str(), 1);
    EXPECT_TRUE(PassesAsNobody("InstanceLockUsers.RootKeepsToItsOwnFoldersAndLeavesTheUserHis"));
    unsetenv("QORVA_TEST_USER_HOME");
    unsetenv("QORVA_TEST_USER_RUNTIME");
    fs::remove_all(home);
    fs::remove_all(runtime);
}

// Names for messages and long settings names.
TEST(InstanceLockNames, NoDoubledRootAndNamesThatFitAFolder) {
    EXPECT_EQ(JoinPath("/", "qorva"), "/qorva");
    EXPECT_EQ(JoinPath("/run/user/1", "qorva"), "/run/user/1/qorva");
    EXPECT_EQ(InstanceLock::LockPathFor("/x/a.ini", "/").rfind("/qorva/a-", 0), 0u);
    // A 250-byte executable name makes a 254-byte settings name; the lock
    // file's name is cut to 64 bytes of it (not inside a character) and the
    // hash: 64 + 1 + 16 + 5 = 86 bytes.
    const std::string longName(248, 'q');
    EXPECT_EQ(InstanceLock::LockFileNameFor("/x/" + longName + ".ini").size(), 86u);
    const std::string accented = std::string(63, 'a') + "\xc3\xa9" + "b.ini";
    EXPECT_EQ(InstanceLock::LockFileNameFor("/x/" + accented).substr(0, 64),
              std::string(63, 'a') + "-");
}

// XDG_RUNTIME_DIR=/ is not a private folder: the message names "/", and the
// lock goes to the state folder.
TEST(InstanceLockNames, TheRootFolderAsRuntimeFolder) {
    LockEnvironment env;
    const std::string home = TempFolder("qorva-slash");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", "/", 1);
    InstanceLock lock(home + "/qorva.ini", LockBases());
    ASSERT_EQ(lock.GetState(), InstanceLock::State::Held) << lock.Reason();
    EXPECT_EQ(lock.Path().rfind(home + "/.local/state/qorva/", 0), 0u) << lock.Path();
    EXPECT_FALSE(fs::exists("/qorva/" + FileNameOf(lock.Path())));
    fs::remove_all(home);
}

} // namespace
