/*
 * Resolves colours. RGB values are masked to three bytes, and system colours are looked up in a
 * table that SetSystemColor overwrites.
 */
#include "gfx/Color.h"

#include <array>

namespace {

// Classic light theme values until the GUI layer installs the palette.
std::array<Color, kSystemColorCount> systemColors = [] {
    std::array<Color, kSystemColorCount> t{};
    // Indexes not set below keep this light grey.
    t.fill(0xF0F0F0);
    t[0] = 0xC8C8C8;
    t[1] = 0x000000;
    t[5] = 0xFFFFFF;
    t[8] = 0x000000;
    t[13] = 0xD77800;
    t[14] = 0xFFFFFF;
    t[15] = 0xF0F0F0;
    t[16] = 0xA0A0A0;
    t[17] = 0x6D6D6D;
    t[18] = 0x000000;
    t[20] = 0xFFFFFF;
    return t;
}();

} // namespace

Color ColorToRGB(Color c) {
    if (c < 0) {
        // Any negative value reads its low byte. clHighlight, 0xFF00000D, gives index 13 and
        // 0xD77800; indexes 32 and up give black.
        const int index = c & 0xFF;
        return index < kSystemColorCount ? systemColors[index] : 0;
    }
    return c & 0xFFFFFF;
}

void SetSystemColor(int index, Color rgb) {
    if (index >= 0 && index < kSystemColorCount)
        systemColors[index] = rgb & 0xFFFFFF;
}
