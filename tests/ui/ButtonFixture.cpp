/*
 * Provides a shown test window with a fixed font, screenshots of widgets as Bitmaps, and expected
 * pictures whose text is drawn by a painter with the same font, so expected and actual text can be
 * compared. TestGlyph and PaintTestGlyph draw one small marked shape for placement checks.
 */
#include "ButtonFixture.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include "Pictures.h"
#include "platform/qt/ImageView.h"

QFont TestFont() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    return f;
}

// Waits until the window is exposed, so a later grab shows painted pixels; the wait's result is
// discarded.
ButtonWindow::ButtonWindow(int w, int h) : window(std::make_unique<QWidget>()) {
    window->setFont(TestFont());
    window->setGeometry(50, 50, w, h);
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
}

Bitmap Shot(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    Bitmap b(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is dropped, and only red, green and blue reach the bitmap.
            const QRgb p = image.pixel(x, y);
            b.SetPixel(x, y, RgbColor(qRed(p), qGreen(p), qBlue(p)));
        }
    return b;
}

void DrawTextOn(Bitmap& b, const QFont& font, int x, int y, const QString& text, Color colour) {
    QImage view = ImageView(b);
    QPainter p(&view);
    p.setFont(font);
    p.setPen(ToQColor(colour));
    // y is the top of the text, but drawText places the baseline, so the font's ascent is added.
    p.drawText(QPoint(x, y + QFontMetrics(font).ascent()), text);
}

Bitmap TextPicture(int w, int h, Color fill, const QFont& font, int x, int y, const QString& text,
                   Color colour) {
    Bitmap b = PlainPicture(w, h, fill);
    DrawTextOn(b, font, x, y, text, colour);
    return b;
}

namespace {
constexpr Color kKey = 0x00FF00;
}

// An 8 x 6 key-coloured picture with the glyph at its origin.
Bitmap TestGlyph() {
    Bitmap g = PlainPicture(8, 6, kKey);
    PaintTestGlyph(g, 0, 0);
    return g;
}

// A 6 x 4 block one pixel in, plus single pixels in the top-left and bottom-right corners, so any
// shift or mirroring of the glyph shows.
void PaintTestGlyph(Bitmap& b, int x, int y) {
    PaintRect(b, x + 1, y + 1, 6, 4, 0x2040C0);
    b.SetPixel(x, y, 0xA01010);
    b.SetPixel(x + 7, y + 5, 0x10A010);
}
