/*
 * Loads and saves GadgetSettings through an INI file, driven by the kSettingKeys table, whose
 * member pointers let one loop default, read, write or copy every integer field. The place and the
 * Notify key are handled by hand after the table. A load returns Foreign and touches nothing when
 * a file loads but its marker is missing or reads as 0. A save rebuilds the whole file, marker
 * first.
 */
#include "settings/GadgetSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/Product.h"
#include "base/Text.h"
#include "store/IniFile.h"
#include "store/IniValue.h"

namespace {

IniValue KeyName(const SettingKey& k) {
    return IniValue(std::u16string(k.name).c_str());
}

// A decimal number and nothing else (a leading '+' allowed), with a full
// stop; nothing for an empty or other text, NaN or an infinity.
std::optional<double> ReadDegrees(IniFile& ini, std::u16string_view key) {
    IniValue& value = ini.Read(IniValue(std::u16string(key).c_str()), IniValue(u""));
    std::string text;
    for (const char16_t* p = value.AsText(); *p; ++p) {
        // Any character above ASCII rejects the value instead of being narrowed.
        if (*p > 0x7F)
            return std::nullopt;
        text.push_back(static_cast<char>(*p));
    }
    std::string_view digits(text);
    while (!digits.empty() && (digits.front() == ' ' || digits.front() == '\t'))
        digits.remove_prefix(1);
    while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\t'))
        digits.remove_suffix(1);
    // The '+' is dropped only when no '-' follows, since from_chars takes no '+'; " +12.5 "
    // becomes "12.5", while "+-5" keeps its '+' and fails.
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-')
        digits.remove_prefix(1);
    double degrees = 0.0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), degrees);
    // A missing key reads as the empty default and fails here, so the field stays unset.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() ||
        !std::isfinite(degrees))
        return std::nullopt;
    return degrees;
}

void WriteDegrees(IniFile& ini, std::u16string_view key, double degrees) {
    char digits[32];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, degrees);
    // If to_chars fails, the key is written with empty text.
    std::u16string text(digits, ec == std::errc() ? end : digits);
    ini.Write(IniValue(std::u16string(key).c_str()), IniValue(text.c_str()));
}

} // namespace

GadgetSettings GadgetSettings::Defaults() {
    GadgetSettings s;
    for (const SettingKey& k : kSettingKeys)
        s.*k.member = k.defaultValue;
    return s;
}

int GadgetSettings::EffectiveMoonHeight() const {
    // For example, 5000 becomes 2048 and -3 becomes 0.
    return std::clamp(moonHeight, 0, kMaxMoonHeight);
}

void CopyDialogFields(const GadgetSettings& from, GadgetSettings& to) {
    for (const SettingKey& k : kSettingKeys)
        if (k.inOptionsDialog)
            to.*k.member = from.*k.member;
    // The place is not in the table, so it is copied here.
    to.latitude = from.latitude;
    to.longitude = from.longitude;
}

LoadResult LoadSettings(const std::string& path, GadgetSettings& settings) {
    IniFile ini;
    if (ini.Load(path)) {
        const IniValue marker(std::u16string(kMarkerKey).c_str());
        if (ini.Read(marker, IniValue(0)).ToReal() == 0)
            return LoadResult::Foreign;
    }
    // When no file was loaded, each Read yields the row's default.
    for (const SettingKey& k : kSettingKeys)
        settings.*k.member = ini.Read(KeyName(k), IniValue(k.defaultValue)).ToInt();
    settings.latitude = ReadDegrees(ini, kLatitudeKey);
    settings.longitude = ReadDegrees(ini, kLongitudeKey);
    const std::u16string notify =
        ini.Read(IniValue(std::u16string(kNotifyKey).c_str()), IniValue(u"")).AsText();
    // An empty Notify value counts as unset, the same as a missing key.
    settings.notify = notify.empty() ? std::nullopt : std::optional(notify);
    return LoadResult::Loaded;
}

void SaveSettings(const std::string& path, const GadgetSettings& settings) {
    IniFile ini;
    ini.Write(IniValue(std::u16string(kMarkerKey).c_str()), IniValue(kVersionText));
    for (const SettingKey& k : kSettingKeys)
        if (!k.omitDefault || settings.*k.member != k.defaultValue)
            ini.Write(KeyName(k), IniValue(settings.*k.member));
    if (settings.latitude)
        WriteDegrees(ini, kLatitudeKey, *settings.latitude);
    if (settings.longitude)
        WriteDegrees(ini, kLongitudeKey, *settings.longitude);
    // An empty list is not written, which matches the load side reading empty as unset.
    if (settings.notify && !settings.notify->empty())
        ini.Write(IniValue(std::u16string(kNotifyKey).c_str()), IniValue(settings.notify->c_str()));
    ini.Save(path);
}
