/*
 * Tests StringList: splitting text into lines, name=value lookup, decoding file bytes by their
 * byte order mark, the UTF-16LE bytes it writes, and loading and saving files, including which
 * files LoadFromFile refuses. Every failing load must also leave the list's lines unchanged.
 * Parameterized suites take case tables whose names label the test output. File tests build real
 * files, links, a FIFO and a folder in a TempFolder, and one reads a child process's /proc
 * environment.
 */
#include <gtest/gtest.h>

#include "TextTestSupport.h"
#include "base/FileError.h"
#include "base/StringList.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Lines = std::vector<std::u16string>;

// Copies the list out through Count() and operator[] so whole lists compare in one EXPECT_EQ and
// print on failure.
Lines LinesOf(const StringList& list) {
    Lines out;
    for (int i = 0; i < list.Count(); ++i)
        out.push_back(list[i]);
    return out;
}

struct SplitCase {
    const char* name;
    std::u16string text;
    Lines lines;
};

class Splitting : public ::testing::TestWithParam<SplitCase> {};

// Each case starts with a line already present, so the "Empty" case expecting no lines shows that
// SetText replaces the lines rather than appending.
TEST_P(Splitting, Lines) {
    StringList list;
    list.Add(u"old");
    list.SetText(GetParam().text);
    EXPECT_EQ(LinesOf(list), GetParam().lines);
}

// CR LF, a lone CR and a lone LF each end one line; a break at the end adds no empty line; LF then
// CR counts as two breaks; a NUL ends the text, so "b\0c" yields only "b" and a leading NUL yields
// no lines. The (pointer, length) constructor is what keeps the NUL inside the string.
INSTANTIATE_TEST_SUITE_P(
    Table, Splitting,
    ::testing::Values(SplitCase{"CrLf", u"a\r\nb", {u"a", u"b"}},
                      SplitCase{"LoneCr", u"a\rb", {u"a", u"b"}},
                      SplitCase{"LoneLf", u"a\nb", {u"a", u"b"}},
                      SplitCase{"FinalBreakAddsNoLine", u"a\r\n", {u"a"}},
                      SplitCase{"FinalLoneCr", u"a\r", {u"a"}},
                      SplitCase{"LfCrIsTwoBreaks", u"a\n\rb", {u"a", u"", u"b"}},
                      SplitCase{"EmptyLinesKept", u"a\r\n\r\nb", {u"a", u"", u"b"}},
                      SplitCase{"OnlyABreak", u"\r\n", {u""}}, SplitCase{"Empty", u"", {}},
                      SplitCase{
                          "NulEndsTheText", std::u16string(u"a\r\nb\0c\r\nd", 10), {u"a", u"b"}},
                      SplitCase{"NulFirst", std::u16string(u"\0a", 2), {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Spaces stay on both sides of the split; a line without '=' has an empty name and value, and "=x"
// has an empty name with value "x".
TEST(StringList, NamesAndValuesSplitAtTheFirstEqualsSign) {
    StringList list;
    for (const char16_t* line : {u"A=b=c", u"Top= 5", u"plain", u"=x", u" Left =1"})
        list.Add(line);
    const Lines names{u"A", u"Top", u"", u"", u" Left "};
    const Lines values{u"b=c", u" 5", u"", u"x", u"1"};
    for (int i = 0; i < list.Count(); ++i) {
        EXPECT_EQ(list.Name(i), names[std::size_t(i)]) << i;
        EXPECT_EQ(list.ValueFromIndex(i), values[std::size_t(i)]) << i;
    }
}

// "top" matches "Top=1" at index 1 before "TOP=2"; "Left" misses " Left=3" and "Left =4" because
// their spaces belong to the name; the empty name matches only "=5", since "plain" has no '='.
TEST(StringList, IndexOfNameFindsTheFirstWholeNameIgnoringCase) {
    StringList list;
    for (const char16_t* line : {u"plain", u"Top=1", u"TOP=2", u" Left=3", u"Left =4", u"=5"})
        list.Add(line);
    EXPECT_EQ(list.IndexOfName(u"top"), 1);
    EXPECT_EQ(list.IndexOfName(u"Left"), -1);
    EXPECT_EQ(list.IndexOfName(u"plain"), -1); // a line without '=' has no name
    EXPECT_EQ(list.IndexOfName(u"To"), -1);
    EXPECT_EQ(list.IndexOfName(u""), 5);
}

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u16string text;
};

class Decoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decoding, ByByteOrderMark) {
    ScopedLocale c("C"); // unmarked bytes: UTF-8 in the C locale
    EXPECT_EQ(StringList::DecodeFileBytes(GetParam().bytes), GetParam().text);
}

// One text is encoded three ways, each with its mark, and all must decode alike. A mark alone
// gives empty text, an odd byte left after whole UTF-16 units is dropped, an unpaired surrogate
// unit is kept as it is, and a single byte that is not a whole mark gives one U+FFFD. Explicit
// lengths keep the embedded NUL bytes.
INSTANTIATE_TEST_SUITE_P(
    Table, Decoding,
    ::testing::Values(DecodeCase{"Utf16Le",
                                 std::string("\xFF\xFE"
                                             "A\0=\0\xE4\0\x08\x67",
                                             10),
                                 u"A=\u00E4\u6708"},
                      DecodeCase{"Utf16Be", std::string("\xFE\xFF\0A\0=\0\xE4\x67\x08", 10),
                                 u"A=\u00E4\u6708"},
                      DecodeCase{"Utf8",
                                 "\xEF\xBB\xBF"
                                 "A=\xC3\xA4\xE6\x9C\x88",
                                 u"A=\u00E4\u6708"},
                      DecodeCase{"Unmarked", "A=\xC3\xA4", u"A=\u00E4"},
                      DecodeCase{"MarkOnly", "\xFF\xFE", u""},
                      DecodeCase{"OddByteDropped",
                                 std::string("\xFF\xFE"
                                             "A\0B",
                                             5),
                                 u"A"},
                      DecodeCase{"LoneSurrogateKept", std::string("\xFF\xFE\x00\xD8", 4),
                                 std::u16string(1, char16_t(0xD800))},
                      DecodeCase{"HalfAMark", "\xFF", u"\uFFFD"}),
    [](const auto& info) { return std::string(info.param.name); });

// Even an empty list writes the two-byte mark. Every line, the empty last one included, is
// followed by CR LF, so here 2 + (3 + 2) * 2 + 2 * 2 = 16 bytes.
TEST(StringList, FileBytesAreAMarkAndUtf16LeLinesEachEndingInCrLf) {
    StringList list;
    EXPECT_EQ(list.FileBytes(), "\xFF\xFE");
    list.Add(u"A=\u6708");
    list.Add(u"");
    EXPECT_EQ(list.FileBytes(), std::string("\xFF\xFE"
                                            "A\0=\0\x08\x67\r\0\n\0"
                                            "\r\0\n\0",
                                            16));
}

// The round trip includes an empty line and non-ASCII text, so the written CR LF endings must
// split back into the same lines and the mark must select UTF-16LE again.
TEST(StringList, SavedLinesLoadBackUnchanged) {
    TempFolder dir;
    const std::string path = dir.File("list.ini");
    StringList list;
    for (const char16_t* line : {u"Top=100", u"", u"\u6708=\u00E4", u"x"})
        list.Add(line);
    list.SaveToFile(U16(path));
    StringList back;
    back.LoadFromFile(U16(path));
    EXPECT_EQ(LinesOf(back), LinesOf(list));
}

// The load must throw before touching the list, and the message must contain the path.
TEST(StringList, AMissingFileIsAnErrorWithErrnoEnoentAndLeavesTheLines) {
    TempFolder dir;
    const std::string path = dir.File("none.ini");
    StringList list;
    list.Add(u"keep");
    try {
        list.LoadFromFile(U16(path));
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Errno(), ENOENT);
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    EXPECT_EQ(LinesOf(list), Lines{u"keep"});
}

// Only a regular file of at most 1 MiB is read: anything else could never end,
// never come, or fill the memory.
TEST(StringList, WhatIsNotASettingsFileIsRefusedByName) {
    // Every name ends in .ini, so refusal depends on what the path leads to; the device links are
    // refused as not regular, so it is the link target that is judged.
    TempFolder dir;
    std::filesystem::create_symlink("/dev/zero", dir.File("zero.ini"));
    std::filesystem::create_symlink("/dev/urandom", dir.File("random.ini"));
    ASSERT_EQ(mkfifo(dir.File("fifo.ini").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.File("folder.ini"));
    // One byte over the 1 MiB bound; the test below reads exactly 1 MiB.
    WriteBytes(dir.File("big.ini"), std::string((1 << 20) + 1, 'a'));
    // Each kind has its own errno and a reason that must appear in the message next to the path.
    const struct {
        const char* name;
        int errnum;
        const char* reason;
    } cases[] = {
        {"zero.ini", EINVAL, "not a regular file"}, {"random.ini", EINVAL, "not a regular file"},
        {"fifo.ini", EINVAL, "not a regular file"}, {"folder.ini", EISDIR, "Is a directory"},
        {"big.ini", EFBIG, "larger than 1 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File(c.name);
        StringList list;
        list.Add(u"keep");
        try {
            list.LoadFromFile(U16(path));
            // ADD_FAILURE rather than FAIL, so the loop goes on to check the other cases and the
            // kept line.
            ADD_FAILURE() << "read";
        } catch (const FileRefused& e) {
            EXPECT_EQ(e.Errno(), c.errnum);
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not refused: " << e.what();
        }
        EXPECT_EQ(LinesOf(list), Lines{u"keep"});
    }
}

// A /proc file is regular but reports size 0 and may read on for megabytes:
// the bound holds while reading, not only by the size reported. The file is
// a child's environment of 1.2 MiB.
TEST(StringList, AFileLargerThanItsReportedSizeIsRefusedWhileRead) {
    // Ten variables of 120 KiB each make about 1.2 MiB of environment, above the 1 MiB bound.
    const std::string value(120 * 1024, 'x');
    std::vector<std::string> vars;
    for (int i = 0; i < 10; ++i)
        vars.push_back("QORVA_PAD" + std::to_string(i) + "=" + value);
    std::vector<char*> env;
    for (std::string& v : vars)
        env.push_back(v.data());
    env.push_back(nullptr);
    char sleepPath[] = "/bin/sleep";
    char seconds[] = "60";
    char* argv[] = {sleepPath, seconds, nullptr};
    pid_t child = 0;
    // The child gets only this environment; posix_spawn wants non-const char* arrays, which is why
    // the strings live in vars and the arguments in writable arrays.
    ASSERT_EQ(posix_spawn(&child, sleepPath, nullptr, nullptr, argv, env.data()), 0);
    // Kills and waits for the child on every way out of the test, a failed ASSERT included, so no
    // sleeping process or zombie is left.
    struct Reap {
        pid_t pid;
        ~Reap() {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    } reap{child};
    // The child shows its own environment once it runs sleep; just after the
    // exec the kernel may still answer with nothing.
    const std::string path = "/proc/" + std::to_string(child) + "/environ";
    // Polls every 10 ms, at most 500 times or about 5 s, until the file shows more than 1 MiB.
    for (int i = 0; i < 500 && ReadBytes(path).size() <= (1u << 20); ++i)
        ::usleep(10000);
    ASSERT_GT(ReadBytes(path).size(), 1u << 20);
    // These checks confirm the premise: a regular file with size 0, so only a bound kept while
    // reading can refuse it.
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_size, 0);
    StringList list;
    list.Add(u"keep");
    try {
        list.LoadFromFile(U16(path));
        ADD_FAILURE() << "read";
    } catch (const FileRefused& e) {
        EXPECT_EQ(e.Errno(), EFBIG);
        EXPECT_NE(std::string(e.what()).find("larger than 1 MiB"), std::string::npos) << e.what();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "not refused: " << e.what();
    }
    EXPECT_EQ(LinesOf(list), Lines{u"keep"});
}

// Exactly 1 MiB is at the bound and is read; a relative link to it is read too. With no line break
// the whole file is one line of 1 << 20 units.
TEST(StringList, AFileOfOneMebibyteAndALinkToAFileAreRead) {
    TempFolder dir;
    WriteBytes(dir.File("max.ini"), std::string(1 << 20, 'a'));
    std::filesystem::create_symlink("max.ini", dir.File("link.ini"));
    for (const char* name : {"max.ini", "link.ini"}) {
        StringList list;
        list.LoadFromFile(U16(dir.File(name)));
        ASSERT_EQ(list.Count(), 1) << name;
        EXPECT_EQ(list[0].size(), std::size_t(1) << 20) << name;
    }
}

TEST(StringList, AFileNameWithANulIsRefused) {
    StringList list;
    // The length 8 keeps the NUL inside the name, which no file system path can carry, so load and
    // save both throw FileError.
    EXPECT_THROW(list.LoadFromFile(std::u16string(u"/tmp/a\0b", 8)), FileError);
    EXPECT_THROW(list.SaveToFile(std::u16string(u"/tmp/a\0b", 8)), FileError);
}

// The name has a non-ASCII unit, and the file is then read back under the UTF-8 bytes of that
// name.
TEST(StringList, NonAsciiFileNamesGoToTheFileSystemAsUtf8) {
    TempFolder dir;
    StringList list;
    list.Add(u"a=1");
    const std::u16string name = U16(dir.Path().string()) + u"/\u6708.ini";
    list.SaveToFile(name);
    EXPECT_EQ(ReadBytes(dir.File("\xE6\x9C\x88.ini")), std::string("\xFF\xFE"
                                                                   "a\0=\0"
                                                                   "1\0\r\0\n\0",
                                                                   12));
}

} // namespace

namespace {

// A path is the file system's bytes: one named in Latin-1 reaches that file,
// not the one named with the replacement character's UTF-8 bytes.
TEST(StringList, BytePathsReachTheFileTheyName) {
    TempFolder dir;
    const std::string latin = dir.File("latin\xE9.ini");
    const std::string mangled = dir.File("latin\xEF\xBF\xBD.ini");
    // The loaded file is unmarked text, while SaveToFile writes the marked UTF-16LE form checked
    // below.
    WriteBytes(latin, "a=latin\r\n");
    WriteBytes(mangled, "a=mangled\r\n");
    StringList list;
    list.LoadFromFile(latin);
    EXPECT_EQ(LinesOf(list), Lines{u"a=latin"});
    list.Put(0, u"a=saved");
    list.SaveToFile(latin);
    EXPECT_EQ(ReadBytes(latin), std::string("\xFF\xFE"
                                            "a\0=\0s\0a\0v\0e\0d\0\r\0\n\0",
                                            20));
    // The file named with the replacement character is untouched, so the save did not go through a
    // conversion that replaces the invalid byte.
    EXPECT_EQ(ReadBytes(mangled), "a=mangled\r\n");
    EXPECT_THROW(list.LoadFromFile(std::string("/tmp/a\0b", 8)), FileError);
    EXPECT_THROW(list.SaveToFile(std::string("/tmp/a\0b", 8)), FileError);
}

} // namespace
