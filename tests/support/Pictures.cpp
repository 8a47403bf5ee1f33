/*
 * Builds expected bitmaps for the drawing tests and compares actual ones against them. RingPicture
 * colours each pixel from a Rings description, with Framed and Plain as presets, and Mirrored and
 * PaintRect change a picture afterwards. SamePixels checks the size first, then counts every
 * differing pixel and names up to eight of them in hex.
 */
#include "Pictures.h"

#include <sstream>

Rings Framed(Color frame, Color interior) {
    // Both inner rings stay unset, so RingPicture gives them the interior colour.
    return Rings{frame, frame, std::nullopt, std::nullopt, interior};
}

Rings Plain(Color colour) {
    return Framed(colour, colour);
}

Bitmap Mirrored(const Bitmap& b) {
    Bitmap m(b.Width(), b.Height());
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            m.SetPixel(b.Width() - 1 - x, y, b.Pixel(x, y));
    return m;
}

Bitmap RingPicture(int w, int h, const Rings& r) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Far is tested first, so the last row and column win every corner they touch: in a 4
            // x 3 picture, (3, 0) and (0, 2) are far, and only (0, 0) is near.
            Color c = r.interior;
            if (x == w - 1 || y == h - 1)
                c = r.far;
            else if (x == 0 || y == 0)
                c = r.near;
            else if (x == w - 2 || y == h - 2)
                c = r.farInner.value_or(r.interior);
            else if (x == 1 || y == 1)
                c = r.nearInner.value_or(r.interior);
            b.SetPixel(x, y, c);
        }
    }
    return b;
}

Bitmap PlainPicture(int w, int h, Color colour) {
    return RingPicture(w, h, Plain(colour));
}

void PaintRect(Bitmap& b, int x, int y, int w, int h, Color colour) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx)
            b.SetPixel(xx, yy, colour);
}

::testing::AssertionResult SamePixels(const Bitmap& actual, const Bitmap& expected) {
    if (actual.Width() != expected.Width() || actual.Height() != expected.Height())
        return ::testing::AssertionFailure()
               << "size " << actual.Width() << "x" << actual.Height() << ", expected "
               << expected.Width() << "x" << expected.Height();
    std::ostringstream out;
    int differing = 0;
    for (int y = 0; y < actual.Height(); ++y) {
        for (int x = 0; x < actual.Width(); ++x) {
            if (actual.Pixel(x, y) == expected.Pixel(x, y))
                continue;
            // Every difference is counted, but only the first eight in row order are named.
            if (++differing <= 8)
                out << " (" << x << ", " << y << ") is 0x" << std::hex << actual.Pixel(x, y)
                    << " not 0x" << expected.Pixel(x, y) << std::dec << ";";
        }
    }
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ:" << out.str();
}
