#pragma once
// The settings file's keys, defaults and order, and its writer. Plain code, so
// it can also run at process exit when the toolkit is already gone.

#include <cstdint>
#include <string>

#include "base/Product.h"
#include "gfx/Color.h"

constexpr std::int32_t kDefaultTop = 100;
constexpr std::int32_t kDefaultLeft = 200;
constexpr std::int32_t kDefaultMoonHeight = 40;
constexpr std::int32_t kDefaultDispMoonAge = 1;
constexpr std::int32_t kDefaultMoonColor = 0x00FFFF;
constexpr std::int32_t kDefaultMoonShadowColor = 0x303030;
constexpr std::int32_t kDefaultTopMost = 1;

// Everything a save writes: the window's place and the seven display fields.
struct SettingsRecord {
    std::int32_t Top = kDefaultTop;
    std::int32_t Left = kDefaultLeft;
    std::int32_t MoonHeight = kDefaultMoonHeight;
    std::int32_t DispMoonAge = kDefaultDispMoonAge;
    std::int32_t FormColor = kDefaultFormColor;
    std::int32_t MoonColor = kDefaultMoonColor;
    std::int32_t MoonShadowColor = kDefaultMoonShadowColor;
    std::int32_t TimeColor = kDefaultTimeColor;
    std::int32_t TopMost = kDefaultTopMost;
};

// Replaces the file with the marker and the ten keys in their order; throws
// FileError naming the path and the reason, leaving the old file intact.
void WriteSettingsFile(const std::u16string& path, const SettingsRecord& r);
