#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/InstanceLock.h"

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
    // A link planted where the lock file goes is not followed.
    chmod(runtime.c_str(), 0700);
    fs::create_symlink(root + "/elsewhere", lockPath);
    EXPECT_EQ(InstanceLock(lockPath).GetState(), InstanceLock::State::Unavailable);
    EXPECT_FALSE(fs::exists(root + "/elsewhere"));
}

} // namespace
