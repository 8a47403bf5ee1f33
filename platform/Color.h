#pragma once
// Colours as 32-bit signed 0x00BBGGRR (red in the low byte). Negative values
// name system colours; ColorToRGB resolves them through a table that the GUI
// layer fills from the toolkit's palette.

#include <cstdint>

using TColor = std::int32_t;

// System colour identifiers: the high byte 0xFF marks a system colour, the low
// byte is its index.
constexpr TColor SystemColor(int index) {
    return static_cast<TColor>(0xFF000000u | unsigned(index));
}
constexpr TColor clScrollBar = SystemColor(0);
constexpr TColor clBackground = SystemColor(1);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clGrayText = SystemColor(17);
constexpr TColor clBtnText = SystemColor(18);
constexpr TColor clBtnHighlight = SystemColor(20);
constexpr int kSystemColorCount = 32;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;

constexpr int GetRValue(TColor c) {
    return c & 0xFF;
}
constexpr int GetGValue(TColor c) {
    return (c >> 8) & 0xFF;
}
constexpr int GetBValue(TColor c) {
    return (c >> 16) & 0xFF;
}
constexpr TColor RGB(int r, int g, int b) {
    return static_cast<TColor>((unsigned(r) & 0xFF) | ((unsigned(g) & 0xFF) << 8) |
                               ((unsigned(b) & 0xFF) << 16));
}

// A system colour becomes its current RGB value; an RGB value comes back with
// only its low three bytes.
TColor ColorToRGB(TColor c);

// Sets the RGB value a system colour index resolves to (indexes outside the
// table are ignored).
void SetSystemColor(int index, TColor rgb);
