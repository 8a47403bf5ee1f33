/*
 * Tests the atomic file writer, the remover of leftover temporary files, the ownership check and
 * the refilling of closed standard descriptors, each test in a fresh temporary folder made by the
 * fixture. Writes go through WriteFileAtomically, sometimes with a FileOps object whose overrides
 * record every system call or fail one, so the tests can check both the order of the calls and
 * that a failure keeps the old file and leaves no temporary file. Parts that change process-wide
 * state (resource limits, user ids, descriptors 0 to 2) run in a forked child that reports through
 * its exit status. Tests that give files to other users need root and skip otherwise.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "base/AtomicFile.h"
#include "base/FileError.h"
#include "base/Ownership.h"
#include "base/StandardStreams.h"

namespace fs = std::filesystem;

namespace {

class AtomicFile : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/qorva-atomic-XXXXXX";
        // mkdtemp fills in the X's in place and returns the buffer, so the name is copied into dir
        // before pattern goes out of scope; every path in a test is built under it.
        dir = mkdtemp(pattern);
    }
    // remove_all deletes the folder with everything a test left in it, links and subfolders
    // included, so no test sees another's files.
    void TearDown() override { fs::remove_all(dir); }

    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // Reads the whole file as bytes; a file that cannot be opened yields an empty string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static mode_t Mode(const std::string& path) {
        struct stat st {};
        stat(path.c_str(), &st);
        // Keeps only the permission, set-id and sticky bits and drops the file type, so results
        // compare with plain modes such as 0644.
        return st.st_mode & 07777;
    }
    std::size_t Entries() const {
        // Counts every entry, hidden ones too, which is how the tests show that no temporary file
        // was left.
        return std::size_t(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.insert(e.path().filename().string());
        return names;
    }
    // The error names path and carries errnum.
    template <class F> static void ExpectFileError(F f, const std::string& path, int errnum) {
        try {
            f();
            // Reached only if f returned normally, which fails the test.
            ADD_FAILURE() << "no FileError for " << path;
        } catch (const FileError& e) {
            // The message must contain the full path as given, not just its last component.
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
            EXPECT_EQ(e.Errno(), errnum) << e.what();
        }
    }

    std::string dir;
};

TEST_F(AtomicFile, NewFilesGetTheModeAskedForAndReplacedOnesKeepTheirs) {
    const std::string path = dir + "/a.desktop";
    // The third argument sets the mode of a file that does not exist yet; the second write passes
    // 0644 again, but the file keeps the 0600 it was given in between.
    WriteFileAtomically(path, "one", 0644);
    EXPECT_EQ(Read(path), "one");
    EXPECT_EQ(Mode(path), 0644u);
    chmod(path.c_str(), 0600);
    WriteFileAtomically(path, "two", 0644);
    EXPECT_EQ(Read(path), "two");
    EXPECT_EQ(Mode(path), 0600u);
    EXPECT_EQ(Entries(), 1u); // no temporary file left
}

TEST_F(AtomicFile, ALinkedFileIsWrittenThroughTheLink) {
    fs::create_directory(dir + "/real");
    std::ofstream(dir + "/real/qorva.ini") << "old";
    // relative.ini points at the real file relative to its own folder, and absolute.ini points at
    // relative.ini, so the writer has to follow two links to reach the file.
    fs::create_symlink("real/qorva.ini", dir + "/relative.ini");
    fs::create_symlink(dir + "/relative.ini", dir + "/absolute.ini"); // a link to a link
    WriteFileAtomically(dir + "/absolute.ini", "new");
    // Both links are still links: the content went to the final target and neither link was
    // replaced by a plain file.
    EXPECT_TRUE(fs::is_symlink(dir + "/absolute.ini"));
    EXPECT_TRUE(fs::is_symlink(dir + "/relative.ini"));
    EXPECT_EQ(Read(dir + "/real/qorva.ini"), "new");
}

TEST_F(AtomicFile, ADanglingLinkIsReportedAndNothingIsCreated) {
    // The link could point anywhere; a save must not create files there.
    fs::create_directory(dir + "/real");
    // The target real/later.ini does not exist, so the link dangles.
    fs::create_symlink("real/later.ini", dir + "/dangling.ini");
    ExpectFileError([&] { WriteFileAtomically(dir + "/dangling.ini", "made"); },
                    dir + "/dangling.ini", ENOENT);
    EXPECT_TRUE(fs::is_symlink(dir + "/dangling.ini"));
    EXPECT_TRUE(fs::is_empty(dir + "/real"));
    // Only the link and the empty folder remain: no target was created and no temporary file was
    // left in either folder.
    EXPECT_EQ(Names(), (std::set<std::string>{"dangling.ini", "real"}));
}

TEST_F(AtomicFile, AFileWithoutWritePermissionIsLeftAlone) {
    // Even root, who may write anything, keeps a file marked read-only.
    const std::string path = dir + "/q.ini";
    std::ofstream(path) << "old";
    chmod(path.c_str(), 0444);
    ExpectFileError([&] { WriteFileAtomically(path, "new"); }, path, EACCES);
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(Mode(path), 0444u);
    // One entry: the refused save created no temporary file.
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(AtomicFile, AReplacedFileKeepsItsOwnerGroupAndMode) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give the file to another user";
    const std::string path = dir + "/q.ini";
    std::ofstream(path) << "old";
    // Root may give a file to ids that no user account has, so these numbers only need to differ
    // from the test's own.
    ASSERT_EQ(chown(path.c_str(), 12345, 23456), 0) << std::strerror(errno);
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    // No mode is passed and the file exists, so the replacement must carry over the old file's
    // owner, group and mode.
    WriteFileAtomically(path, "new");
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(Read(path), "new");
    EXPECT_EQ(st.st_uid, 12345u);
    EXPECT_EQ(st.st_gid, 23456u);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST_F(AtomicFile, AFileSizeLimitFailsTheSaveAndKeepsTheOldFile) {
    // In a child, as the limit and the signal's disposition are the process's.
    const std::string path = dir + "/q.ini";
    std::ofstream(path) << "old";
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Called before the limit is set. The parent treats death by a signal as a failure, and a
        // write past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process.
        LetFileSizeLimitFailWrites();
        // Soft and hard limits of 100 bytes against 1000 bytes written, so writing the temporary
        // file must fail.
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        try {
            WriteFileAtomically(path, std::string(1000, 'x'));
        } catch (const FileError& e) {
            const bool named = std::string(e.what()).find(path) != std::string::npos;
            // Exit 0 means a FileError with EFBIG that names the file, 2 means a FileError of
            // another kind, and 1 (below) means the save did not fail.
            _exit(e.Errno() == EFBIG && named ? 0 : 2);
        }
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_FALSE(WIFSIGNALED(status)) << "killed by " << strsignal(WTERMSIG(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no error, 2: not EFBIG naming the file";
    // Back in the parent: the old content and a single entry show that the failed save kept the
    // file and removed its temporary.
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(Entries(), 1u);
}

// ---- leftover temporary files ----

void Age(const std::string& path, int seconds) {
    // Sets both access and modification times to the current time minus seconds; lutimes changes a
    // symbolic link itself rather than its target.
    const timeval now{std::time(nullptr) - seconds, 0};
    const timeval times[2] = {now, now};
    lutimes(path.c_str(), times);
}

TEST_F(AtomicFile, StaleTemporaryFilesOfThisFileAloneAreRemoved) {
    const std::string path = dir + "/qorva.ini";
    std::ofstream(path) << "keep";
    // Only the first name is in the writer's form: a dot, the file's name, a dot and eight
    // lowercase letters or digits. The rest differ by length, case, character, suffix, base name,
    // leading dot or separator, and must survive.
    const std::vector<std::string> old = {
        ".qorva.ini.abc12xyz", // the writer's form: removed
        ".qorva.ini.abc12xy",  ".qorva.ini.abc12xyz0",    ".qorva.ini.ABC12XYZ",
        ".qorva.ini.abc-2xyz", ".qorva.ini.abc12xyz.bak", ".other.ini.abc12xyz",
        "qorva.ini.abc12xyz",  ".qorva.ini-abc12xyz",
    };
    for (const std::string& name : old)
        std::ofstream(dir + "/" + name) << "x";
    std::ofstream(dir + "/.qorva.ini.fresh123") << "x"; // a save may be writing it
    // A folder and a link whose names fit the form, aged like the rest; both are kept because they
    // are not regular files.
    fs::create_directory(dir + "/.qorva.ini.folder12");
    fs::create_symlink("qorva.ini", dir + "/.qorva.ini.link1234");
    // Everything except the fresh file, the real file included, is made 120 seconds old.
    for (const std::string& name : Names())
        if (name != ".qorva.ini.fresh123")
            Age(dir + "/" + name, 120);

    RemoveStaleTemporaryFiles(path);

    // Skipping old.begin() drops the one name that must go; every other file, the real one
    // included, must remain.
    std::set<std::string> kept(old.begin() + 1, old.end());
    kept.insert({"qorva.ini", ".qorva.ini.fresh123", ".qorva.ini.folder12", ".qorva.ini.link1234"});
    EXPECT_EQ(Names(), kept);
    EXPECT_EQ(Read(path), "keep");
}

TEST_F(AtomicFile, StaleTemporaryFilesOfAnotherUserAreKept) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give a file to another user";
    const std::string temp = dir + "/.qorva.ini.abc12xyz";
    std::ofstream(temp) << "x";
    // Owned by another user, so a name in the right form that is old enough is still kept.
    ASSERT_EQ(chown(temp.c_str(), 12345, 12345), 0);
    Age(temp, 120);
    RemoveStaleTemporaryFiles(dir + "/qorva.ini");
    EXPECT_TRUE(fs::exists(temp));
}

TEST_F(AtomicFile, TheWriterNamesItsTemporaryFileAsTheCleanerExpects) {
    // A writer killed after writing leaves its temporary file; simulated by
    // making the rename fail and the unlink do nothing.
    struct Stuck : FileOps {
        // Every rename fails with EIO, so the save must throw.
        int Rename(const char*, const char*) override { return errno = EIO, -1; }
        // Pretending that the unlink succeeded leaves the temporary file on disk, as a writer
        // killed before cleaning up would.
        int Unlink(const char*) override { return 0; }
    } stuck;
    const std::string path = dir + "/qorva.ini";
    EXPECT_THROW(WriteFileAtomically(path, "x", std::nullopt, stuck), FileError);
    // The rename never happened, so the single entry is the temporary file itself; whatever name
    // the writer chose must be one the cleaner removes once it is old.
    ASSERT_EQ(Entries(), 1u);
    const std::string temp = fs::directory_iterator(dir)->path().string();
    Age(temp, 120);
    RemoveStaleTemporaryFiles(path);
    EXPECT_EQ(Entries(), 0u);
}

// ---- the order of the system calls ----

// Performs the calls and records them; one call may be made to fail.
class Recorder : public FileOps {
public:
    // Names of the calls in the order they were made; failing names the one step to fail.
    std::vector<std::string> calls;
    std::string failing;
    // Set by an open with O_CREAT, taken to be the temporary file; calls on any other descriptor
    // are recorded with "(?)", so "write(temp)" proves that the data went to the new file.
    int tempFd = -1;

    int Open(const char* path, int flags, mode_t mode) override {
        // The open is performed first and recorded after; each O_CREAT open replaces tempFd.
        const int fd = FileOps::Open(path, flags, mode);
        if (flags & O_CREAT)
            tempFd = fd;
        calls.push_back("open");
        return fd;
    }
    ssize_t Write(int fd, const void* data, size_t size) override {
        // A failing step records "write failed" instead of "write(temp)" and returns -1 with errno
        // EIO without calling through.
        if (Fails("write"))
            return -1;
        calls.push_back(Name("write", fd));
        return FileOps::Write(fd, data, size);
    }
    int Fsync(int fd) override {
        if (Fails("fsync"))
            return -1;
        calls.push_back(Name("fsync", fd));
        return FileOps::Fsync(fd);
    }
    int Fchown(int fd, uid_t u, gid_t g) override {
        return Do("fchown", FileOps::Fchown(fd, u, g));
    }
    int Fchmod(int fd, mode_t m) override { return Do("fchmod", FileOps::Fchmod(fd, m)); }
    int Close(int fd) override {
        calls.push_back(Name("close", fd));
        return FileOps::Close(fd);
    }
    int Rename(const char* from, const char* to) override {
        if (Fails("rename"))
            return -1;
        return Do("rename", FileOps::Rename(from, to));
    }
    int Unlink(const char* path) override { return Do("unlink", FileOps::Unlink(path)); }
    int FsyncFolder(const char* folder) override {
        return Do("fsync(folder)", FileOps::FsyncFolder(folder));
    }

private:
    // Records the name after the real call has run and passes its result back unchanged, failed or
    // not.
    int Do(const char* name, int r) {
        calls.push_back(name);
        return r;
    }
    bool Fails(const std::string& name) {
        if (failing != name)
            return false;
        calls.push_back(name + " failed");
        errno = EIO;
        return true;
    }
    std::string Name(const std::string& call, int fd) const {
        return call + (fd == tempFd ? "(temp)" : "(?)");
    }
};

std::size_t IndexOf(const std::vector<std::string>& calls, const std::string& call) {
    // Searches from the end, so the last occurrence of a call counts; a missing call fails the
    // test and returns calls.size().
    for (std::size_t i = calls.size(); i-- > 0;)
        if (calls[i] == call)
            return i;
    ADD_FAILURE() << "no " << call;
    return calls.size();
}

TEST_F(AtomicFile, TheDataReachesTheDiskBeforeTheRenameAndTheRenameAfter) {
    const std::string path = dir + "/q.ini";
    std::ofstream(path) << "old";
    Recorder rec;
    WriteFileAtomically(path, "new", std::nullopt, rec);
    EXPECT_EQ(Read(path), "new");
    const auto& c = rec.calls;
    const std::size_t write = IndexOf(c, "write(temp)"), fsync = IndexOf(c, "fsync(temp)"),
                      rename = IndexOf(c, "rename"), folder = IndexOf(c, "fsync(folder)");
    // Data, then its fsync, then the rename, then the folder's fsync: the renamed file already has
    // its data on disk, and the new name is made durable only after the rename.
    EXPECT_LT(write, fsync);
    EXPECT_LT(fsync, rename);
    EXPECT_LT(rename, folder);
    // Owner before mode: a change of owner clears set-id bits.
    EXPECT_LT(IndexOf(c, "fchown"), IndexOf(c, "fchmod"));
    // The mode must be set before the last write to the temporary file.
    EXPECT_LT(IndexOf(c, "fchmod"), write);
}

TEST_F(AtomicFile, AFailedStepRemovesTheTemporaryFileAndKeepsTheOldOne) {
    const std::string path = dir + "/q.ini";
    // Each of the three steps fails in turn, each with a fresh Recorder and the file reset to
    // "old".
    for (const char* step : {"write", "fsync", "rename"}) {
        SCOPED_TRACE(step);
        std::ofstream(path) << "old";
        Recorder rec;
        rec.failing = step;
        ExpectFileError([&] { WriteFileAtomically(path, "new", std::nullopt, rec); }, path, EIO);
        EXPECT_EQ(Read(path), "old");
        EXPECT_EQ(Names(), std::set<std::string>{"q.ini"});
        // Whichever step failed, even the rename, the last call is the unlink that removes the
        // temporary file.
        EXPECT_EQ(rec.calls.back(), "unlink");
    }
}

TEST_F(AtomicFile, FailuresNameThePathAndLeaveNothingBehind) {
    // Two links pointing at each other, which no lookup can resolve.
    fs::create_symlink("loop2", dir + "/loop1");
    fs::create_symlink("loop1", dir + "/loop2");
    // A missing parent folder, a link loop, and a path ending in a slash that names the folder
    // itself.
    const std::string cases[] = {dir + "/missing/qorva.ini", dir + "/loop1", dir + "/"};
    for (const std::string& path : cases) {
        try {
            WriteFileAtomically(path, "x");
            ADD_FAILURE() << path;
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(Entries(), 2u); // the two links
}

} // namespace

// Links and folders another user controls: nothing is written through them.
// Giving a file away needs root, which the CI runs as; the cases where we
// own everything hold for any user.
class OwnedByOthers : public AtomicFile {
protected:
    static constexpr uid_t kOther = 65534; // nobody
    void SetUp() override {
        AtomicFile::SetUp();
        // GTEST_SKIP in SetUp skips the test body; TearDown still removes the folder.
        if (geteuid() != 0)
            GTEST_SKIP() << "giving files to another user needs root";
    }
    static void GiveAway(const std::string& path) {
        // lchown changes a link's own owner, not its target's.
        ASSERT_EQ(lchown(path.c_str(), kOther, kOther), 0) << path << ": " << strerror(errno);
    }
};

TEST_F(OwnedByOthers, LinksAndFoldersOfAnotherUserAreRefusedAndTheTargetKept) {
    struct Case {
        const char* name;
        // Which of the link, its target and the folder holding the link belong to the other user.
        bool foreignLink, foreignTarget, foreignFolder;
        bool refused;
    };
    const Case cases[] = {
        {"own link to own file", false, false, false, false},
        {"another user's link to own file", true, false, false, true},
        {"own link to another user's file", false, true, false, true},
        {"own file in another user's folder", false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case works in its own subfolder, named by its index in cases, so no case sees
        // another's files.
        const std::string sub = dir + "/" + std::to_string(&c - cases);
        fs::create_directories(sub + "/settings");
        fs::create_directories(sub + "/secret");
        const std::string target = sub + "/secret/shadow";
        std::ofstream(target) << "root only";
        chmod(target.c_str(), 0600);
        const std::string link = sub + "/settings/qorva.ini";
        fs::create_symlink(target, link);
        if (c.foreignLink)
            GiveAway(link);
        if (c.foreignTarget)
            GiveAway(target);
        if (c.foreignFolder) {
            // In the folder case the link becomes a plain file and only the settings folder is
            // given away.
            fs::remove(link);
            std::ofstream(link) << "old";
            GiveAway(sub + "/settings");
        }
        // With a link the target holds the content; in the folder case the plain file at link
        // does.
        const std::string written = c.foreignFolder ? link : target;
        const std::string before = Read(written);
        if (c.refused) {
            ExpectFileError([&] { WriteFileAtomically(link, "Qorva=0.3"); }, link, EPERM);
            EXPECT_EQ(Read(written), before);
            // The same path that the writer refused gets a non-empty reason from OwnershipRefusal.
            EXPECT_EQ(OwnershipRefusal(link).empty(), false);
        } else {
            WriteFileAtomically(link, "Qorva=0.3");
            EXPECT_EQ(Read(target), "Qorva=0.3");
            EXPECT_TRUE(fs::is_symlink(link));
        }
        // settings still holds a single entry, the link or the file, so no temporary file was
        // left.
        EXPECT_EQ(
            std::distance(fs::directory_iterator(sub + "/settings"), fs::directory_iterator()), 1);
    }
}

TEST_F(OwnedByOthers, TheReasonNamesTheOwnerAndTheLink) {
    fs::create_directories(dir + "/theirs");
    GiveAway(dir + "/theirs");
    // The reason for a file in another user's folder names that user's id.
    EXPECT_NE(OwnershipRefusal(dir + "/theirs/qorva.ini").find("user 65534"), std::string::npos);
    std::ofstream(dir + "/mine") << "x";
    fs::create_symlink(dir + "/mine", dir + "/link");
    GiveAway(dir + "/link");
    const std::string why = OwnershipRefusal(dir + "/link");
    EXPECT_NE(why.find("symbolic link"), std::string::npos) << why;
    EXPECT_NE(why.find(dir + "/link"), std::string::npos) << why;
    // Nothing there, in a folder of ours: nothing to refuse.
    EXPECT_EQ(OwnershipRefusal(dir + "/new.ini"), "");
}

// Seen by another user (nobody, in a child process): links and a file that
// all belong to root are trusted (only root could have placed them, as
// /etc/alternatives does), so the user's own folder holding them is enough;
// a root link to a third user's file is not.
TEST_F(OwnedByOthers, AUserTrustsLinksThatAreAllRoots) {
    // The child runs as the other user and must be able to pass through the test folder to reach
    // these files.
    chmod(dir.c_str(), 0755);
    const std::string folder = dir + "/users";
    fs::create_directories(folder);
    GiveAway(folder);
    std::ofstream(folder + "/roots") << "x";
    fs::create_symlink(folder + "/roots", folder + "/all-root");
    fs::create_symlink(folder + "/all-root", folder + "/all-root-twice");
    std::ofstream(folder + "/thirds") << "x";
    // thirds belongs to a third user, one id below kOther, so the root link to it is refused.
    ASSERT_EQ(lchown((folder + "/thirds").c_str(), kOther - 1, kOther - 1), 0);
    fs::create_symlink(folder + "/thirds", folder + "/root-to-third");
    struct Case {
        const char* name;
        bool refused;
    };
    const Case cases[] = {{"all-root", false}, {"all-root-twice", false}, {"root-to-third", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder + "/" + c.name;
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The group ids are changed first, because once the user ids are given up the process
            // may no longer change its groups; exit 2 matches neither expected status.
            if (setresgid(kOther, kOther, kOther) != 0 || setresuid(kOther, kOther, kOther) != 0)
                _exit(2);
            _exit(OwnershipRefusal(path).empty() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.refused ? 1 : 0);
    }
}

TEST(StandardDescriptors, ClosedOnesAreFilledWithTheNullDevice) {
    // Every combination of 0, 1 and 2 closed, in a child so the test's own
    // streams stay.
    for (int mask = 1; mask < 8; ++mask) {
        SCOPED_TRACE(mask);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int fd = 0; fd <= 2; ++fd)
                if (mask & (1 << fd))
                    close(fd);
            OpenClosedStandardDescriptors();
            struct stat null {};
            // The null device's device number, against which each refilled descriptor is compared.
            stat("/dev/null", &null);
            for (int fd = 0; fd <= 2; ++fd) {
                struct stat st {};
                if (fstat(fd, &st) != 0)
                    _exit(10 + fd);
                // Each descriptor that was closed must now be the null device, opened for both
                // reading and writing.
                if ((mask & (1 << fd)) && st.st_rdev != null.st_rdev)
                    _exit(20 + fd);
                if ((fcntl(fd, F_GETFL) & O_ACCMODE) != O_RDWR && (mask & (1 << fd)))
                    _exit(30 + fd);
            }
            // The next file opened gets a number of its own.
            _exit(open("/dev/null", O_RDONLY) > 2 ? 0 : 40);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
}
