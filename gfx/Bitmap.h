#pragma once
// A raster picture of 24 bits per pixel, each row blue, green, red from left
// to right. Rows are padded to four bytes so the toolkit can view the buffer
// without copying. Every access outside the picture is clipped.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/Color.h"

enum class PixelFormat { Device, Bit24 };

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    int BytesPerLine() const { return stride_; }

    // Keeps the overlapping part of the picture; new pixels are white.
    // Negative sizes count as 0.
    void SetSize(int width, int height);

    // The storage is always 24-bit; the format only records what the picture
    // claims to be, as routines that need 24-bit rows convert it first.
    PixelFormat Format() const { return format_; }
    void SetFormat(PixelFormat f) { format_ = f; }

    // Direct row access; nullptr for a row outside the picture.
    std::uint8_t* Row(int y);
    const std::uint8_t* Row(int y) const;
    std::uint8_t* Bits() { return pixels_.data(); }
    const std::uint8_t* Bits() const { return pixels_.data(); }

    // 0x00BBGGRR; -1 outside the picture.
    Color Pixel(int x, int y) const;
    // System colours are resolved; outside the picture nothing happens.
    void SetPixel(int x, int y, Color c);

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    friend bool operator==(const Bitmap& a, const Bitmap& b);

private:
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    PixelFormat format_ = PixelFormat::Device;
    std::vector<std::uint8_t> pixels_;
};

// Swaps each row's pixels end for end: the picture as seen in a mirror.
void MirrorHorizontally(Bitmap& bitmap);

// Sets pixels from..to-1 (to exclusive) of a 24-bit row to c, system colours
// resolved. The span must lie inside the row: callers clip.
void FillSpan(std::uint8_t* row, int from, int to, Color c);
