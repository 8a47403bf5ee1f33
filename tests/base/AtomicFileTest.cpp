#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include "base/AtomicFile.h"
#include "base/FileError.h"

namespace fs = std::filesystem;

namespace {

class AtomicFile : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/qorva-atomic-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static mode_t Mode(const std::string& path) {
        struct stat st {};
        stat(path.c_str(), &st);
        return st.st_mode & 07777;
    }
    std::size_t Entries() const {
        return std::size_t(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }

    std::string dir;
};

TEST_F(AtomicFile, NewFilesGetTheModeAskedForAndReplacedOnesKeepTheirs) {
    const std::string path = dir + "/a.desktop";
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
    fs::create_symlink("real/qorva.ini", dir + "/relative.ini");
    fs::create_symlink(dir + "/relative.ini", dir + "/absolute.ini"); // a link to a link
    WriteFileAtomically(dir + "/absolute.ini", "new");
    EXPECT_TRUE(fs::is_symlink(dir + "/absolute.ini"));
    EXPECT_TRUE(fs::is_symlink(dir + "/relative.ini"));
    EXPECT_EQ(Read(dir + "/real/qorva.ini"), "new");
    // A dangling link gets its file.
    fs::create_symlink("real/later.ini", dir + "/dangling.ini");
    WriteFileAtomically(dir + "/dangling.ini", "made");
    EXPECT_TRUE(fs::is_symlink(dir + "/dangling.ini"));
    EXPECT_EQ(Read(dir + "/real/later.ini"), "made");
}

TEST_F(AtomicFile, FailuresNameThePathAndLeaveNothingBehind) {
    fs::create_symlink("loop2", dir + "/loop1");
    fs::create_symlink("loop1", dir + "/loop2");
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
