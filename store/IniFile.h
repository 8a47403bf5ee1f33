#pragma once
// IniFile: the lines of a key=value settings file, read and written whole.
// No sections, comments or quoting; the name is everything before a line's
// first '=', matched against a key without regard to case. The first
// matching line is the one read and the one replaced; new keys go last.

#include "base/StringList.h"
#include "store/IniValue.h"

#include <string>

class IniFile {
public:
    IniFile() = default;
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    // True when the file exists and its lines replaced ours, false when there
    // is no such file (the lines stay). Throws FileError when it exists but
    // cannot be read. The path is the file system's bytes, used as they are.
    bool Load(const std::string& path);

    // Replaces the file atomically with FF FE and every line in UTF-16LE
    // followed by CR LF. Throws FileError naming the file when it cannot be
    // written; the old file is then untouched.
    void Save(const std::string& path);

    // The value after the key's '=', as text; the default when the key is
    // missing or its value empty. Valid until the next Read on this store.
    IniValue& Read(IniValue key, IniValue def);

    // Replaces the first line of that name by key=value, or adds it last.
    void Write(IniValue key, IniValue value);

    const StringList& Lines() const { return lines; }

private:
    StringList lines;
    IniValue readValue{0};
};
