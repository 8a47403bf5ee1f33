#include "settings/GadgetSettings.h"

#include <filesystem>

#include "base/Product.h"
#include "base/Text.h"
#include "store/IniFile.h"
#include "store/IniValue.h"

namespace {

IniValue KeyName(const SettingKey& k) {
    return IniValue(std::u16string(k.name).c_str());
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::path(path), ec);
}

} // namespace

GadgetSettings GadgetSettings::Defaults() {
    GadgetSettings s;
    for (const SettingKey& k : kSettingKeys)
        s.*k.member = k.defaultValue;
    return s;
}

void CopyDialogFields(const GadgetSettings& from, GadgetSettings& to) {
    for (const SettingKey& k : kSettingKeys)
        if (k.inOptionsDialog)
            to.*k.member = from.*k.member;
}

LoadResult LoadSettings(const std::string& path, GadgetSettings& settings) {
    IniFile ini;
    ini.Load(path);
    if (FileExists(path)) {
        const IniValue marker(std::u16string(kMarkerKey).c_str());
        if (ini.Read(marker, IniValue(0)).ToReal() == 0)
            return LoadResult::Foreign;
    }
    for (const SettingKey& k : kSettingKeys)
        settings.*k.member = ini.Read(KeyName(k), IniValue(k.defaultValue)).ToInt();
    return LoadResult::Loaded;
}

void SaveSettings(const std::string& path, const GadgetSettings& settings) {
    IniFile ini;
    ini.Write(IniValue(std::u16string(kMarkerKey).c_str()), IniValue(kVersionText));
    for (const SettingKey& k : kSettingKeys)
        if (!k.omitDefault || settings.*k.member != k.defaultValue)
            ini.Write(KeyName(k), IniValue(settings.*k.member));
    ini.Save(path);
}
