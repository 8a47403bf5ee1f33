/*
 * Stores a 24-bit picture in one byte vector of padded rows and gives clipped pixel access.
 * FillSpan writes raw rows and serves both SetPixel and the canvas. SetSize rebuilds the buffer
 * and keeps width, height and stride in step with it.
 */
#include "gfx/Bitmap.h"

#include <algorithm>
#include <cstring>

namespace {

int StrideFor(int width) {
    // Bytes per row rounded up to a multiple of four: width 5 gives 15 + 3 = 18, masked to 16.
    return ((width * 3) + 3) & ~3;
}

} // namespace

Bitmap::Bitmap(int width, int height) {
    SetSize(width, height);
}

void Bitmap::SetSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // An unchanged size keeps the buffer and the format as they are. A new buffer starts at 0xFF
    // in every byte, which is white.
    if (width == width_ && height == height_)
        return;
    const int stride = StrideFor(width);
    std::vector<std::uint8_t> pixels(std::size_t(stride) * std::size_t(height), 0xFF);
    // An empty new buffer copies nothing. Only the first min(width) x 3 bytes of each kept row are
    // copied, so row padding stays 0xFF.
    const int keepRows = pixels.empty() ? 0 : std::min(height, height_);
    const std::size_t keepBytes = std::size_t(std::min(width, width_)) * 3;
    for (int y = 0; y < keepRows; ++y)
        std::memcpy(pixels.data() + std::size_t(y) * stride,
                    pixels_.data() + std::size_t(y) * stride_, keepBytes);
    pixels_.swap(pixels);
    width_ = width;
    height_ = height;
    stride_ = stride;
}

std::uint8_t* Bitmap::Row(int y) {
    if (y < 0 || y >= height_)
        return nullptr;
    return pixels_.data() + std::size_t(y) * stride_;
}

const std::uint8_t* Bitmap::Row(int y) const {
    if (y < 0 || y >= height_)
        return nullptr;
    return pixels_.data() + std::size_t(y) * stride_;
}

Color Bitmap::Pixel(int x, int y) const {
    if (!Contains(x, y))
        return -1;
    const std::uint8_t* p = Row(y) + std::size_t(x) * 3;
    // Bytes are stored blue, green, red, so p[2] is red and goes to the low byte of the result.
    return RgbColor(p[2], p[1], p[0]);
}

void Bitmap::SetPixel(int x, int y, Color c) {
    if (!Contains(x, y))
        return;
    FillSpan(Row(y), x, x + 1, c);
}

bool operator==(const Bitmap& a, const Bitmap& b) {
    if (a.width_ != b.width_ || a.height_ != b.height_)
        return false;
    // Only the pixel bytes of each row are compared, so neither padding nor the format flag can
    // make two bitmaps differ.
    const std::size_t rowBytes = std::size_t(a.width_) * 3;
    for (int y = 0; y < a.height_; ++y)
        if (std::memcmp(a.Row(y), b.Row(y), rowBytes) != 0)
            return false;
    return true;
}

void FillSpan(std::uint8_t* row, int from, int to, Color c) {
    const Color rgb = ColorToRGB(c);
    const auto blue = std::uint8_t(Blue(rgb));
    const auto green = std::uint8_t(Green(rgb));
    const auto red = std::uint8_t(Red(rgb));
    for (int x = from; x < to; ++x) {
        std::uint8_t* p = row + std::size_t(x) * 3;
        p[0] = blue;
        p[1] = green;
        p[2] = red;
    }
}

void MirrorHorizontally(Bitmap& bitmap) {
    const int w = bitmap.Width();
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::uint8_t* row = bitmap.Row(y);
        // Swaps whole 3-byte pixels from both ends. An odd width's middle pixel stays put, and a
        // width of 0 or 1 swaps nothing.
        for (int left = 0, right = w - 1; left < right; ++left, --right)
            std::swap_ranges(row + std::size_t(left) * 3, row + std::size_t(left) * 3 + 3,
                             row + std::size_t(right) * 3);
    }
}
