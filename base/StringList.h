#pragma once
// An ordered list of UTF-16 lines with name=value access and whole-file
// load and save, as the settings file needs it. Not sorted, duplicates
// allowed, names compared without regard to case (CaseCompare.h).

#include <string>
#include <string_view>
#include <vector>

class StringList {
public:
    int Count() const { return int(lines_.size()); }
    const std::u16string& operator[](int index) const { return lines_.at(std::size_t(index)); }

    void Add(std::u16string_view line);
    void Put(int index, std::u16string_view line); // replaces the line at index
    void Clear();

    // The text before the first '=' and the text after it. A line without '='
    // has an empty name and value and is never found by a name.
    std::u16string Name(int index) const;
    std::u16string ValueFromIndex(int index) const;

    // The first line whose whole name matches, or -1.
    int IndexOfName(std::u16string_view name) const;

    // Replaces the lines by those of text: a line ends at CR LF, a lone CR or
    // a lone LF; a break at the very end adds no line; a NUL ends the text.
    void SetText(std::u16string_view text);

    // Decodes a file's bytes by their byte-order mark (FF FE UTF-16LE, FE FF
    // UTF-16BE, EF BB BF UTF-8, none: the locale's 8-bit encoding).
    static std::u16string DecodeFileBytes(std::string_view bytes);

    // The file form: FF FE, then each line in UTF-16LE followed by CR LF.
    std::string FileBytes() const;

    // path is the file system's bytes, used as they are. Throws FileError
    // when the file cannot be opened or read (Errno() tells which, ENOENT for
    // a missing file); the lines are then unchanged.
    void LoadFromFile(const std::string& path);
    // The same, but false for a file that is not there (ENOENT, ENOTDIR),
    // the lines then unchanged; any other failure still throws.
    bool LoadFromFileIfPresent(const std::string& path);
    // fileName is converted to UTF-8 for the file system.
    void LoadFromFile(std::u16string_view fileName);

    // Replaces the file atomically: a temporary file in the same folder is
    // written, flushed to disk and renamed over the target, keeping the old
    // file's permissions. On failure the old file stays as it was, the
    // temporary file is removed and FileError names the target.
    void SaveToFile(const std::string& path) const;
    void SaveToFile(std::u16string_view fileName) const;

private:
    std::vector<std::u16string> lines_;
};
