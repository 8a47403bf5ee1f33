#pragma once
// What the user sets: the window's place, the display fields, the observer's
// place and the events told, as plain data, with the one table that names
// their keys, order and defaults.
// Plain code, so a save can also run at process exit when the toolkit is gone.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gfx/Color.h"

// How the age label is laid out, from the DispMoonAge number.
enum class AgeLabelMode {
    Shown,
    Hidden,
    HiddenWithoutRoom,
};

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
    // The events told as notifications, comma-separated names ("full-moon,
    // moonrise"), as written; unset (nothing told) when the file has none.
    std::optional<std::u16string> notify;

    bool ShowsAge() const { return showAge == 1; }
    // Only 0 leaves the picture the extra room a hidden label gives on tall
    // pictures; other values than 0 and 1 hide the label without it.
    AgeLabelMode AgeLabel() const {
        return showAge == 1   ? AgeLabelMode::Shown
               : showAge == 0 ? AgeLabelMode::Hidden
                              : AgeLabelMode::HiddenWithoutRoom;
    }
    // The height the window is laid out with: a hand-edited MoonHeight brought
    // into 0..kMaxMoonHeight. Below 0 there is nothing to draw; above it the
    // picture would only cost memory (2050 x 2050 covers any screen's height).
    int EffectiveMoonHeight() const;
    bool StaysOnTop() const { return topMost == 1; }
    bool SouthernView() const { return hemisphere == 1; }
    bool TurnsAsSeen() const { return orientation == 1; }

    // The values a missing file or key stands for.
    static GadgetSettings Defaults();

    friend bool operator==(const GadgetSettings&, const GadgetSettings&) = default;
};

constexpr std::int32_t kMaxMoonHeight = 2048;

// The moon heights the options dialog offers, in its list's order.
inline constexpr std::array<std::int32_t, 9> kOfferedMoonHeights = {16, 24, 32, 40, 48,
                                                                    56, 64, 72, 80};
inline constexpr std::int32_t kOfferedMoonHeightStep = 8;
static_assert(kOfferedMoonHeights.back() - kOfferedMoonHeights.front() ==
              kOfferedMoonHeightStep * std::int32_t(kOfferedMoonHeights.size() - 1));

// The list entry a height selects: the entry below a height between two,
// the division truncating toward zero; outside 0..8 nothing is selected.
constexpr int OfferedMoonHeightIndex(std::int32_t moonHeight) {
    return moonHeight / kOfferedMoonHeightStep -
           kOfferedMoonHeights.front() / kOfferedMoonHeightStep;
}
// The height a list entry stands for, continued past the list's ends: with
// nothing selected (-1) that is 8.
constexpr std::int32_t OfferedMoonHeight(int index) {
    return kOfferedMoonHeights.front() + index * kOfferedMoonHeightStep;
}

// One row per key, in the file's order (after the marker).
struct SettingKey {
    std::u16string_view name;
    std::int32_t GadgetSettings::*member;
    std::int32_t defaultValue;
    // Offered in the options dialog (the moon colours are set by hand only).
    bool inOptionsDialog = false;
    // Left out of the file while it holds the default, so a file that never
    // used a later key keeps its bytes.
    bool omitDefault = false;
};

inline constexpr SettingKey kSettingKeys[] = {
    {.name = u"Top", .member = &GadgetSettings::top, .defaultValue = 100},
    {.name = u"Left", .member = &GadgetSettings::left, .defaultValue = 200},
    {.name = u"MoonHeight",
     .member = &GadgetSettings::moonHeight,
     .defaultValue = 40,
     .inOptionsDialog = true},
    {.name = u"DispMoonAge",
     .member = &GadgetSettings::showAge,
     .defaultValue = 1,
     .inOptionsDialog = true},
    {.name = u"FormColor",
     .member = &GadgetSettings::formColor,
     .defaultValue = kDefaultFormColor,
     .inOptionsDialog = true},
    {.name = u"MoonColor", .member = &GadgetSettings::moonColor, .defaultValue = 0x00FFFF},
    {.name = u"MoonShadowColor",
     .member = &GadgetSettings::moonShadowColor,
     .defaultValue = 0x303030},
    {.name = u"TimeColor",
     .member = &GadgetSettings::timeColor,
     .defaultValue = kDefaultTimeColor,
     .inOptionsDialog = true},
    {.name = u"TopMost",
     .member = &GadgetSettings::topMost,
     .defaultValue = 1,
     .inOptionsDialog = true},
    // Set from the menu.
    {.name = u"Hemisphere",
     .member = &GadgetSettings::hemisphere,
     .defaultValue = 0,
     .omitDefault = true},
    {.name = u"Orientation",
     .member = &GadgetSettings::orientation,
     .defaultValue = 0,
     .omitDefault = true},
};

// The place's keys, written after the table's keys and only when set, with a
// full stop whatever the locale.
inline constexpr std::u16string_view kLatitudeKey = u"Latitude";
inline constexpr std::u16string_view kLongitudeKey = u"Longitude";
// Written after them, only when set.
inline constexpr std::u16string_view kNotifyKey = u"Notify";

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
