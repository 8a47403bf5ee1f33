/*
 * Tests IniFile, an in-memory list of name=value lines, through its file round trip and its key
 * access. Save writes UTF-16LE with an FF FE mark and CR LF after each line. Load accepts either
 * UTF-16 byte order or UTF-8 when marked, reads unmarked text in the current locale's encoding,
 * and splits lines at any break. Read finds the first line whose name matches without regard to
 * case and returns one shared IniValue, and Write replaces that line or appends a new one. A file
 * that cannot be read or created raises FileError carrying the path and the strerror text, while a
 * missing file makes Load return false and leaves the lines as they were.
 */
#include <gtest/gtest.h>

#include "TextTestSupport.h"
#include "base/FileError.h"
#include "store/IniFile.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Lines = std::vector<std::u16string>;

// Copies the lines out so whole contents can be compared in one EXPECT_EQ; Lines() is indexed, not
// iterated.
Lines LinesOf(const IniFile& ini) {
    Lines out;
    for (int i = 0; i < ini.Lines().Count(); ++i)
        out.push_back(ini.Lines()[i]);
    return out;
}

// Takes a reference because Read hands back the store's own value.
std::string Text(IniValue& v) {
    const std::u16string t = v.AsText();
    return std::string(t.begin(), t.end()); // ASCII in these tests
}

// The file form of ASCII lines: FF FE, then each line in UTF-16LE and CR LF.
std::string FileOf(const std::vector<std::string>& lines) {
    std::string bytes = "\xFF\xFE";
    for (const std::string& line : lines)
        bytes += Utf16LeFromAscii(line) + std::string("\r\0\n\0", 4);
    return bytes;
}

// Every entry in the folder, used to show that a save leaves nothing behind beside its target.
std::vector<std::string> FilesIn(const TempFolder& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    return names;
}

// Writes the settings as the program's save does: the version as text, the
// rest as integers, in this order.
void WriteSettings(IniFile& ini) {
    ini.Write(u"Qorva", u"0.3");
    ini.Write(u"Top", 100);
    ini.Write(u"Left", 200);
    ini.Write(u"MoonHeight", 40);
    ini.Write(u"DispMoonAge", 1);
    ini.Write(u"FormColor", 9981440);
    ini.Write(u"MoonColor", 65535);
    ini.Write(u"MoonShadowColor", 3158064);
    ini.Write(u"TimeColor", 14215660);
    ini.Write(u"TopMost", 1);
}

// ---- the file format ----

TEST(IniFile, AnEmptyStoreSavesTheMarkAlone) {
    TempFolder dir;
    IniFile ini;
    // Even with no lines the file is not empty, because the mark is written first.
    ini.Save(dir.File("q.ini"));
    EXPECT_EQ(ReadBytes(dir.File("q.ini")), "\xFF\xFE");
}

TEST(IniFile, TheSettingsSaveToTheExactBytes) {
    TempFolder dir;
    IniFile ini;
    WriteSettings(ini);
    ini.Save(dir.File("q.ini"));
    const std::string bytes = ReadBytes(dir.File("q.ini"));
    EXPECT_EQ(bytes, FileOf({"Qorva=0.3", "Top=100", "Left=200", "MoonHeight=40", "DispMoonAge=1",
                             "FormColor=9981440", "MoonColor=65535", "MoonShadowColor=3158064",
                             "TimeColor=14215660", "TopMost=1"}));
    // 132 characters in ten lines: 2 + 2 * 132 + 10 * 4 bytes.
    EXPECT_EQ(bytes.size(), 306u);
    // The first line byte by byte: the mark, then each character followed by a zero high byte,
    // then CR LF as two units, giving 2 + 9 * 2 + 4 = 24.
    EXPECT_EQ(bytes.substr(0, 24), std::string("\xFF\xFE"
                                               "Q\0o\0r\0v\0a\0=\0"
                                               "0\0.\0"
                                               "3\0\r\0\n\0",
                                               24));
}

TEST(IniFile, ASavedFileLoadsBackWithTheSameLines) {
    TempFolder dir;
    IniFile out;
    WriteSettings(out);
    // An empty value is stored as a line but reads back as the default (see
    // EmptyValueGivesTheDefault), so only its line is compared.
    out.Write(u"Empty", u"");
    // Two CJK characters, showing that the UTF-16 file keeps text beyond Latin-1.
    out.Write(u"Kanji", u"\u6708\u9F62");
    out.Save(dir.File("q.ini"));

    IniFile in;
    EXPECT_TRUE(in.Load(dir.File("q.ini")));
    EXPECT_EQ(LinesOf(in), LinesOf(out));
    // The ten settings plus the two added.
    EXPECT_EQ(in.Lines().Count(), 12);
    // 0.3 was written as text and still converts to the same double as the literal.
    EXPECT_EQ(in.Read(u"Qorva", 0).ToReal(), 0.3);
    EXPECT_EQ(in.Read(u"MoonShadowColor", 0).ToInt(), 3158064);
    EXPECT_EQ(std::u16string(in.Read(u"Kanji", 0).AsText()), u"\u6708\u9F62");
}

// locale is set around the load, because unmarked files are read in that locale's encoding.
struct MarkCase {
    const char* name;
    const char* locale;
    std::string bytes;
};

class LoadingEncodings : public ::testing::TestWithParam<MarkCase> {};

// Each file holds the lines A=1 and B=<a-umlaut><moon>.
TEST_P(LoadingEncodings, ReadTheSameLines) {
    const MarkCase& c = GetParam();
    ScopedLocale locale(c.locale);
    // Skipped rather than failed when the locale cannot be set, since the unmarked cases depend on
    // it.
    if (!locale.Ok())
        GTEST_SKIP() << c.locale << " is not installed";
    TempFolder dir;
    WriteBytes(dir.File("q.ini"), c.bytes);
    IniFile ini;
    ASSERT_TRUE(ini.Load(dir.File("q.ini")));
    // Across the cases the lines end in CR LF, LF alone or CR alone, or have no final break, and
    // every one gives these two lines.
    EXPECT_EQ(LinesOf(ini), (Lines{u"A=1", u"B=\u00E4\u6708"}));
    EXPECT_EQ(ini.Read(u"A", 0).ToInt(), 1); // the mark is not part of the first name
}

// The explicit lengths are needed because the UTF-16 strings contain NULs. Each is 24 bytes: a
// 2-byte mark and 11 units, 5 for A=1 and its break and 6 for the second line.
INSTANTIATE_TEST_SUITE_P(
    Table, LoadingEncodings,
    ::testing::Values(MarkCase{"Utf16Le", "C",
                               std::string("\xFF\xFE"
                                           "A\0=\0"
                                           "1\0\r\0\n\0"
                                           "B\0=\0\xE4\0\x08\x67\r\0\n\0",
                                           24)},
                      MarkCase{"Utf16Be", "C",
                               std::string("\xFE\xFF\0A\0=\0"
                                           "1\0\r\0\n\0B\0=\0\xE4\x67\x08\0\r\0\n",
                                           24)},
                      MarkCase{"Utf8", "C",
                               "\xEF\xBB\xBF"
                               "A=1\r\nB=\xC3\xA4\xE6\x9C\x88\r\n"},
                      MarkCase{"UnmarkedUnderC", "C", "A=1\nB=\xC3\xA4\xE6\x9C\x88"},
                      MarkCase{"UnmarkedUnderUtf8", "de_DE.UTF-8", "A=1\rB=\xC3\xA4\xE6\x9C\x88\r"},
                      MarkCase{"UnmarkedUnderJapaneseUtf8", "ja_JP.UTF-8",
                               "A=1\r\nB=\xC3\xA4\xE6\x9C\x88"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IniFile, AnUnmarkedFileFollowsALatin1Locale) {
    ScopedLocale latin1("de_DE.ISO-8859-1");
    if (!latin1.Ok())
        GTEST_SKIP() << "de_DE.ISO-8859-1 is not installed";
    TempFolder dir;
    // E4 on its own is not valid UTF-8 but is a-umlaut in ISO-8859-1, so the line reads correctly
    // only if the locale's encoding decides.
    WriteBytes(dir.File("q.ini"), "B=\xE4\r\n");
    IniFile ini;
    ini.Load(dir.File("q.ini"));
    EXPECT_EQ(LinesOf(ini), (Lines{u"B=\u00E4"}));
}

TEST(IniFile, AUtf16FileWithoutMarkDoesNotReadBack) {
    ScopedLocale c("C");
    TempFolder dir;
    // Written without a mark, so the UTF-16 bytes are read as locale text and the zero byte after
    // T counts as a NUL.
    WriteBytes(dir.File("q.ini"), Utf16LeFromAscii("Top=5\r\n"));
    IniFile ini;
    ini.Load(dir.File("q.ini"));
    EXPECT_EQ(LinesOf(ini), (Lines{u"T"})); // the first NUL ends the text
    EXPECT_EQ(ini.Read(u"Top", 100).ToInt(), 100);
}

// ---- reading and writing keys ----

TEST(IniFile, ADuplicateKeyReadsAndReplacesTheFirstLine) {
    TempFolder dir;
    // Only the first matching line is read and written; Top=2 stays exactly as it was.
    WriteBytes(dir.File("q.ini"), "Top=1\r\nTop=2\r\n");
    IniFile ini;
    ini.Load(dir.File("q.ini"));
    EXPECT_EQ(Text(ini.Read(u"Top", 0)), "1");
    ini.Write(u"Top", 9);
    EXPECT_EQ(LinesOf(ini), (Lines{u"Top=9", u"Top=2"}));
}

TEST(IniFile, KeysIgnoreCaseAndAWriteRespellsTheName) {
    TempFolder dir;
    WriteBytes(dir.File("q.ini"), "Top=5\r\nLeft=6\r\n");
    IniFile ini;
    ini.Load(dir.File("q.ini"));
    EXPECT_EQ(ini.Read(u"TOP", 0).ToInt(), 5);
    // The write keeps the line's place but replaces its name with the spelling passed, here TOP.
    ini.Write(u"TOP", 7);
    EXPECT_EQ(LinesOf(ini), (Lines{u"TOP=7", u"Left=6"}));
    EXPECT_EQ(ini.Read(u"top", 0).ToInt(), 7);
}

struct ReadCase {
    const char* name;
    std::string file;
    const char16_t* key;
    IniValue::Kind kind; // kvText: found; otherwise the default 42
    const char16_t* text;
    // ToInt of the value: 0 for text that is not a number, while " 5" still gives 5.
    std::int32_t asInt;
};

class Reading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Reading, Table) {
    const ReadCase& c = GetParam();
    TempFolder dir;
    WriteBytes(dir.File("q.ini"), c.file);
    IniFile ini;
    ini.Load(dir.File("q.ini"));
    // A default of 42 shows whether the key was found: hits come back as text, misses as the
    // integer default.
    IniValue& v = ini.Read(c.key, 42);
    EXPECT_EQ(v.CurrentKind(), c.kind);
    EXPECT_EQ(std::u16string(v.AsText()), c.text);
    EXPECT_EQ(v.ToInt(), c.asInt);
}

// A name must begin the line and end right at the first '='. Blanks before or after the name make
// it a different name, while everything after the first '=' is the value, blanks and further '='
// included. An empty value counts as missing.
INSTANTIATE_TEST_SUITE_P(
    Table, Reading,
    ::testing::Values(
        ReadCase{"Present", "Top=5\r\n", u"Top", IniValue::kvText, u"5", 5},
        ReadCase{"Missing", "Left=5\r\n", u"Top", IniValue::kvInt, u"42", 42},
        ReadCase{"EmptyValueGivesTheDefault", "Top=\r\n", u"Top", IniValue::kvInt, u"42", 42},
        ReadCase{"BlankBeforeTheName", " Top=5\r\n", u"Top", IniValue::kvInt, u"42", 42},
        ReadCase{"BlankBeforeTheEqualsSign", "Top =5\r\n", u"Top", IniValue::kvInt, u"42", 42},
        ReadCase{"BlankAfterTheEqualsSignBelongsToTheValue", "Top= 5\r\n", u"Top", IniValue::kvText,
                 u" 5", 5},
        ReadCase{"BlankValueIsNotEmpty", "Top= \r\n", u"Top", IniValue::kvText, u" ", 0},
        ReadCase{"ValueKeepsItsEqualsSigns", "A=b=c\r\n", u"A", IniValue::kvText, u"b=c", 0},
        ReadCase{"LineWithoutEqualsSign", "Top\r\n", u"Top", IniValue::kvInt, u"42", 42},
        ReadCase{"NotANumber", "MoonHeight=abc\r\n", u"MoonHeight", IniValue::kvText, u"abc", 0},
        ReadCase{"KeyWithEqualsSignIsNeverFound", "a=b=1\r\n", u"a=b", IniValue::kvInt, u"42", 42},
        ReadCase{"EmptyKeyFindsAnEmptyName", "=7\r\n", u"", IniValue::kvText, u"7", 7}),
    [](const auto& info) { return std::string(info.param.name); });

// Each Read fills and returns the same IniValue, so a reference from an earlier Read changes under
// the next one; copy the value to keep it.
TEST(IniFile, ReadAnswersWithTheSameValueEachTime) {
    IniFile ini;
    ini.Write(u"Top", 5);
    IniValue& first = ini.Read(u"Top", 0);
    IniValue& second = ini.Read(u"Left", u"x");
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(Text(second), "x");
}

TEST(IniFile, AKeyWithAnEqualsSignIsWrittenButNeverFoundAgain) {
    IniFile ini;
    // The name is stored whole, as a=b=1. Read takes the name only up to the first '=', so "a=b"
    // never matches, the second Write appends, and "a" finds b=1.
    ini.Write(u"a=b", 1);
    ini.Write(u"a=b", 2);
    EXPECT_EQ(LinesOf(ini), (Lines{u"a=b=1", u"a=b=2"}));
    EXPECT_EQ(Text(ini.Read(u"a", 0)), "b=1");
}

TEST(IniFile, NewKeysGoLastAndOthersKeepTheirPlace) {
    TempFolder dir;
    // Comment and blank lines are kept in place; an existing key keeps its position and a new key
    // is appended.
    WriteBytes(dir.File("q.ini"), "# note\r\nTop=1\r\n\r\nLeft=2\r\n");
    IniFile ini;
    ini.Load(dir.File("q.ini"));
    ini.Write(u"Left", IniValue(u"3"));
    ini.Write(u"New", 4);
    EXPECT_EQ(LinesOf(ini), (Lines{u"# note", u"Top=1", u"", u"Left=3", u"New=4"}));
}

TEST(IniFile, ValuesWithLineBreaksComeBackAsSeveralLines) {
    TempFolder dir;
    IniFile out;
    // Write and Save keep line breaks inside a value, but Load splits at CR LF, lone CR and lone
    // LF alike, so one value comes back as several lines.
    out.Write(u"A", u"x\r\ny");
    out.Write(u"B", u"1\r2\n3");
    EXPECT_EQ(LinesOf(out), (Lines{u"A=x\r\ny", u"B=1\r2\n3"}));
    out.Save(dir.File("q.ini"));
    EXPECT_EQ(ReadBytes(dir.File("q.ini")), FileOf({"A=x\r\ny", "B=1\r2\n3"}));
    IniFile in;
    in.Load(dir.File("q.ini"));
    EXPECT_EQ(LinesOf(in), (Lines{u"A=x", u"y", u"B=1", u"2", u"3"}));
}

TEST(IniFile, RealsAreWrittenWithFifteenDigits) {
    IniFile ini;
    IniValue third;
    // Written with 15 significant digits, so 1/3 loses its last digits and would not read back as
    // the same double.
    third.SetReal(1.0 / 3.0);
    ini.Write(u"R", third);
    EXPECT_EQ(LinesOf(ini), (Lines{u"R=0.333333333333333"}));
}

// ---- files that are not there or cannot be used ----

TEST(IniFile, AMissingFileLoadsAsNothingAndKeepsTheLines) {
    TempFolder dir;
    IniFile ini;
    ini.Write(u"Top", 1);
    EXPECT_FALSE(ini.Load(dir.File("none.ini")));
    EXPECT_FALSE(ini.Load(dir.File("none/q.ini")));
    WriteBytes(dir.File("plain"), "x");
    EXPECT_FALSE(ini.Load(dir.File("plain/q.ini"))); // a file where a folder should be
    // The lines survive each false Load, so a failed load never clears the store.
    EXPECT_EQ(LinesOf(ini), (Lines{u"Top=1"}));
}

// Runs f and requires a FileError whose message holds the path and strerror(errnum) and whose
// Errno is errnum; returning normally counts as a failure.
void ExpectFileError(const std::function<void()>& f, const std::string& path, int errnum) {
    try {
        f();
        ADD_FAILURE() << "no FileError for " << path;
    } catch (const FileError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find(path), std::string::npos) << what;
        EXPECT_NE(what.find(std::strerror(errnum)), std::string::npos) << what;
        EXPECT_EQ(e.Errno(), errnum) << what;
    }
}

TEST(IniFile, AFileThatCannotBeReadRaisesFileError) {
    TempFolder dir;
    const std::string path = dir.File("q.ini");
    std::filesystem::create_directory(path);
    IniFile ini;
    ini.Write(u"Top", 1);
    // A folder at the path is an error, EISDIR, not the false a missing file gives, and the lines
    // are kept.
    ExpectFileError([&] { ini.Load(path); }, path, EISDIR);
    EXPECT_EQ(LinesOf(ini), (Lines{u"Top=1"}));
}

TEST(IniFile, AFileThatCannotBeCreatedRaisesFileError) {
    TempFolder dir;
    IniFile ini;
    ini.Write(u"Top", 1);
    const std::string noFolder = dir.File("none/q.ini");
    // A missing parent folder gives ENOENT; a folder at the target gives EISDIR and is left
    // untouched.
    ExpectFileError([&] { ini.Save(noFolder); }, noFolder, ENOENT);

    const std::string folder = dir.File("q.ini");
    std::filesystem::create_directory(folder);
    ExpectFileError([&] { ini.Save(folder); }, folder, EISDIR);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"q.ini"}) << "no temporary file is left";
}

TEST(IniFile, SaveReplacesTheFileAndKeepsItsPermissions) {
    TempFolder dir;
    const std::string path = dir.File("q.ini");
    WriteBytes(path, "old");
    // Mode 0640 differs from the new-file result of the next test, so the check shows that the old
    // mode is carried over to the replacement.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    IniFile ini;
    ini.Write(u"Top", 1);
    ini.Save(path);
    EXPECT_EQ(ReadBytes(path), FileOf({"Top=1"}));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"q.ini"});
}

TEST(IniFile, ANewFileGetsTheUsualPermissions) {
    TempFolder dir;
    // The umask is put back before any assertion, so a failure cannot leave it changed for later
    // tests.
    const mode_t previous = ::umask(022);
    IniFile ini;
    ini.Save(dir.File("q.ini"));
    ::umask(previous);
    struct stat st {};
    ASSERT_EQ(::stat(dir.File("q.ini").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

// A save whose writing fails midway (the file size limit is hit) leaves the
// old file as it was and no temporary file behind. The limit is set in a
// child process so the test program itself is not affected.
TEST(IniFile, AFailedSaveLeavesTheOldFileIntact) {
    TempFolder dir;
    const std::string path = dir.File("q.ini");
    const std::string old = FileOf({"Qorva=0.3", "Top=5"});
    WriteBytes(path, old);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // At the size limit SIGXFSZ would kill the child; with it ignored, the write fails with
        // EFBIG instead.
        std::signal(SIGXFSZ, SIG_IGN);
        // 64 bytes hold the mark and barely two lines, while fifty lines of about 30 bytes each
        // need far more, so the write fails partway.
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        IniFile ini;
        for (int i = 0; i < 50; ++i)
            ini.Write(IniValue(u"Key") + IniValue(i), 123456789);
        int status = 1; // no error raised
        try {
            ini.Save(path);
        } catch (const FileError& e) {
            const std::string what = e.what();
            status = what.find(path) != std::string::npos &&
                             what.find(std::strerror(EFBIG)) != std::string::npos
                         ? 0
                         : 2;
        }
        ::_exit(status);
    }
    int status = 0;
    // Only the parent checks the file, and only after the child has finished.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child died";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no FileError, 2: FileError without path or reason";
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"q.ini"});
}

} // namespace
