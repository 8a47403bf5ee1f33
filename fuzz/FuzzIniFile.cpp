#include "FuzzIniFile.h"

#include "base/Codepage.h"
#include "base/Text.h"
#include "store/IniFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// One folder per process for the input and output files, removed at exit.
// In memory where possible: every save flushes to disk, which would
// otherwise set the pace.
class Folder {
public:
    Folder() {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "qorva-fuzz-XXXXXX");
        if (!mkdtemp(pattern.data()))
            std::abort();
        path_ = pattern;
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::u16string File(const char* name) const { return Utf8ToUtf16((path_ / name).string()); }

private:
    std::filesystem::path path_;
};

void Check(bool ok) {
    if (!ok)
        std::abort();
}

// Uses a value in every way the program might.
void Exercise(IniValue v) {
    v.ToInt();
    v.ToReal();
    v.AsText();
    v + IniValue(1);
    v + IniValue(u"x");
    IniValue half;
    half.SetReal(0.5);
    v + half;
    const bool empty = v == IniValue(u"");
    Check(empty == (*v.AsText() == u'\0'));
    Check(!(v == IniValue(0)) || v.ToInt() == 0);
    v.ConvertTo(IniValue::kvStrictInt);
}

} // namespace

int FuzzIniFileOneInput(const std::uint8_t* data, std::size_t size) {
    static const Folder folder;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::u16string in = folder.File("in.ini");
    const std::u16string out = folder.File("out.ini");
    std::ofstream(Utf16ToUtf8(in), std::ios::binary | std::ios::trunc) << bytes;

    IniFile ini;
    Check(ini.Load(Utf16ToUtf8(in)));
    for (const char16_t* key : {u"Qorva", u"Top", u"MoonHeight", u"TOPMOST", u"", u"="})
        Exercise(ini.Read(key, 7));
    // Keys and values taken from the input itself.
    const int count = ini.Lines().Count();
    if (count > 0) {
        const std::u16string name = ini.Lines().Name(0);
        const std::u16string value = ini.Lines().ValueFromIndex(count - 1);
        Exercise(ini.Read(name.c_str(), value.c_str()));
        ini.Write(name.c_str(), value.c_str());
        ini.Write(value.c_str(), name.c_str());
    }
    ini.Write(u"Top", 100);

    // Lines never hold a break or a NUL after a load, so a save loads back
    // to the very same lines.
    ini.Save(Utf16ToUtf8(out));
    IniFile back;
    Check(back.Load(Utf16ToUtf8(out)));
    Check(back.Lines().Count() == ini.Lines().Count());
    for (int i = 0; i < ini.Lines().Count(); ++i)
        Check(back.Lines()[i] == ini.Lines()[i]);

    // The 8-bit decoders the locale may pick.
    for (const char* codeset : {"EUC-JP", "SHIFT_JIS", "ISO-8859-1", "UTF-8"})
        Utf16ToCodeset(CodesetToUtf16(bytes, codeset), codeset);
    return 0;
}
