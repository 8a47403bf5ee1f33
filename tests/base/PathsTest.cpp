/*
 * Checks FolderOf, FileNameOf and BaseNameOf against one table of paths, first as narrow strings
 * and then widened to UTF-16, plus one non-ASCII UTF-16 path. Each row gives the expected folder,
 * file name and base name, covering the root, doubled and trailing separators, no separator, empty
 * input, and dots in the folder or at either end of the name.
 */
#include <gtest/gtest.h>

#include "base/Paths.h"

namespace {

struct PathCase {
    const char* path;
    const char* folder;
    const char* fileName;
    const char* baseName;
};

// The folder is the text before the last separator, "/" when that is empty and "." when there is
// none, so "a//b" keeps "a/". The base name drops from the last dot of the file name on:
// "my.moon.bin" gives "my.moon", ".ini" gives "" and "moon." gives "moon".
const PathCase Cases[] = {
    {"/opt/qorva/qorva", "/opt/qorva", "qorva", "qorva"},
    {"/opt/qorva/qorva.exe", "/opt/qorva", "qorva.exe", "qorva"},
    {"/opt/q.d/my.moon.bin", "/opt/q.d", "my.moon.bin", "my.moon"},
    {"/opt/q.d/qorva", "/opt/q.d", "qorva", "qorva"}, // a dot in the folder is no extension
    {"/qorva", "/", "qorva", "qorva"},                // the root keeps its separator
    {"/", "/", "", ""},
    {"//qorva", "/", "qorva", "qorva"},
    {"a//b", "a/", "b", "b"},
    {"/opt/qorva/", "/opt/qorva", "", ""},
    {"qorva.ini", ".", "qorva.ini", "qorva"}, // no separator: the current folder
    {"", ".", "", ""},
    {"/home/u/.ini", "/home/u", ".ini", ""},
    {"/home/u/moon.", "/home/u", "moon.", "moon"},
    {"/opt/moon gadget.run", "/opt", "moon gadget.run", "moon gadget"},
};

TEST(Paths, SplitOnTheLastSeparator) {
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FolderOf(std::string(c.path)), c.folder);
        EXPECT_EQ(FileNameOf(std::string(c.path)), c.fileName);
        EXPECT_EQ(BaseNameOf(std::string(c.path)), c.baseName);
    }
}

// UTF-16 paths split at the same places, non-ASCII names included.
TEST(Paths, Utf16SplitsTheSame) {
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.path);
        const std::string path = c.path;
        // Widening each char to one char16_t is only right because every table path is ASCII; the
        // non-ASCII case below uses UTF-16 literals instead.
        const std::u16string wide(path.begin(), path.end()); // ASCII only
        const std::string folder = c.folder;
        const std::string fileName = c.fileName;
        const std::string baseName = c.baseName;
        EXPECT_EQ(FolderOf(wide), std::u16string(folder.begin(), folder.end()));
        EXPECT_EQ(FileNameOf(wide), std::u16string(fileName.begin(), fileName.end()));
        EXPECT_EQ(BaseNameOf(wide), std::u16string(baseName.begin(), baseName.end()));
    }
    // Splitting must work on UTF-16 code units outside ASCII as well, not only on the widened
    // table.
    EXPECT_EQ(FolderOf(std::u16string(u"/月齢/月.ini")), u"/月齢");
    EXPECT_EQ(FileNameOf(std::u16string(u"/月齢/月.ini")), u"月.ini");
    EXPECT_EQ(BaseNameOf(std::u16string(u"/月齢/月.ini")), u"月");
}

} // namespace
