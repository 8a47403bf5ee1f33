#include "store/IniFile.h"

#include "base/Text.h"

#include <string>

bool IniFile::Load(const std::string& path) {
    // Only a file that is not there counts as no file; any other failure
    // must reach the user rather than pass for an empty store.
    return lines.LoadFromFileIfPresent(path);
}

void IniFile::Save(const std::string& path) {
    lines.SaveToFile(path);
}

IniValue& IniFile::Read(IniValue key, IniValue def) {
    const int index = lines.IndexOfName(key.AsText());
    const std::u16string found = index < 0 ? std::u16string() : lines.ValueFromIndex(index);
    readValue = found.c_str();
    if (readValue == IniValue(u""))
        readValue = def;
    return readValue;
}

void IniFile::Write(IniValue key, IniValue value) {
    const int index = lines.IndexOfName(key.AsText());
    IniValue line = key + IniValue(u"=") + IniValue(value.AsText());
    if (index < 0)
        lines.Add(line.AsText());
    else
        lines.Put(index, line.AsText());
}
