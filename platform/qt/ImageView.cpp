#include "platform/qt/ImageView.h"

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

QColor ToQColor(Color c) {
    const Color rgb = ColorToRGB(c);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

Color FromQColor(const QColor& c) {
    return RGB(c.red(), c.green(), c.blue());
}
