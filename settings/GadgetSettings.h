#pragma once
// What the user sets: the window's place and the eight display fields, as
// plain data, with the one table that names their keys, order and defaults.
// Plain code, so a save can also run at process exit when the toolkit is gone.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gfx/Color.h"

// Every field is the 32-bit number the file stores. A hand-edited value is
// kept as written (and written back so); it is brought into range only where
// it is used.
struct GadgetSettings {
    std::int32_t top = 0;
    std::int32_t left = 0;
    std::int32_t moonHeight = 0;
    std::int32_t showAge = 0; // 1 shows the age under the picture
    Color formColor = 0;
    Color moonColor = 0;
    Color moonShadowColor = 0;
    Color timeColor = 0;
    std::int32_t topMost = 0;     // 1 keeps the window above the others
    std::int32_t hemisphere = 0;  // 1 shows the Moon as seen from the south
    std::int32_t orientation = 0; // 1 turns the picture as seen from the place
    // The observer's place in decimal degrees, north and east positive; unset
    // when the file has no such key (or no number there). A number out of
    // range is kept as written and not used.
    std::optional<double> latitude;
    std::optional<double> longitude;

    bool ShowsAge() const { return showAge == 1; }
    bool StaysOnTop() const { return topMost == 1; }
    bool SouthernView() const { return hemisphere == 1; }
    bool TurnsAsSeen() const { return orientation == 1; }

    // The values a missing file or key stands for.
    static GadgetSettings Defaults();

    friend bool operator==(const GadgetSettings&, const GadgetSettings&) = default;
};

constexpr std::int32_t kMaxMoonHeight = 2048;

// One row per key, in the file's order (after the marker).
struct SettingKey {
    std::u16string_view name;
    std::int32_t GadgetSettings::*member;
    std::int32_t defaultValue;
    // Where the value is brought into range before use; the file keeps it as
    // written.
    std::int32_t low = INT32_MIN;
    std::int32_t high = INT32_MAX;
    // Offered in the options dialog (the moon colours are set by hand only).
    bool inOptionsDialog = false;
    // Left out of the file while it holds the default, so a file that never
    // used a later key keeps its bytes.
    bool omitDefault = false;
};

inline constexpr SettingKey kSettingKeys[] = {
    {u"Top", &GadgetSettings::top, 100},
    {u"Left", &GadgetSettings::left, 200},
    // Pictures past the largest screen only cost memory: 0 to 2048 reaches the
    // toolkit.
    {u"MoonHeight", &GadgetSettings::moonHeight, 40, 0, kMaxMoonHeight, true},
    {u"DispMoonAge", &GadgetSettings::showAge, 1, INT32_MIN, INT32_MAX, true},
    {u"FormColor", &GadgetSettings::formColor, kDefaultFormColor, INT32_MIN, INT32_MAX, true},
    {u"MoonColor", &GadgetSettings::moonColor, 0x00FFFF},
    {u"MoonShadowColor", &GadgetSettings::moonShadowColor, 0x303030},
    {u"TimeColor", &GadgetSettings::timeColor, kDefaultTimeColor, INT32_MIN, INT32_MAX, true},
    {u"TopMost", &GadgetSettings::topMost, 1, INT32_MIN, INT32_MAX, true},
    // Set from the menu.
    {u"Hemisphere", &GadgetSettings::hemisphere, 0, INT32_MIN, INT32_MAX, false, true},
    {u"Orientation", &GadgetSettings::orientation, 0, INT32_MIN, INT32_MAX, false, true},
};

// The place's keys, written after the table's keys and only when set, with a
// full stop whatever the locale.
inline constexpr std::u16string_view kLatitudeKey = u"Latitude";
inline constexpr std::u16string_view kLongitudeKey = u"Longitude";

// The key that marks a file as ours; its value is the version that wrote it.
inline constexpr std::u16string_view kMarkerKey = u"Qorva";

// Copies the fields the options dialog offers (the place too) from one record
// to another.
void CopyDialogFields(const GadgetSettings& from, GadgetSettings& to);

enum class LoadResult {
    Loaded,  // from the file, or the defaults when there is none
    Foreign, // a file is there but is not ours: it must be left alone
};

// Reads the settings file at path (the file system's bytes) into settings
// (defaults for missing keys). Throws FileError when a file is there but
// cannot be read.
LoadResult LoadSettings(const std::string& path, GadgetSettings& settings);

// Replaces the file with the marker and the keys in their order (an
// omitDefault key only when it differs from its default, the place's keys
// only when set); throws
// FileError naming the path and the reason, leaving the old file intact.
void SaveSettings(const std::string& path, const GadgetSettings& settings);
