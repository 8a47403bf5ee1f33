#include "Kini.h"

#include "FileError.h"

#include <cerrno>
#include <string>

int kini::Load(kvar fileName) {
    try {
        lines.LoadFromFile(fileName.AsText());
    } catch (const FileError& e) {
        // Only a file that is not there counts as no file; any other failure
        // must reach the user rather than pass for an empty store.
        if (e.Errno() == ENOENT || e.Errno() == ENOTDIR)
            return 0;
        throw;
    }
    return 1;
}

int kini::Save(kvar fileName) {
    lines.SaveToFile(fileName.AsText());
    return 1;
}

kvar& kini::Read(kvar key, kvar def) {
    const int index = lines.IndexOfName(key.AsText());
    const std::u16string found = index < 0 ? std::u16string() : lines.ValueFromIndex(index);
    readValue = found.c_str();
    if (readValue == kvar(u""))
        readValue = def;
    return readValue;
}

void kini::Write(kvar key, kvar value) {
    const int index = lines.IndexOfName(key.AsText());
    kvar line = key + kvar(u"=") + kvar(value.AsText());
    if (index < 0)
        lines.Add(line.AsText());
    else
        lines.Put(index, line.AsText());
}
