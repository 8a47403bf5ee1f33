#pragma once
// Colours as 32-bit signed 0x00BBGGRR (red in the low byte). Negative values
// name system colours; ColorToRGB resolves them through a table that the GUI
// layer fills from the toolkit's palette.

#include <cstdint>

using Color = std::int32_t;

// System colour identifiers: the high byte 0xFF marks a system colour, the low
// byte is its index.
constexpr Color SystemColor(int index) {
    return static_cast<Color>(0xFF000000u | unsigned(index));
}
constexpr Color clScrollBar = SystemColor(0);
constexpr Color clBackground = SystemColor(1);
constexpr Color clWindow = SystemColor(5);
constexpr Color clWindowText = SystemColor(8);
constexpr Color clHighlight = SystemColor(13);
constexpr Color clHighlightText = SystemColor(14);
constexpr Color clBtnFace = SystemColor(15);
constexpr Color clBtnShadow = SystemColor(16);
constexpr Color clGrayText = SystemColor(17);
constexpr Color clBtnText = SystemColor(18);
constexpr Color clBtnHighlight = SystemColor(20);
constexpr int kSystemColorCount = 32;

constexpr Color clBlack = 0x000000;
constexpr Color clWhite = 0xFFFFFF;

// The gadget's own colours: its body and the age written on it.
constexpr Color kDefaultFormColor = 0x984E00;
constexpr Color kDefaultTimeColor = 0xD8E9EC;

// A colour's channels, 0 to 255, and the colour of three channels (bits above
// the low byte of each are dropped).
constexpr int Red(Color c) {
    return c & 0xFF;
}
constexpr int Green(Color c) {
    return (c >> 8) & 0xFF;
}
constexpr int Blue(Color c) {
    return (c >> 16) & 0xFF;
}
constexpr Color RgbColor(int r, int g, int b) {
    return static_cast<Color>((unsigned(r) & 0xFF) | ((unsigned(g) & 0xFF) << 8) |
                              ((unsigned(b) & 0xFF) << 16));
}

// A system colour becomes its current RGB value; an RGB value comes back with
// only its low three bytes.
Color ColorToRGB(Color c);

// Sets the RGB value a system colour index resolves to (indexes outside the
// table are ignored).
void SetSystemColor(int index, Color rgb);
