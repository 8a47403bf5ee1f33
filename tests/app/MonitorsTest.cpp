// The window on a desktop of three monitors (offscreen-three-screens.json):
// Main 1024 x 640 at 0,0, Right 800 x 600 at 1024,0, Above 1024 x 768 at
// 0,-768.
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <string>

#include "AppFixture.h"
#include "ui/OptionsDialog.h"

namespace {

class Monitors : public AppFixture {};

TEST_F(Monitors, SavedPlacesAreKeptOnEachMonitorAndBroughtBackFromNone) {
    ASSERT_EQ(QGuiApplication::screens().size(), 3) << "run with offscreen-three-screens.json";
    struct Case {
        int top, left;
        QPoint expected;
    };
    // The window is 62 x 46 (MoonHeight 40, age hidden).
    const Case cases[] = {
        {100, 1500, {1500, 100}}, // on Right
        {-700, 300, {300, -700}}, // on Above
        {590, 1800, {1724, 500}}, // Right's corner: 600 - 100, 1824 - 100
        {100, 2500, {1724, 100}}, // right of every monitor: onto Right
        {-900, 200, {200, -768}}, // above every monitor: onto Above's top
        {620, -300, {0, 540}},    // left of Main, wholly: onto Main
    };
    for (const Case& c : cases) {
        WriteIni("Qorva=0.3\r\nDispMoonAge=0\r\nTop=" + std::to_string(c.top) +
                 "\r\nLeft=" + std::to_string(c.left) + "\r\n");
        Start();
        EXPECT_EQ(window->pos(), c.expected) << c.left << "," << c.top;
        Close();
    }
}

TEST_F(Monitors, DraggedAboveMainReachesTheMonitorAbove) {
    WriteIni("Qorva=0.3\r\nDispMoonAge=0\r\nTop=-20\r\nLeft=1500\r\n");
    Start();
    // On Right only: its top is the limit.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(window->mapToGlobal(QPoint(5, 5))),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &move);
    EXPECT_EQ(window->pos(), QPoint(1500, 0));
    // Across Main and Above: kept.
    window->move(300, -20);
    QCoreApplication::sendEvent(window.get(), &move);
    EXPECT_EQ(window->pos(), QPoint(300, -20));
}

TEST_F(Monitors, TheOptionsDialogOpensOnTheGadgetsMonitor) {
    WriteIni("Qorva=0.3\r\nTop=100\r\nLeft=1300\r\n");
    Start();
    QPoint opened;
    QScreen* screen = nullptr;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<OptionsDialog*>(w); d && d->isVisible()) {
                opened = d->pos();
                screen = d->screen();
                d->reject();
            }
    });
    window->Actions().options->trigger();
    // Centred on Right: 1024 + (800 - w) / 2, (600 - h) / 2.
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->name(), QStringLiteral("Right"));
    EXPECT_GE(opened.x(), 1024);
    EXPECT_LT(opened.x(), 1024 + 400);
}

} // namespace
