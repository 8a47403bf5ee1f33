// The window at twice the desktop's scale (QT_SCALE_FACTOR=2 for this test):
// every pixel drawn at 1x becomes an exact 2 x 2 block.
#include <QAction>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <string>

#include "AppFixture.h"
#include "gfx/Canvas.h"
#include "gfx/Shading.h"
#include "platform/qt/ImageView.h"

namespace {

class ScaledWindow : public AppFixture {};

// The window at 1x: the raised panel with the moon picture on it.
QImage OneTimesWindow(MoonWindow& w) {
    Bitmap panel(w.width(), w.height());
    Canvas canvas(panel);
    PaintRaisedPanel(canvas, w.width(), w.height(), w.Settings().formColor);
    QImage img = ImageView(panel).convertToFormat(QImage::Format_RGB32);
    const QImage picture = ImageView(w.Picture()->Picture()).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            img.setPixel(w.Picture()->x() + x, w.Picture()->y() + y, picture.pixel(x, y));
    return img;
}

TEST_F(ScaledWindow, EveryPixelIsATwoByTwoBlock) {
    // MoonHeight 40 without the age: 2 * (42 / 4) + 42 = 62 wide, 40 + 6 = 46
    // high at 1x; 124 x 92 device pixels.
    SetClock(2020, 12, 30, 12, 28, 0); // full moon
    WriteIni("Qorva=0.3\r\nDispMoonAge=0\r\nFormColor=9981440\r\n");
    Start();
    ASSERT_EQ(window->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    EXPECT_EQ(window->size(), QSize(62, 46));
    const QImage grab = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(grab.size(), QSize(124, 92));

    // The raised edge, one pixel at 1x, is two device pixels wide:
    // 0x984E00 lightened is 159, 188, 216, its inside 0, 78, 152.
    EXPECT_EQ(grab.pixel(1, 1), qRgb(159, 188, 216));
    EXPECT_EQ(grab.pixel(2, 2), qRgb(0, 78, 152));
    EXPECT_EQ(grab.pixel(123, 91), qRgb(0, 29, 57));
    EXPECT_EQ(grab.pixel(122, 90), qRgb(0, 29, 57));

    const QImage one = OneTimesWindow(*window);
    int wrong = 0;
    for (int y = 0; y < grab.height(); ++y)
        for (int x = 0; x < grab.width(); ++x)
            if (grab.pixel(x, y) != one.pixel(x / 2, y / 2) && ++wrong <= 5)
                ADD_FAILURE() << "device pixel " << x << "," << y << " is " << std::hex
                              << grab.pixel(x, y) << ", at 1x " << one.pixel(x / 2, y / 2);
    EXPECT_EQ(wrong, 0);
    // The picture is not one colour, so a blurred edge would show.
    EXPECT_NE(one.pixel(window->Picture()->x() + 21, window->Picture()->y() + 21),
              one.pixel(window->Picture()->x(), window->Picture()->y()));
}

// The tray shows the picture at the desktop's scale too: its 32 x 32 image is
// the 16 x 16 one with every pixel a 2 x 2 block, not a smoothed enlargement.
TEST_F(ScaledWindow, TheTrayIconHasItsPictureInTwoByTwoBlocks) {
    SetClock(2020, 12, 26, 12, 0, 0); // waxing gibbous: a terminator across the disc
    Start();
    const QIcon icon = window->Tray()->icon();
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    const QImage one =
        icon.pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage two =
        icon.pixmap(QSize(16, 16), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(one.size(), QSize(16, 16));
    ASSERT_EQ(two.size(), QSize(32, 32));
    int wrong = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (two.pixel(x, y) != one.pixel(x / 2, y / 2) && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << two.pixel(x, y)
                              << ", at 1x " << one.pixel(x / 2, y / 2);
    EXPECT_EQ(wrong, 0);
    // Not one colour, so a smoothed edge would show.
    EXPECT_NE(one.pixel(8, 8), one.pixel(0, 0));
}

// Which device pixels of the picture are not its background, one character
// each.
std::string DiscPixels(MoonWindow& w) {
    const QImage grab = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = w.devicePixelRatio();
    const QRect r(w.Picture()->geometry().topLeft() * scale, w.Picture()->size() * scale);
    const QRgb background = ToQColor(w.Settings().formColor).rgb();
    std::string s;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            s += grab.pixel(x, y) == background ? '.' : 'x';
        s += '\n';
    }
    return s;
}

// Turned as seen from the equator at dusk (the crescent's lit side points
// down, at no quarter turn), the disc covers at twice the scale exactly the
// device pixels of the upright one: only the lit part turns.
TEST_F(ScaledWindow, TheTurnedDiscCoversTheUprightPixels) {
    SetClock(2026, 12, 12, 3, 30, 0); // Japan time: 18:30 UTC the day before
    WriteIni("Qorva=0.3\r\nDispMoonAge=0\r\nLatitude=0\r\nLongitude=0\r\n");
    Start();
    ASSERT_EQ(window->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    const QImage upright = window->grab().toImage();
    const std::string uprightDisc = DiscPixels(*window);
    window->Actions().asSeen->trigger();
    EXPECT_NE(window->grab().toImage(), upright);
    EXPECT_EQ(DiscPixels(*window), uprightDisc);
}

TEST(PixelBlocks, EachPixelBecomesABlock) {
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 0, 255));
    const QImage blocks = PixelBlocks(image, 3);
    ASSERT_EQ(blocks.size(), QSize(6, 3));
    EXPECT_EQ(blocks.devicePixelRatio(), 3.0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(blocks.pixel(x, y), x < 3 ? qRgb(255, 0, 0) : qRgb(0, 0, 255))
                << x << "," << y;
}

} // namespace
