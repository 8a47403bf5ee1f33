/*
 * Wraps Bitmap pixels as QImage views without copying, and converts between TColor and QColor.
 */
#include "QtBitmap.h"

// An empty Bitmap gives a null QImage. Otherwise the image borrows Bits() with the Bitmap's row
// stride, at three bytes per pixel in blue, green, red byte order.
QImage ImageView(Bitmap& bitmap) {
    if (bitmap.Empty())
        return QImage();
    return QImage(bitmap.Bits(), bitmap.Width(), bitmap.Height(), bitmap.BytesPerLine(),
                  QImage::Format_BGR888);
}

QImage ImageView(const Bitmap& bitmap) {
    if (bitmap.Empty())
        return QImage();
    return QImage(bitmap.Bits(), bitmap.Width(), bitmap.Height(), bitmap.BytesPerLine(),
                  QImage::Format_BGR888);
}

// The system colour is resolved first, so the QColor carries the value the table currently holds.
QColor ToQColor(TColor c) {
    const TColor rgb = ColorToRGB(c);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor FromQColor(const QColor& c) {
    return RGB(c.red(), c.green(), c.blue());
}
