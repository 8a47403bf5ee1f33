/*
 * Bridges the program's Bitmap and Color types to Qt and draws pixel-exact pictures on
 * high-density screens. PixelBlocks enlarges an image by a whole factor, and DrawPixelBlocks picks
 * that factor from the painter's device.
 */
#include "platform/qt/ImageView.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

// Gives a null QImage for an empty Bitmap. Otherwise the image shares Bits() with its row stride,
// in BGR888 byte order.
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
    return QColor(Red(rgb), Green(rgb), Blue(rgb));
}

Color FromQColor(const QColor& c) {
    return RgbColor(c.red(), c.green(), c.blue());
}

int WholeScale(const QPaintDevice& device) {
    // A fractional ratio rounds to the nearest whole number, so 1.5 gives 2 and 1.25 gives 1; the
    // result is never below 1.
    return std::max(1, qRound(device.devicePixelRatioF()));
}

QImage PixelBlocks(const QImage& image, int factor) {
    if (factor <= 1 || image.isNull())
        return image;
    // Copied by hand: the toolkit's scaling may sample off the pixel centres.
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    QImage out(source.width() * factor, source.height() * factor, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* first = reinterpret_cast<QRgb*>(out.scanLine(y * factor));
        for (int x = 0; x < source.width(); ++x)
            std::fill_n(first + x * factor, factor, in[x]);
        // Each source row is filled into its first output row, and that row is then copied to the
        // other factor - 1 rows. A 2x3 image at factor 2 becomes 4x6.
        for (int r = 1; r < factor; ++r)
            std::copy_n(first, out.width(), reinterpret_cast<QRgb*>(out.scanLine(y * factor + r)));
    }
    out.setDevicePixelRatio(factor);
    return out;
}

void DrawPixelBlocks(QPainter& painter, int x, int y, const QImage& image) {
    // A painter without a device draws at factor 1, which returns the image unchanged.
    const int factor = painter.device() ? WholeScale(*painter.device()) : 1;
    painter.drawImage(x, y, PixelBlocks(image, factor));
}
