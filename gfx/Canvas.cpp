/*
 * Draws on the target bitmap by clipping each shape to rows and column spans and passing them to
 * FillSpan or SetPixel. Because of this, any coordinate, however far outside the picture, draws
 * only what falls inside it. LineTo moves the pen; the other drawing calls leave it where it is.
 */
#include "gfx/Canvas.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// One clipped horizontal span of row y.
void FillClipped(Bitmap& b, int y, int x0, int x1, Color rgb) {
    // Clips both ends to the picture, and a span that clips to nothing runs FillSpan's loop zero
    // times. For example, x0 = -5 and x1 = 3 in width 10 fills columns 0..2.
    std::uint8_t* row = b.Row(y);
    if (!row)
        return;
    FillSpan(row, std::max(x0, 0), std::min(x1, b.Width()), rgb);
}

} // namespace

void Canvas::LineTo(int x, int y) {
    const Color rgb = ColorToRGB(pen_);
    // A leftward span is shifted by one, so the start is drawn and the end is not: from 5 to 2
    // fills 3, 4 and 5. Equal points draw nothing but still move the pen.
    if (y == y_) {
        // The common case: horizontal spans, drawn in one pass.
        if (x > x_)
            FillClipped(*target_, y, x_, x, rgb);
        else if (x < x_)
            FillClipped(*target_, y, x + 1, x_ + 1, rgb);
    } else {
        // Bresenham, every pixel but the end point.
        long long cx = x_, cy = y_;
        // Differences are taken in 64 bits, since the distance between two extreme ints does not
        // fit in an int.
        const long long dx = std::llabs((long long)x - x_), dy = -std::llabs((long long)y - y_);
        const int sx = x_ < x ? 1 : -1, sy = y_ < y ? 1 : -1;
        long long err = dx + dy;
        while (!(cx == x && cy == y)) {
            // Bounds are checked before the cast to int, and SetPixel clips the rest. The loop
            // stops on reaching the end point, so the end point is never drawn.
            if (cx >= 0 && cy >= 0 && cx <= INT32_MAX && cy <= INT32_MAX)
                target_->SetPixel(int(cx), int(cy), rgb);
            const long long e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                cx += sx;
            }
            if (e2 <= dx) {
                err += dx;
                cy += sy;
            }
        }
    }
    x_ = x;
    y_ = y;
}

void Canvas::FillRect(int left, int top, int right, int bottom, Color c) {
    const Color rgb = ColorToRGB(c);
    // Rows are clipped here and columns per row, so a reversed or empty rectangle draws nothing.
    top = std::max(top, 0);
    bottom = std::min(bottom, target_->Height());
    for (int y = top; y < bottom; ++y)
        FillClipped(*target_, y, left, right, rgb);
}

void Canvas::FrameRect(int left, int top, int right, int bottom, Color c) {
    if (right <= left || bottom <= top)
        return;
    const Color rgb = ColorToRGB(c);
    // FillClipped drops the top and bottom rows when they lie outside the picture. A one-row
    // rectangle draws the same row twice.
    FillClipped(*target_, top, left, right, rgb);
    FillClipped(*target_, bottom - 1, left, right, rgb);
    for (int y = std::max(top, 0); y < std::min(bottom, target_->Height()); ++y) {
        FillClipped(*target_, y, left, left + 1, rgb);
        FillClipped(*target_, y, right - 1, right, rgb);
    }
}

void Canvas::Draw(int x, int y, const Bitmap& source) {
    // x + width is taken in 64 bits, then clamped to the target width so it fits an int again.
    const int x0 = std::max(x, 0),
              x1 = std::min<long long>((long long)x + source.Width(), target_->Width());
    if (x1 <= x0)
        return;
    for (int sy = 0; sy < source.Height(); ++sy) {
        std::uint8_t* dst = target_->Row(y + sy);
        if (!dst)
            continue;
        // x0 - x skips the source columns left of the target: x = -2 with source width 5 copies
        // source columns 2..4 to target columns 0..2. The copy is raw bytes, so no colour is
        // resolved.
        std::memcpy(dst + std::size_t(x0) * 3, source.Row(sy) + std::size_t(x0 - x) * 3,
                    std::size_t(x1 - x0) * 3);
    }
}

void Canvas::DrawTransparent(int x, int y, const Bitmap& source, Color transparent) {
    const Color key = ColorToRGB(transparent);
    for (int sy = 0; sy < source.Height(); ++sy) {
        // Rows outside the target are skipped whole, and SetPixel clips the columns. Source pixels
        // come back as 0x00BBGGRR and are compared with the resolved key.
        if (!target_->Row(y + sy))
            continue;
        for (int sx = 0; sx < source.Width(); ++sx) {
            const Color c = source.Pixel(sx, sy);
            if (c != key)
                target_->SetPixel(x + sx, y + sy, c);
        }
    }
}
