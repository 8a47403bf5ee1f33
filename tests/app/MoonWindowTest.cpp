/*
 * Drives the gadget window end to end through AppFixture: a test writes the settings file beside
 * the executable with WriteIni, creates the window with Start, acts on it through its actions,
 * events and accessors, then calls Close and compares the bytes written with SavedFileBytes. The
 * tests cover refused files, defaults and the saved lines, on-screen placement and dragging, the
 * layout for each offered moon height, the drawn picture against a reference made with DrawMoon,
 * the minute clock, the panel colours, the menu and startup registration, the southern mirror and
 * the as-seen turn, the keyboard and focus mark, and failed saves. `messages` holds each shown
 * message as a kind and a text, and `answerYes` answers the questions.
 */
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QWindow>
#include <chrono>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <utility>

#include "AppFixture.h"
#include "Pictures.h"
#include "app/AppPaths.h"
#include "app/MoonDetailsWindow.h"
#include "base/Text.h"
#include "clock/MinuteClock.h"
#include "gfx/Canvas.h"
#include "moon/MoonAge.h"
#include "moon/MoonDrawing.h"
#include "settings/GadgetSettings.h"

namespace {

// qRgb sets alpha to 255, so these values compare equal to pixel() read from a Format_RGB32 image.
QRgb Rgb(int r, int g, int b) {
    return qRgb(r, g, b);
}

// The window as painted, picture and label included.
QImage Grab(QWidget* w) {
    // Converting to RGB32 makes pixel() values comparable with Rgb() whatever format the grab
    // comes back in; at scale 1 the image has the window's own size, which PaintFillsARaisedPanel
    // asserts.
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A mouse event at a place on the screen, as the window would get it.
void SendMouse(QWidget* w, QEvent::Type type, QPoint global, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    // The window is frameless, so its pos() is taken as the screen position of its top-left pixel,
    // and subtracting it turns the screen point into the window's local point.
    const QPoint local = global - w->pos();
    QMouseEvent e(type, QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
    // sendEvent delivers the event at once, so an assertion on the next line already sees its
    // effect.
    QCoreApplication::sendEvent(w, &e);
}

// All setup (the temporary folder, clock, settings file, window and message capture) comes from
// AppFixture; this name only groups the window tests.
class AppWindow : public AppFixture {};

// The paths come from the string alone. The settings file is the executable's base name plus
// ".ini" in its folder, while the help file keeps a fixed name. For "/qorva" the folder is "/" and
// joining it with "/" gives "//qorva.ini", so no normalising happens.
TEST(AppPaths, FollowTheExecutable) {
    const AppPaths a = AppPaths::ForExecutable("/opt/moon/qorva");
    EXPECT_EQ(a.fileName, "qorva");
    EXPECT_EQ(a.baseName, "qorva");
    EXPECT_EQ(a.folder, "/opt/moon");
    EXPECT_EQ(a.settingsFile, "/opt/moon/qorva.ini");
    EXPECT_EQ(a.helpFile, "/opt/moon/qorva.html");
    const AppPaths b = AppPaths::ForExecutable("/opt/moon/moon2.bin");
    EXPECT_EQ(b.baseName, "moon2");
    EXPECT_EQ(b.settingsFile, "/opt/moon/moon2.ini");
    EXPECT_EQ(b.helpFile, "/opt/moon/qorva.html"); // the help keeps its own name
    const AppPaths root = AppPaths::ForExecutable("/qorva");
    EXPECT_EQ(root.folder, "/");
    EXPECT_EQ(root.settingsFile, "//qorva.ini");
}

// With no settings file every field takes its default, and the default place (top 100, left 200)
// is clamped by the single-screen rule to at most the screen's size minus 100.
TEST_F(AppWindow, NoFileGivesDefaultsAndCloseWritesTheTenLines) {
    Start();
    ASSERT_FALSE(window->StartFailed());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(window->Settings().moonHeight, 40);
    EXPECT_EQ(window->Settings().showAge, 1);
    EXPECT_EQ(window->Settings().formColor, 9981440);
    EXPECT_EQ(window->Settings().moonColor, 65535);
    EXPECT_EQ(window->Settings().moonShadowColor, 3158064);
    EXPECT_EQ(window->Settings().timeColor, 14215660);
    EXPECT_EQ(window->Settings().topMost, 1);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Top 100, left 200, kept on the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(window->y(), std::min(100, screen.height() - 100));
    EXPECT_EQ(window->x(), std::min(200, screen.width() - 100));
    // Moving to 200,100 before closing makes the saved Top and Left independent of the test
    // screen's size, so the ten lines can be compared byte for byte.
    window->move(200, 100);
    Close();
    EXPECT_EQ(ReadIniBytes(),
              SavedFileBytes({u"Qorva=0.3", u"Top=100", u"Left=200", u"MoonHeight=40",
                              u"DispMoonAge=1", u"FormColor=9981440", u"MoonColor=65535",
                              u"MoonShadowColor=3158064", u"TimeColor=14215660", u"TopMost=1"}));
}

// Each text lacks a usable nonzero Qorva marker: it is empty, has the marker missing, zero, not a
// number or with no value. Start must fail with exactly two messages, the first naming the path,
// and must release the helpers.
TEST_F(AppWindow, ForeignFilesEndTheProgramUntouched) {
    const char* cases[] = {"", "Top=5\r\n", "Qorva=0\r\n", "Qorva=abc\r\nTop=5\r\n", "Qorva=\r\n"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        messages.clear();
        WriteIni(text);
        Start();
        EXPECT_TRUE(window->StartFailed());
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[0].second, QStringLiteral("Qorva のデータファイルではありません\n") +
                                          QString::fromStdString(iniPath));
        EXPECT_EQ(messages[1].second, QStringLiteral("Qorva を終了します"));
        EXPECT_TRUE(window->HelpersReleased());
        // The window is destroyed before the file is read, so a save made while tearing down would
        // also show up as changed bytes.
        window.reset();
        EXPECT_EQ(ReadIniBytes(), text);
    }
}

// A file of 2 << 20 spaces after the marker is over the 1 MiB limit, and a symlink to /dev/zero is
// not a regular file. Both are refused before their contents matter, and the message gives the
// path and the reason.
TEST_F(AppWindow, FilesTooLargeOrNotRegularAreRefusedByNameAndUntouched) {
    // Both begin like our own file; neither is read.
    const std::string big = "Qorva=0.3\r\n" + std::string(2 << 20, ' ');
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {{"2 MiB", "larger than 1 MiB"}, {"/dev/zero", "not a regular file"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        std::filesystem::remove(iniPath);
        // A name beginning with '/' is a device path that is linked in place of the settings file;
        // the other case writes the oversized file itself.
        if (c.name[0] == '/')
            std::filesystem::create_symlink(c.name, iniPath);
        else
            WriteIni(big);
        Start();
        EXPECT_TRUE(window->StartFailed());
        ASSERT_EQ(messages.size(), 2u);
        const QString first = messages[0].second;
        EXPECT_TRUE(first.startsWith(QStringLiteral("Qorva のデータファイルではありません\n")))
            << first.toStdString();
        EXPECT_TRUE(first.contains(QString::fromStdString(iniPath))) << first.toStdString();
        EXPECT_TRUE(first.contains(QString::fromUtf8(c.reason))) << first.toStdString();
        EXPECT_EQ(messages[1].second, QStringLiteral("Qorva を終了します"));
        EXPECT_TRUE(window->HelpersReleased());
        window.reset();
        // Only the oversized file is read back; reading through the link to /dev/zero would never
        // end.
        if (c.name[0] != '/') {
            EXPECT_TRUE(ReadIniBytes() == big);
        }
    }
    // The last case leaves the symlink in place, and it still being a link shows the failed start
    // neither replaced nor removed it.
    EXPECT_TRUE(std::filesystem::is_symlink(iniPath));
    std::filesystem::remove(iniPath);
}

// A leftover temporary file with a five-minute-old modification time is removed at start, while
// one written just now is kept. This pins only that five minutes counts as old enough.
TEST_F(AppWindow, TheStartRemovesTemporaryFilesAKilledSaveLeft) {
    // Named as the writer names them: a dot, the file's name, a dot and eight
    // letters or digits.
    const std::string old = dir + "/.qorva.ini.k1ll3d00";
    const std::string fresh = dir + "/.qorva.ini.sav1ng00";
    std::ofstream(old) << "x";
    std::ofstream(fresh) << "x";
    std::filesystem::last_write_time(old, std::filesystem::file_time_type::clock::now() -
                                              std::chrono::minutes(5));
    Start();
    EXPECT_FALSE(std::filesystem::exists(old));
    EXPECT_TRUE(std::filesystem::exists(fresh));
}

// Any marker that is present and not zero starts the program, whether it looks like a version
// ("0.3", "7.5") or not ("1").
TEST_F(AppWindow, AnyNonZeroMarkerIsAccepted) {
    for (const char* marker : {"1", "0.3", "7.5"}) {
        WriteIni(std::string("Qorva=") + marker + "\r\nMoonHeight=24\r\n");
        Start();
        EXPECT_FALSE(window->StartFailed()) << marker;
        EXPECT_EQ(window->Settings().moonHeight, 24);
        Close();
    }
    EXPECT_TRUE(messages.empty());
}

// Top = height - 30 and Left = width - 20 come back to height - 100 and width - 100, so that 100
// pixels of the window stay on the screen.
TEST_F(AppWindow, TheWindowKeepsAHundredPixelsOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // On a square screen a width and height taken for each other would pass.
    ASSERT_NE(screen.width(), screen.height()) << "the tests' offscreen screen should be oblong";
    WriteIni("Qorva=0.3\r\nTop=" + std::to_string(screen.height() - 30) +
             "\r\nLeft=" + std::to_string(screen.width() - 20) + "\r\n");
    Start();
    EXPECT_EQ(window->y(), screen.height() - 100);
    EXPECT_EQ(window->x(), screen.width() - 100);
}

// A top above the screen is kept at start and only brought to 0 by the first pointer event,
// matching TopLimit, which gives a single monitor's top, 0, whatever the place.
TEST_F(AppWindow, ANegativeTopComesBackAtTheFirstPointerEvent) {
    WriteIni("Qorva=0.3\r\nTop=-40\r\nLeft=-30\r\n");
    Start();
    EXPECT_EQ(window->y(), -40);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(window->mapToGlobal(QPoint(5, 5))),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &move);
    EXPECT_EQ(window->y(), 0);
    EXPECT_EQ(window->x(), -30); // the left edge is left alone
}

// The press at 210,110 on a window at 200,100 grips it 10,10 inside, so moving the pointer to
// 260,150 puts the window at 250,140, which Close then saves as Top=140 and Left=250.
TEST_F(AppWindow, DraggingFollowsThePointerAndARightPressDoesNotDrag) {
    WriteIni("Qorva=0.3\r\nTop=100\r\nLeft=200\r\n");
    Start();
    auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButton button,
                    Qt::MouseButtons buttons) {
        SendMouse(window.get(), type, global, button, buttons);
    };
    send(QEvent::MouseButtonPress, {210, 110}, Qt::RightButton, Qt::RightButton);
    EXPECT_FALSE(window->IsDragging());
    send(QEvent::MouseButtonRelease, {210, 110}, Qt::RightButton, Qt::NoButton);

    send(QEvent::MouseButtonPress, {210, 110}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(window->IsDragging());
    send(QEvent::MouseMove, {260, 150}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(window->pos(), QPoint(250, 140));
    send(QEvent::MouseButtonRelease, {260, 150}, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(window->IsDragging());
    EXPECT_EQ(window->pos(), QPoint(250, 140)); // no sibling without a display server
    Close();
    const std::string saved = ReadIniBytes();
    // substr(2) drops the two-byte byte-order mark, so the two adjacent lines can be found in the
    // middle of the saved file.
    EXPECT_NE(saved.find(SavedFileBytes({u"Top=140", u"Left=250"}).substr(2)), std::string::npos);
}

// The drag needs the left button in the move event's buttons, not just the dragging state left
// over from the press.
TEST_F(AppWindow, AMoveWithoutTheButtonDoesNotDrag) {
    // The release went elsewhere (another window took the grab): a later move
    // with no button held must not carry the window along.
    WriteIni("Qorva=0.3\r\nTop=100\r\nLeft=200\r\n");
    Start();
    auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButton button,
                    Qt::MouseButtons buttons) {
        SendMouse(window.get(), type, global, button, buttons);
    };
    send(QEvent::MouseButtonPress, {210, 110}, Qt::LeftButton, Qt::LeftButton);
    ASSERT_TRUE(window->IsDragging());
    send(QEvent::MouseMove, {260, 150}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(window->pos(), QPoint(200, 100));
    // Nor with only another button held.
    send(QEvent::MouseMove, {280, 170}, Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(window->pos(), QPoint(200, 100));
}

// TopMost=0 clears the stays-on-top flag but keeps the frameless and tool flags; lines the reader
// does not know, comments included, are not written back.
TEST_F(AppWindow, TopMostZeroSurvivesARoundTripAndExtraLinesVanish) {
    WriteIni("Qorva=0.3\r\nTopMost=0\r\n; a comment\r\nColour=red\r\n");
    Start();
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::Tool));
    Close();
    const std::string saved = ReadIniBytes();
    EXPECT_NE(saved.find(SavedFileBytes({u"TopMost=0"}).substr(2)), std::string::npos);
    EXPECT_EQ(saved.find(SavedFileBytes({u"Colour=red"}).substr(2)), std::string::npos);
    EXPECT_EQ(saved.find(SavedFileBytes({u"; a comment"}).substr(2)), std::string::npos);
}

// Only TopMost=1 means top-most, so 2 reads as not top-most. The setting is changed first and
// ApplyTopMost then applies it to the window that is already shown.
TEST_F(AppWindow, TopMostTwoIsNotTopMostAndSwitchingKeepsThePlace) {
    WriteIni("Qorva=0.3\r\nTopMost=2\r\nTop=120\r\nLeft=210\r\n");
    Start();
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    window->show();
    const QRect before = window->geometry();
    const QWindow* native = window->windowHandle();
    window->Settings().topMost = 1;
    window->ApplyTopMost();
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    // The same native window: a new one would lose what siblings know it by.
    EXPECT_EQ(window->windowHandle(), native);
    EXPECT_EQ(window->geometry(), before);
    EXPECT_TRUE(window->isVisible());
}

// Window sizes for every offered height, with the label size the window's
// font really gives to "00.00".
TEST_F(AppWindow, LayoutUsesTheFontsRealLabelSize) {
    // The label height h and the width w of "00.00" come from the window's real font, so the
    // expected sizes combine the fixed table with the font's numbers.
    Start();
    const QFontMetrics fm(window->font());
    const int h = fm.height();
    const int w = fm.horizontalAdvance(QStringLiteral("00.00"));
    struct Row {
        int moonHeight, width, hidden, shownLessH, labelTop, picLeft, picTop;
    };
    const Row rows[] = {
        {16, 26, 22, 22, 20, 4, 2},  {24, 38, 30, 30, 28, 6, 2},   {32, 50, 38, 38, 36, 8, 2},
        {40, 62, 46, 46, 44, 10, 2}, {48, 74, 57, 59, 56, 12, 3},  {56, 86, 65, 67, 64, 14, 3},
        {64, 98, 74, 78, 74, 16, 4}, {72, 110, 82, 86, 82, 18, 4}, {80, 122, 91, 97, 92, 20, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.moonHeight);
        window->Settings().moonHeight = row.moonHeight;
        window->Settings().showAge = 0;
        window->Relayout();
        const int width = std::max(row.width, 0);
        EXPECT_EQ(window->size(), QSize(width, row.hidden));
        EXPECT_FALSE(window->Label()->isVisibleTo(window.get()));
        EXPECT_EQ(window->Picture()->geometry(),
                  QRect(row.picLeft, row.picTop, row.moonHeight + 2, row.moonHeight + 2));

        window->Settings().showAge = 1;
        window->Relayout();
        // The shown label widens the window when the table width is not greater than w, to w + 8;
        // for example, with w = 27 the 26-wide window for height 16 becomes 35.
        const int shownWidth = row.width <= w ? w + 8 : row.width;
        EXPECT_EQ(window->size(), QSize(shownWidth, row.shownLessH + h));
        EXPECT_TRUE(window->Label()->isVisibleTo(window.get()));
        EXPECT_EQ(window->Label()->y(), row.labelTop);
        EXPECT_EQ(window->Label()->height(), h);
        // The label's width is the advance of its own current text rather than of "00.00", and it
        // is centred: x = (shownWidth - labelWidth) / 2.
        const int labelWidth = fm.horizontalAdvance(window->Label()->text());
        EXPECT_EQ(window->Label()->width(), labelWidth);
        EXPECT_EQ(window->Label()->x(), (shownWidth - labelWidth) / 2);
    }
}

// A 20-pixel font makes "00.00" at least 26 wide, so the 26-wide window for height 16 widens to w
// + 8, and the 18-pixel picture is centred in it at (w + 8 - 18) / 2.
TEST_F(AppWindow, AWideLabelWidensTheWindow) {
    WriteIni("Qorva=0.3\r\nMoonHeight=16\r\n");
    Start();
    QFont big = window->font();
    big.setPixelSize(20);
    window->setFont(big);
    window->Label()->setFont(big);
    window->Relayout();
    const int w = QFontMetrics(big).horizontalAdvance(QStringLiteral("00.00"));
    ASSERT_GE(w, 26);
    EXPECT_EQ(window->width(), w + 8);
    EXPECT_EQ(window->Picture()->x(), (w + 8 - 18) / 2);
}

// DispMoonAge=2 gives 48 + 6 = 54 in height, without the 48 / 16 = 3 extra pixels that the hidden
// label of DispMoonAge=0 adds, while the picture top stays at 3.
TEST_F(AppWindow, DispMoonAgeTwoHidesTheLabelWithoutTheExtraRow) {
    WriteIni("Qorva=0.3\r\nMoonHeight=48\r\nDispMoonAge=2\r\n");
    Start();
    EXPECT_EQ(window->size(), QSize(74, 54));
    EXPECT_FALSE(window->Label()->isVisibleTo(window.get()));
    EXPECT_EQ(window->Picture()->y(), 3);
    // A hidden label still gets the text.
    EXPECT_FALSE(window->Label()->text().isEmpty());
}

// The picture holds exactly the background and the disc of the adjusted age
// in the colours of the rule; label and hint show the unadjusted age.
struct Instant {
    const char* name;
    int y, mo, d, h, mi;
    int moonHeight;
    const char* label;
    // True when the lit side is expected in white (0xFFFFFF) instead of the MoonColor set here;
    // greyShadow likewise means 0x808080 for the shadow instead of MoonShadowColor.
    bool whiteLit;
    bool greyShadow;
    double drawAge; // < 0: the age itself
};

// Under a locale with a decimal comma the label must still read "2.45" with a point; the locale is
// put back to "C" at the end so later tests are not affected.
TEST_F(AppWindow, RefreshDrawsThePhaseOfTheClock) {
    std::setlocale(LC_ALL, ""); // the locale variant runs this under de_DE
    const Instant instants[] = {
        {"waxing crescent", 2020, 12, 17, 12, 0, 40, "2.45", false, false, -1},
        {"full moon", 2020, 12, 30, 12, 28, 40, "15.47", true, false, -1},
        {"new moon", 2020, 12, 15, 1, 17, 40, "0.00", false, true, -1},
        {"just before new moon", 2020, 12, 15, 1, 0, 40, "29.45", true, true, -1},
        {"thin crescent on a small picture", 2020, 12, 16, 13, 17, 24, "1.50", false, false, 2.0},
    };
    const Color form = 0x112233, moon = 0x00FFFF, shadow = 0x303030;
    for (const Instant& in : instants) {
        SCOPED_TRACE(in.name);
        SetClock(in.y, in.mo, in.d, in.h, in.mi, 0);
        // The window starts once with its FormColor set, and later instants reuse it, changing
        // only the clock and the moon height before Relayout.
        if (!window) {
            WriteIni("Qorva=0.3\r\nFormColor=" + std::to_string(form) + "\r\n");
            Start();
        }
        window->Settings().moonHeight = in.moonHeight;
        window->Relayout();
        EXPECT_EQ(window->Label()->text(), QString::fromLatin1(in.label));
        EXPECT_EQ(window->Hint().section(u'\n', 0, 0),
                  QStringLiteral("月齢 ") + QString::fromLatin1(in.label));

        // The reference age comes from the same local time through MoonAgeAt, independently of the
        // window.
        const double t = LocalTimeToMjd(DateToMjd(in.y, in.mo, in.d), in.h, in.mi, 0);
        const double age = MoonAgeAt(t);
        // The picture side is the height plus 2 and the radius is half the height: height 40 gives
        // a 42 x 42 bitmap and a radius of 20.
        const int p = in.moonHeight + 2, r = in.moonHeight / 2;
        Bitmap expected(p, p);
        Canvas c(expected);
        c.FillRect(0, 0, p, p, form);
        // For the thin crescent on the 24-pixel picture the reference is drawn at age 2.0,
        // although the label shows 1.50.
        DrawMoon(c, in.drawAge < 0 ? age : in.drawAge, r, in.whiteLit ? 0xFFFFFF : moon,
                 in.greyShadow ? 0x808080 : shadow);
        EXPECT_TRUE(window->Picture()->Picture() == expected);
    }
    std::setlocale(LC_ALL, "C");
}

// The clock moves from 12:27:55 to a new minute a week later, and one timer tick must redraw it,
// so the label no longer shows 15.47.
TEST_F(AppWindow, TheClockRefreshesAtANewMinute) {
    SetClock(2020, 12, 30, 12, 27, 55);
    Start();
    EXPECT_EQ(window->Label()->text(), QStringLiteral("15.47"));
    SetClock(2021, 1, 6, 18, 0, 5); // a week later, and another minute
    // The timer's tick, as the event loop would deliver it.
    window->Clock().OnTimer();
    EXPECT_NE(window->Label()->text(), QStringLiteral("15.47"));
}

TEST_F(AppWindow, TheClockRefreshesAtOnceAfterAJumpWithinTheMinute) {
    // Asleep from 12:27:55 to 18:27:58 a week later (a resume): the minute
    // field reads 27 again, yet the picture must not wait for 18:28.
    SetClock(2020, 12, 30, 12, 27, 55);
    Start();
    EXPECT_EQ(window->Label()->text(), QStringLiteral("15.47"));
    SetClock(2021, 1, 6, 18, 27, 58);
    // The minute number is again 27, the same as at start, so the refresh has to come from the
    // changed date rather than from the minute field alone.
    window->Clock().OnTimer();
    EXPECT_NE(window->Label()->text(), QStringLiteral("15.47"));
}

// The panel has a light top row and left column that stop one pixel short of the far corners, a
// dark bottom row and right column, and the fill inside. Fill 0x984E00 shows as red 0, green 78,
// blue 152, so the stored colour is read with blue in the high byte.
TEST_F(AppWindow, PaintFillsARaisedPanel) {
    struct Case {
        Color fill;
        QRgb light, dark, inside;
    };
    const Case cases[] = {
        {0x984E00, Rgb(159, 188, 216), Rgb(0, 29, 57), Rgb(0, 78, 152)},
        {0xFFFFFF, Rgb(255, 255, 255), Rgb(95, 95, 95), Rgb(255, 255, 255)},
        {0x000000, Rgb(159, 159, 159), Rgb(0, 0, 0), Rgb(0, 0, 0)},
    };
    for (const Case& c : cases) {
        WriteIni("Qorva=0.3\r\nFormColor=" + std::to_string(c.fill) + "\r\n");
        Start();
        const QImage img = Grab(window.get());
        const int w = img.width(), h = img.height();
        ASSERT_EQ(QSize(w, h), window->size());
        EXPECT_EQ(img.pixel(0, 0), c.light);
        EXPECT_EQ(img.pixel(w - 2, 0), c.light);
        EXPECT_EQ(img.pixel(0, h - 2), c.light);
        // The top-right and bottom-left corners take the dark colour, so the dark edges run the
        // full length of the right column and bottom row.
        EXPECT_EQ(img.pixel(w - 1, 0), c.dark);
        EXPECT_EQ(img.pixel(0, h - 1), c.dark);
        EXPECT_EQ(img.pixel(w - 1, h - 1), c.dark);
        EXPECT_EQ(img.pixel(w / 2, h - 1), c.dark);
        EXPECT_EQ(img.pixel(1, 1), c.inside);
        EXPECT_EQ(img.pixel(w - 2, h - 2), c.inside);
        // The picture's own background is the window colour too.
        EXPECT_EQ(img.pixel(window->Picture()->x(), window->Picture()->y()), c.inside);
        Close();
    }
}

// Each file adds odd values after a valid marker. The window must still start, stay within 4 *
// 2048 pixels each way, paint, refresh and close without failing.
TEST_F(AppWindow, HandEditedValuesNeverCrash) {
    const char* files[] = {
        "MoonHeight=0",
        "MoonHeight=1",
        "MoonHeight=-8",
        "MoonHeight=100000",
        "MoonHeight=2147483647",
        "MoonHeight=-2147483648",
        "MoonHeight=abc",
        "FormColor=-1\r\nMoonColor=2147483647\r\nMoonShadowColor=-2147483648",
        "TimeColor=99999999999",
        "Top=xyz\r\nLeft=2147483647",
        "DispMoonAge=-7\r\nTopMost=abc",
    };
    for (const char* extra : files) {
        SCOPED_TRACE(extra);
        WriteIni(std::string("Qorva=0.3\r\n") + extra + "\r\n");
        Start();
        ASSERT_FALSE(window->StartFailed());
        // Bounded whatever the file says.
        EXPECT_LE(window->width(), 4 * 2048);
        EXPECT_LE(window->height(), 4 * 2048);
        Grab(window.get());
        window->Refresh();
        Close();
    }
}

// After UpdateMenu exactly one of register or unregister is visible. With answerYes false the
// question is shown and nothing is registered; with it true the entry appears under
// dir/config/autostart and the menu swaps the two items.
TEST_F(AppWindow, MenuOffersExactlyOneStartupCommand) {
    Start();
    QAction* setItem = window->Actions().registerStartup;
    QAction* deleteItem = window->Actions().unregisterStartup;
    ASSERT_TRUE(window->Menu()->actions().contains(setItem));
    ASSERT_TRUE(window->Menu()->actions().contains(deleteItem));
    window->UpdateMenu();
    EXPECT_TRUE(setItem->isVisible());
    EXPECT_FALSE(deleteItem->isVisible());

    answerYes = false;
    window->Actions().registerStartup->trigger(); // No: nothing happens
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].second,
              QStringLiteral("コンピュータ起動時にQorvaを自動起動するようにしますか？"));
    window->UpdateMenu();
    EXPECT_TRUE(setItem->isVisible());

    answerYes = true;
    window->Actions().registerStartup->trigger();
    EXPECT_TRUE(std::filesystem::exists(dir + "/config/autostart/qorva.desktop"));
    window->UpdateMenu();
    EXPECT_FALSE(setItem->isVisible());
    EXPECT_TRUE(deleteItem->isVisible());

    // answerYes is still true here, so the removal question is answered yes and the entry is
    // deleted.
    window->Actions().unregisterStartup->trigger();
    EXPECT_EQ(messages.back().second,
              QStringLiteral("コンピュータ起動時のQorvaの自動起動を削除しますか？"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/config/autostart/qorva.desktop"));
    window->UpdateMenu();
    EXPECT_TRUE(setItem->isVisible());
    EXPECT_FALSE(deleteItem->isVisible());
}

// The table lists all fourteen menu entries in order. An empty caption marks a separator; a null
// action means the item is checked by its caption only; the startup items' visibility is left to
// MenuOffersExactlyOneStartupCommand.
TEST_F(AppWindow, MenuItemsInOrder) {
    Start();
    const MoonWindow::MenuActions& named = window->Actions();
    struct Item {
        QAction* action; // null for a separator, or for an item known by its caption
        const char* caption;
        bool visible;
        bool startupItem; // shown or hidden as registration says
    };
    const Item items[] = {
        {named.options, "オプション(&O)...", true, false},
        {named.place, "場所(&P)...", true, false},
        {named.details, "月の情報(&I)...", true, false},
        {nullptr, "", false, false},
        {named.help, "ヘルプ(&H)...", true, false},
        {named.registerStartup, "スタートアップに登録(&R)", true, true},
        {named.unregisterStartup, "スタートアップの解除(&D)", true, true},
        {named.about, "Qorvaについて(&A)...", false, false},
        {named.southernView, "南半球から見る(&S)", true, false},
        {named.asSeen, "見たままの向き(&V)", true, false},
        {nullptr, "お知らせ(&N)", true, false},
        {nullptr, "カレンダーに書き出す(&C)...", true, false},
        {nullptr, "", true, false},
        {named.exit, "終了(&X)", true, false},
    };
    const auto actions = window->Menu()->actions();
    ASSERT_EQ(actions.size(), std::ssize(items));
    for (int i = 0; i < std::ssize(items); ++i) {
        SCOPED_TRACE(i);
        // An entry is a separator exactly when its table caption is empty; the first separator is
        // hidden, and so is the about item.
        EXPECT_EQ(actions[i]->isSeparator(), *items[i].caption == '\0');
        if (items[i].action) {
            EXPECT_EQ(actions[i], items[i].action);
        }
        if (*items[i].caption) {
            EXPECT_EQ(actions[i]->text(), QString::fromUtf8(items[i].caption));
        }
        if (!items[i].startupItem) {
            EXPECT_EQ(actions[i]->isVisible(), items[i].visible);
        }
    }
    EXPECT_TRUE(named.southernView->isCheckable());
    EXPECT_FALSE(named.southernView->isChecked());
    EXPECT_TRUE(named.asSeen->isCheckable());
    EXPECT_FALSE(named.asSeen->isChecked());
}

// On the equator two days after the new moon of 2026-12-09, at 18:30 UTC
// (dusk at longitude 0), the crescent stands above the set Sun: its lit side
// points down, so the picture is turned about a quarter turn from today's
// (lit on the right) and differs from it; the tray icon turns with it. The
// item writes Orientation=1 after the older keys; off again, today's picture.
TEST_F(AppWindow, AsSeenTurnsThePictureAndTheTrayIcon) {
    // The lit pixels are counted by MoonColor 0x00FFFF, with rows past the middle counting as
    // below. The saved file must end with TopMost, Orientation, Latitude and Longitude in that
    // order, and a restart must give the same turned picture.
    SetClock(2026, 12, 12, 3, 30, 0); // Japan time: 18:30 UTC the day before
    WriteIni("Qorva=0.3\r\nLatitude=0\r\nLongitude=0\r\n");
    Start();
    const Bitmap upright = window->Picture()->Picture();
    const QImage uprightIcon = window->Tray()->icon().pixmap(16, 16).toImage();
    window->Actions().asSeen->trigger();
    EXPECT_TRUE(window->Settings().TurnsAsSeen());
    EXPECT_TRUE(window->Actions().asSeen->isChecked());
    const Bitmap turned = window->Picture()->Picture();
    EXPECT_FALSE(turned == upright);
    // The lit pixels lie mostly below the disc's middle row.
    int below = 0, above = 0;
    const int middle = turned.Height() / 2;
    for (int y = 0; y < turned.Height(); ++y)
        for (int x = 0; x < turned.Width(); ++x)
            if (turned.Pixel(x, y) == 0x00FFFF)
                (y > middle ? below : above) += 1;
    EXPECT_GT(below, 3 * above) << below << " " << above;
    EXPECT_NE(window->Tray()->icon().pixmap(16, 16).toImage(), uprightIcon);
    Close();
    const std::string saved = ReadIniBytes();
    const std::string last =
        SavedFileBytes({u"TopMost=1", u"Orientation=1", u"Latitude=0", u"Longitude=0"}).substr(2);
    ASSERT_GT(saved.size(), last.size());
    EXPECT_EQ(saved.substr(saved.size() - last.size()), last);

    Start();
    EXPECT_TRUE(window->Actions().asSeen->isChecked());
    EXPECT_TRUE(window->Picture()->Picture() == turned);
    window->Actions().asSeen->trigger();
    EXPECT_FALSE(window->Settings().TurnsAsSeen());
    EXPECT_TRUE(window->Picture()->Picture() == upright);
    Close();
    // substr(2, 22) keeps the 22 UTF-16LE bytes of the 11 letters of "Orientation", so the search
    // finds the key with any value; turning the view off removes the line.
    EXPECT_EQ(ReadIniBytes().find(SavedFileBytes({u"Orientation"}).substr(2, 22)),
              std::string::npos);
}

// A file without the key keeps the ten lines; the key goes after TopMost
// whenever it is not 0, a hand-edited value as written.
TEST_F(AppWindow, HemisphereIsWrittenLastAndOnlyWhenNotZero) {
    // Each case pairs a file line with the line expected after TopMost on save, and with whether
    // the southern view is on.
    const struct {
        const char* line;
        const char16_t* saved; // null: no line
        bool south;
    } cases[] = {
        {"", nullptr, false},
        {"Hemisphere=0\r\n", nullptr, false},
        {"Hemisphere=1\r\n", u"Hemisphere=1", true},
        {"Hemisphere=2\r\n", u"Hemisphere=2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        WriteIni(std::string("Qorva=0.3\r\n") + c.line);
        Start();
        // Only the value 1 means the southern view; 2 reads as north but is written back
        // unchanged, and 0 is dropped like a missing key.
        EXPECT_EQ(window->Settings().SouthernView(), c.south);
        EXPECT_EQ(window->Actions().southernView->isChecked(), window->Settings().SouthernView());
        window->move(200, 100);
        Close();
        std::vector<std::u16string> lines = {u"Qorva=0.3",          u"Top=100",
                                             u"Left=200",           u"MoonHeight=40",
                                             u"DispMoonAge=1",      u"FormColor=9981440",
                                             u"MoonColor=65535",    u"MoonShadowColor=3158064",
                                             u"TimeColor=14215660", u"TopMost=1"};
        if (c.saved)
            lines.push_back(c.saved);
        EXPECT_EQ(ReadIniBytes(), SavedFileBytes(lines));
    }
}

// The item switches the setting both ways; in the south the window's picture
// (as painted on the screen, too) and the tray icon are mirrored pixel for
// pixel.
TEST_F(AppWindow, TheSouthernViewMirrorsThePictureAndTheTrayIcon) {
    // The reference is 42 x 42 with radius 20, matching the default MoonHeight of 40, and uses the
    // default MoonColor and MoonShadowColor on the window colour.
    SetClock(2020, 12, 17, 12, 0, 0); // a waxing crescent, lit on the right
    const Color form = 0x112233;
    WriteIni("Qorva=0.3\r\nFormColor=" + std::to_string(form) + "\r\n");
    Start();
    const double age = MoonAgeAt(LocalTimeToMjd(DateToMjd(2020, 12, 17), 12, 0, 0));
    Bitmap north(42, 42);
    Canvas c(north);
    c.FillRect(0, 0, 42, 42, form);
    DrawMoon(c, age, 20, 0x00FFFF, 0x303030);
    ASSERT_FALSE(north == Mirrored(north)); // else no mirror could show
    ASSERT_TRUE(window->Picture()->Picture() == north);
    const QRect at = window->Picture()->geometry();
    const QImage northScreen = Grab(window.get());
    const QImage northIcon = window->Tray()->icon().pixmap(16, 16).toImage();
    ASSERT_EQ(northIcon.size(), QSize(16, 16));

    window->Actions().southernView->trigger();
    EXPECT_EQ(window->Settings().hemisphere, 1);
    EXPECT_TRUE(window->Actions().southernView->isChecked());
    EXPECT_TRUE(window->Picture()->Picture() == Mirrored(north));
    const QImage southScreen = Grab(window.get());
    // at.right() is at.x() + width - 1, so column x of the southern grab matches the mirrored
    // column of the northern one; the icon's pixels mirror in the same way with 15 - x.
    for (int y = 0; y < at.height(); ++y)
        for (int x = 0; x < at.width(); ++x)
            ASSERT_EQ(southScreen.pixel(at.x() + x, at.y() + y),
                      northScreen.pixel(at.right() - x, at.y() + y))
                << x << "," << y;
    const QImage southIcon = window->Tray()->icon().pixmap(16, 16).toImage();
    ASSERT_EQ(southIcon.size(), QSize(16, 16));
    EXPECT_NE(southIcon, northIcon);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(southIcon.pixel(x, y), northIcon.pixel(15 - x, y)) << x << "," << y;
    Close();
    const std::string saved = ReadIniBytes();
    // Hemisphere=1 is saved as the last line, right after TopMost.
    const std::string last = SavedFileBytes({u"TopMost=1", u"Hemisphere=1"}).substr(2);
    ASSERT_GT(saved.size(), last.size());
    EXPECT_EQ(saved.substr(saved.size() - last.size()), last);

    // Read back in the south; the item turns it off again.
    Start();
    EXPECT_TRUE(window->Actions().southernView->isChecked());
    EXPECT_TRUE(window->Picture()->Picture() == Mirrored(north));
    window->Actions().southernView->trigger();
    EXPECT_EQ(window->Settings().hemisphere, 0);
    EXPECT_FALSE(window->Actions().southernView->isChecked());
    EXPECT_TRUE(window->Picture()->Picture() == north);
    Close();
    // The 20 bytes after the mark are the 10 UTF-16LE letters of "Hemisphere", so no line with
    // that key is left once the view is turned off.
    EXPECT_EQ(ReadIniBytes().find(SavedFileBytes({u"Hemisphere"}).substr(2, 20)),
              std::string::npos);
}

// No help document sits beside the executable, so the error gives the help path, dir +
// "/qorva.html", from AppPaths.
TEST_F(AppWindow, HelpWithoutItsDocumentNamesThePath) {
    Start();
    window->Actions().help->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, MessageKind::Error);
    EXPECT_TRUE(messages[0].second.contains(QString::fromStdString(dir + "/qorva.html")));
}

// The about text begins with the version line, followed by a line break.
TEST_F(AppWindow, AboutShowsTheVersion) {
    Start();
    window->Actions().about->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].second.startsWith(QStringLiteral("Qorva Version 0.3\n")));
}

// Both the press and the release are delivered at once, as a key stroke would arrive.
void SendKey(QWidget* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(w, &release);
}

// The gadget takes the focus; then Enter, the keypad's Enter or Space opens
// the details window, and the Menu key or Shift+F10 the menu, at the gadget.
TEST_F(AppWindow, TheKeyboardReachesTheFocusedGadget) {
    Start();
    window->show();
    window->activateWindow();
    window->setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_EQ(window->focusPolicy(), Qt::StrongFocus);
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Return, Qt::KeyboardModifiers(Qt::NoModifier)},
          std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)},
          std::pair{Qt::Key_Space, Qt::KeyboardModifiers(Qt::NoModifier)}}) {
        // The details window is hidden before each key, so its visibility afterwards comes from
        // that key alone.
        if (window->Details())
            window->Details()->hide();
        SendKey(window.get(), key, modifiers);
        ASSERT_TRUE(window->Details()) << key;
        EXPECT_TRUE(window->Details()->isVisible()) << key;
    }
    window->Details()->hide();
    // Shift+Space or Ctrl+Return are not the gadget's.
    SendKey(window.get(), Qt::Key_Space, Qt::ShiftModifier);
    SendKey(window.get(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(window->Details()->isVisible());
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers(Qt::NoModifier)},
          std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
        // The menu opens at the gadget, with its left edge within one pixel of the window's x;
        // plain F10 without Shift does not open it.
        SendKey(window.get(), key, modifiers);
        EXPECT_TRUE(window->Menu()->isVisible()) << key;
        // Below the gadget's left edge.
        EXPECT_LE(std::abs(window->Menu()->x() - window->x()), 1) << key;
        window->Menu()->hide();
    }
    SendKey(window.get(), Qt::Key_F10);
    EXPECT_FALSE(window->Menu()->isVisible());
}

// The focus mark: a dotted frame just inside the raised edge, drawn once a
// key was pressed on the focused gadget and gone when the focus goes or the
// pointer presses; the pixels are otherwise those of the unfocused gadget.
TEST_F(AppWindow, TheFocusMarkShowsOnlyAfterAKey) {
    // Focus alone changes no pixel. Any key, even Shift alone, shows the mark, and a pointer press
    // and release takes it away, after which the grab equals the plain one again.
    Start();
    window->show();
    QApplication::setActiveWindow(window.get());
    const QImage plain = Grab(window.get());
    window->setFocus(Qt::ActiveWindowFocusReason);
    ASSERT_TRUE(window->hasFocus());
    EXPECT_EQ(Grab(window.get()), plain);
    SendKey(window.get(), Qt::Key_Shift);
    EXPECT_TRUE(window->ShowsFocusMark());
    const QImage marked = Grab(window.get());
    // The second row inside the edge carries the mark, in the age's colour
    // (TimeColor 14215660 = 0xD8E9EC: red 0xEC, green 0xE9, blue 0xD8).
    int markPixels = 0;
    // Only the pixels that differ from the plain grab in row 1 are counted, and each must be in
    // the age colour; more than four of them shows there is a mark at all.
    for (int x = 0; x < marked.width(); ++x)
        if (marked.pixel(x, 1) != plain.pixel(x, 1)) {
            ++markPixels;
            EXPECT_EQ(marked.pixel(x, 1), Rgb(0xEC, 0xE9, 0xD8)) << x;
        }
    EXPECT_GT(markPixels, 4);
    const QPoint inside = window->pos() + QPoint(2, 2);
    SendMouse(window.get(), QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
    SendMouse(window.get(), QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(window->ShowsFocusMark());
    EXPECT_EQ(Grab(window.get()), plain);
}

// The exit item alone closes the window, writes the settings file and releases the helpers before
// the window is destroyed.
TEST_F(AppWindow, ExitClosesAndSaves) {
    Start();
    window->Actions().exit->trigger();
    EXPECT_TRUE(std::filesystem::exists(iniPath));
    EXPECT_TRUE(window->HelpersReleased());
    window.reset();
}

// Redirecting Places().write to a missing folder makes the save fail; Close reports one error that
// gives that path and leaves the file that was read unchanged.
TEST_F(AppWindow, AFailedSaveIsReportedWithThePathAndTheOldFileStays) {
    WriteIni("Qorva=0.3\r\nMoonHeight=24\r\n");
    Start();
    const std::string old = ReadIniBytes();
    // A settings path inside a missing folder cannot be written.
    window->Places().write = dir + "/missing/qorva.ini";
    Close();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, MessageKind::Error);
    EXPECT_TRUE(messages[0].second.contains(QString::fromStdString(dir + "/missing/qorva.ini")));
    EXPECT_EQ(ReadIniBytes(), old);
}

} // namespace

namespace {

// A plain file where the autostart folder would be makes the write fail. The first message is the
// question, the second an error giving that path, and the menu still offers only registration.
TEST_F(AppWindow, AFailedRegistrationIsReported) {
    // A file where the autostart folder should be: no entry can be written.
    std::filesystem::create_directories(dir + "/config");
    std::ofstream(dir + "/config/autostart") << "not a folder";
    Start();
    answerYes = true;
    window->Actions().registerStartup->trigger();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].first, MessageKind::Error);
    // The reason names the file in the way.
    EXPECT_TRUE(
        messages[1].second.startsWith(QStringLiteral("スタートアップに登録できませんでした。\n")));
    EXPECT_TRUE(messages[1].second.contains(QString::fromStdString(dir + "/config/autostart")));
    window->UpdateMenu();
    EXPECT_FALSE(window->Actions().unregisterStartup->isVisible()); // still only "register"
}

} // namespace

namespace {

// Binary mode writes the bytes exactly as given, without converting line endings.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Reads the whole file in binary mode, so the UTF-16LE saves can be compared byte for byte.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Paths are bytes: a folder named in Latin-1 is not the folder named with the
// replacement character's UTF-8 bytes.
TEST_F(AppWindow, AFolderNameThatIsNotUtf8IsUsedAsItIs) {
    // 0xE9 alone is not valid UTF-8, and the second folder's name carries the UTF-8 bytes of
    // U+FFFD. Each holds its own settings file, so using the wrong folder would read 60 or
    // overwrite the sibling file.
    const std::string latin = dir + "/latin\xE9";
    const std::string mangled = dir + "/latin\xEF\xBF\xBD";
    std::filesystem::create_directories(latin);
    std::filesystem::create_directories(mangled);
    WriteBytes(latin + "/qorva.ini", "Qorva=0.3\r\nMoonHeight=24\r\n");
    const std::string sibling = "Qorva=0.3\r\nMoonHeight=60\r\n";
    WriteBytes(mangled + "/qorva.ini", sibling);

    // The window is built directly from an executable path in the Latin-1 folder, so AppPaths puts
    // its settings at latin/qorva.ini.
    window = std::make_unique<MoonWindow>(latin + "/qorva");
    ASSERT_FALSE(window->StartFailed());
    EXPECT_EQ(window->Settings().moonHeight, 24);
    window->Settings().moonHeight = 32;
    Close();
    // The streamed text is only evaluated when the expectation fails, and then messages[0] exists.
    EXPECT_TRUE(messages.empty()) << messages[0].second.toStdString();
    // The line in UTF-16LE, without the byte-order mark.
    const std::string line = SavedFileBytes({u"MoonHeight=32"}).substr(2);
    EXPECT_NE(ReadBytes(latin + "/qorva.ini").find(line), std::string::npos);
    EXPECT_EQ(ReadBytes(mangled + "/qorva.ini"), sibling);
}

// A file without write permission beside the executable is an administrator's
// defaults: read once, never replaced; the save goes to the user's place.
TEST_F(AppWindow, AReadOnlyFileIsReadAndTheSaveGoesToTheUsersPlace) {
    // The administrator's file has mode 0444. Close must leave it as it is and write the ten lines
    // to dir/config/qorva/qorva.ini, in a folder created with owner-only permissions.
    const std::string admin = "Qorva=0.3\r\nMoonHeight=24\r\nTopMost=0\r\n";
    WriteIni(admin);
    ASSERT_EQ(chmod(iniPath.c_str(), 0444), 0);
    const std::string user = dir + "/config/qorva/qorva.ini";
    Start();
    ASSERT_FALSE(window->StartFailed());
    EXPECT_EQ(window->Settings().moonHeight, 24);
    window->move(200, 100);
    Close();
    EXPECT_TRUE(messages.empty()) << messages[0].second.toStdString();
    EXPECT_EQ(ReadIniBytes(), admin);
    EXPECT_EQ(ReadBytes(user),
              SavedFileBytes({u"Qorva=0.3", u"Top=100", u"Left=200", u"MoonHeight=24",
                              u"DispMoonAge=1", u"FormColor=9981440", u"MoonColor=65535",
                              u"MoonShadowColor=3158064", u"TimeColor=14215660", u"TopMost=0"}));
    EXPECT_EQ(std::filesystem::status(dir + "/config/qorva").permissions(),
              std::filesystem::perms::owner_all);

    // From now on the user's file is the one read.
    WriteBytes(user, SavedFileBytes({u"Qorva=0.3", u"MoonHeight=32"}));
    Start();
    EXPECT_EQ(window->Settings().moonHeight, 32);
    Close();
    EXPECT_EQ(ReadIniBytes(), admin);
}

} // namespace
