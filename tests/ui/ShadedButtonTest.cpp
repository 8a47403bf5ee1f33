// The button widget: properties, state machine and input, driven through the
// window system layer of the offscreen platform.
#include <gtest/gtest.h>

#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ButtonFixture.h"
#include "Pictures.h"
#include "ui/ShadedButton.h"

namespace {

// Equal to the FaceColor a new button reports, so every idle face below is filled with it.
constexpr Color kGrey = 0xE8E8E8;
// The idle ButtonStyle::Normal face of a new 100 x 22 button (ButtonContrast::Normal on 0xE8E8E8).
const Rings kIdleNormal{0xF9F9F9, 0x3A3A3A, 0x919191, {}, kGrey};
// The pointer-over face of ButtonStyle::Frame (ButtonHover::Frame): TintColor level 1 inside the
// frame 0xE8 * 64 / 256.
const Rings kEnterFrame = Framed(0x3A3A3A, 0xD2D2D2);
// Shares its first argument with kEnterFrame and differs only in the second, kGrey, so comparing
// the two faces tells the idle Frame look from the pointer-over one.
const Rings kIdleFrame = Framed(0x3A3A3A, kGrey);

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // The filter stays installed until the counter is destroyed, because Qt drops an event filter
    // when its object goes away; RepaintsBy relies on this by keeping the counter on its stack.
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++count;
        // Returning false passes every event, paint included, on to the widget, so counting never
        // changes what the widget draws.
        return false;
    }
};

// Whether the widget is repainted by the event loop alone.
bool RepaintsBy(QWidget* w, const std::function<void()>& change) {
    // Flushes events already queued so that paints caused before the change are not counted.
    QCoreApplication::processEvents();
    PaintCounter counter(w);
    change();
    // Waits at most 20 times 5 ms and stops at the first paint; a change that never triggers a
    // paint through the event loop yields false after about 100 ms.
    for (int i = 0; i < 20 && counter.count == 0; ++i)
        QTest::qWait(5);
    return counter.count > 0;
}

// A button at (20, 20) in a shown window, its events written to log.
struct Rig {
    ButtonWindow w;
    ShadedButton* b;
    std::vector<std::string> log;

    // The button is a child of the window, which owns and deletes it; tests that delete b
    // themselves rely on QObject removing it from its parent.
    Rig() : b(new ShadedButton(w.window.get())) {
        b->move(20, 20);
        b->show();
        b->OnClick = [this](ShadedButton*) { log.push_back("click"); };
        b->OnMouseDown = [this](ShadedButton*, Qt::MouseButton button, Qt::KeyboardModifiers, int,
                                int) { log.push_back("down" + Name(button)); };
        b->OnMouseUp = [this](ShadedButton*, Qt::MouseButton button, Qt::KeyboardModifiers, int,
                              int) { log.push_back("up" + Name(button)); };
        b->OnMouseEnter = [this](ShadedButton*) { log.push_back("enter"); };
        b->OnMouseLeave = [this](ShadedButton*) { log.push_back("leave"); };
        // The window point (300, 150) is outside the 100 x 22 button at (20, 20). Clearing the log
        // afterwards means each test starts with the pointer away from the button and no events
        // recorded.
        QTest::mouseMove(w.window.get(), QPoint(300, 150));
        log.clear();
    }
    static std::string Name(Qt::MouseButton button) {
        // The left button gives an empty suffix, so left events log as plain "down" and "up"; any
        // button that is neither left nor right maps to "M".
        return button == Qt::LeftButton ? "" : button == Qt::RightButton ? "R" : "M";
    }
    using Log = std::vector<std::string>;
    // (50, 10) lies within the 100 x 22 button; outside, (200, 100) in button coordinates, is
    // window point (220, 120).
    const QPoint inside{50, 10};
    const QPoint outside{200, 100}; // in the button's coordinates, on the window
};

// Checks the defaults of a freshly built button, including opaque painting and the fixture
// window's font taken at construction.
TEST(Construction, ValuesOfANewButton) {
    ButtonWindow w;
    auto* b = new ShadedButton(w.window.get());
    EXPECT_EQ(b->parentWidget(), w.window.get());
    EXPECT_EQ(b->width(), 100);
    EXPECT_EQ(b->height(), 22);
    EXPECT_EQ(b->Style(), ButtonStyle::Normal);
    EXPECT_EQ(b->Enter(), ButtonHover::None);
    EXPECT_EQ(b->Contrast(), ButtonContrast::Normal);
    EXPECT_EQ(b->Alignment(), TextAlignment::Center);
    EXPECT_EQ(b->Round(), 0);
    EXPECT_EQ(b->Margin(), 4);
    EXPECT_EQ(b->Index(), 0);
    EXPECT_EQ(b->Spacing(), 4);
    EXPECT_EQ(b->Transparent(), 0);
    EXPECT_EQ(b->Select(), 0);
    EXPECT_EQ(b->ModalResult(), 0);
    EXPECT_EQ(b->FaceColor(), 0xE8E8E8);
    EXPECT_EQ(b->EnterTextColor(), 0);
    EXPECT_EQ(b->EnterShade(), 192);
    EXPECT_EQ(b->EnterFaceColor(), 0x984E00);
    EXPECT_EQ(b->EnterFrameColor(), 0x984E00);
    EXPECT_TRUE(b->Glyph().Empty());
    EXPECT_EQ(b->UnderGlyph(), nullptr);
    EXPECT_EQ(b->FontColor(), clBlack);
    EXPECT_EQ(b->State(), ButtonState::Normal);
    EXPECT_EQ(b->Pressed(), 0);
    EXPECT_EQ(b->Tag, 0);
    EXPECT_TRUE(b->Caption().isEmpty());
    EXPECT_EQ(b->FrameFactor(), 64);
    EXPECT_TRUE(b->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(b->font(), TestFont());
}

// After construction, a change to the owner's font leaves the button's font as it was. The owner
// may have a font of its own or use the application's.
TEST(Construction, KeepsTheOwnersFontOfThatMoment) {
    QFont bigger = TestFont();
    bigger.setPixelSize(20);
    // An owner with a font of its own, and one with the application's.
    ButtonWindow w;
    auto* b = new ShadedButton(w.window.get());
    w.window->setFont(bigger);
    EXPECT_EQ(b->font(), TestFont());

    QWidget plain;
    const QFont initial = plain.font();
    auto* c = new ShadedButton(&plain);
    plain.setFont(bigger);
    EXPECT_EQ(c->font(), initial);
}

// Enter is ButtonHover::None by default, so the pointer switches State to Hover while the Normal
// face stays the idle one.
TEST(Construction, NewButtonShowsTheIdleFaceWithThePointerOverIt) {
    Rig r;
    EXPECT_TRUE(SamePixels(Shot(r.b), RingPicture(100, 22, kIdleNormal)));
    QTest::mouseMove(r.b, r.inside);
    EXPECT_EQ(r.b->State(), ButtonState::Hover);
    EXPECT_TRUE(SamePixels(Shot(r.b), RingPicture(100, 22, kIdleNormal)));
}

struct StyleCase {
    ButtonStyle style;
    ButtonHover enter;
};

// Each case first sets Reverse so that the check proves SetStyle overwrites Enter; Flat maps to
// the Single look just as Single does.
TEST(Properties, StyleSetsTheMatchingEnterLook) {
    ButtonWindow w;
    auto* b = new ShadedButton(w.window.get());
    const StyleCase cases[] = {{ButtonStyle::Normal, ButtonHover::Normal},
                               {ButtonStyle::Single, ButtonHover::Single},
                               {ButtonStyle::Flat, ButtonHover::Single},
                               {ButtonStyle::Frame, ButtonHover::Frame}};
    for (const StyleCase& c : cases) {
        b->SetEnter(ButtonHover::Reverse);
        b->SetStyle(c.style);
        EXPECT_EQ(b->Style(), c.style);
        EXPECT_EQ(b->Enter(), c.enter) << int(c.style);
    }
    // An Enter set after the style sticks, but setting the same style again resets it to that
    // style's look.
    b->SetStyle(ButtonStyle::Frame);
    b->SetEnter(ButtonHover::Shade);
    EXPECT_EQ(b->Enter(), ButtonHover::Shade);
    b->SetStyle(ButtonStyle::Frame);
    EXPECT_EQ(b->Enter(), ButtonHover::Frame);
}

// Any non-zero value, negative included, reads back as 1.
TEST(Properties, TruthValuesAreStoredAsZeroOrOne) {
    ButtonWindow w;
    auto* b = new ShadedButton(w.window.get());
    b->SetTransparent(5);
    b->SetSelect(-2);
    EXPECT_EQ(b->Transparent(), 1);
    EXPECT_EQ(b->Select(), 1);
    b->SetTransparent(0);
    b->SetSelect(0);
    EXPECT_EQ(b->Transparent(), 0);
    EXPECT_EQ(b->Select(), 0);
}

// The three setters store their values but leave the picture unchanged, both idle and with the
// pointer over the button. The pointer-over face still matches kEnterFrame even with the new
// EnterFrameColor.
TEST(Properties, RoundIndexAndEnterFrameColorChangeNothingDrawn) {
    Rig r;
    r.b->SetStyle(ButtonStyle::Frame);
    const Bitmap before = Shot(r.b);
    r.b->SetRound(7);
    r.b->SetIndex(3);
    r.b->SetEnterFrameColor(0x0000FF);
    EXPECT_EQ(r.b->Round(), 7);
    EXPECT_EQ(r.b->Index(), 3);
    EXPECT_EQ(r.b->EnterFrameColor(), 0x0000FF);
    EXPECT_TRUE(SamePixels(Shot(r.b), before));
    QTest::mouseMove(r.b, r.inside);
    EXPECT_TRUE(SamePixels(Shot(r.b), RingPicture(100, 22, kEnterFrame)));
}

// What the options dialog does with its colour swatches.
TEST(Properties, ColourSwatchAsTheOptionsDialogUsesIt) {
    ButtonWindow w;
    auto* panel = new QWidget(w.window.get());
    panel->setGeometry(0, 0, 200, 100);
    panel->show();
    int clicked = -1;
    auto* b = new ShadedButton(panel);
    b->setVisible(true);
    b->SetStyle(ButtonStyle::Single);
    // The handler reads Tag from the sender, so one handler can serve several swatches.
    b->OnClick = [&](ShadedButton* sender) { clicked = sender->Tag; };
    b->setGeometry(60, 20, 50, 22);
    b->Tag = 7;
    b->SetFaceColor(0x984E00);
    EXPECT_EQ(b->FaceColor(), 0x984E00);
    // The single edge of 0x984E00 at ButtonContrast::Normal: light 0xE5D2BF, dark 0x261300.
    EXPECT_TRUE(SamePixels(Shot(b), RingPicture(50, 22, {0xE5D2BF, 0x261300, {}, {}, 0x984E00})));
    // (25, 11) is the centre of the 50 x 22 swatch.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(25, 11));
    EXPECT_EQ(clicked, 7);
}

// While the left button is held, Pressed is 1; a release inside fires OnClick before OnMouseUp.
TEST(Input, PressAndReleaseInsideClicksOnceBeforeMouseUp) {
    Rig r;
    QTest::mousePress(r.b, Qt::LeftButton, {}, r.inside);
    EXPECT_EQ(r.b->State(), ButtonState::Down);
    EXPECT_EQ(r.b->Pressed(), 1);
    QTest::mouseRelease(r.b, Qt::LeftButton, {}, r.inside);
    EXPECT_EQ(r.log, (Rig::Log{"enter", "down", "click", "up"}));
    EXPECT_EQ(r.b->State(), ButtonState::Hover);
    EXPECT_EQ(r.b->Pressed(), 0);
}

// A press followed by a release outside still clicks once, but here OnMouseUp comes first and the
// click sees State Hover.
TEST(Input, ReleaseOutsideClicksOnceAfterMouseUp) {
    Rig r;
    ButtonState atClick = ButtonState::Normal;
    r.b->OnClick = [&](ShadedButton* sender) {
        r.log.push_back("click");
        atClick = sender->State();
    };
    QTest::mousePress(r.b, Qt::LeftButton, {}, r.inside);
    QTest::mouseMove(r.b, r.outside);
    QTest::mouseRelease(r.b, Qt::LeftButton, {}, r.outside);
    // The release leaves the pointer-over state; the exit that the toolkit
    // reports once the button lets go of the pointer then ends it.
    EXPECT_EQ(r.log, (Rig::Log{"enter", "down", "up", "click", "leave"}));
    EXPECT_EQ(atClick, ButtonState::Hover);
    EXPECT_EQ(r.b->State(), ButtonState::Normal);
    EXPECT_EQ(r.b->Pressed(), 0);
}

// The second press of the double click logs down and up before its click, the reverse of the first
// press, which clicks before up.
TEST(Input, DoubleClickGivesTwoClicks) {
    Rig r;
    QTest::mouseDClick(r.b, Qt::LeftButton, {}, r.inside);
    EXPECT_EQ(r.log, (Rig::Log{"enter", "down", "click", "up", "down", "up", "click"}));
    EXPECT_EQ(r.b->Pressed(), 0);
}

// A fresh Rig for each button keeps the logs apart. Right and middle presses still reach
// OnMouseDown and OnMouseUp but change neither State, Pressed nor the face.
TEST(Input, RightAndMiddlePressesAreIgnored) {
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        Rig r;
        r.b->SetStyle(ButtonStyle::Frame);
        QTest::mouseMove(r.b, r.inside);
        QTest::mousePress(r.b, button, {}, r.inside);
        EXPECT_EQ(r.b->State(), ButtonState::Hover);
        EXPECT_EQ(r.b->Pressed(), 0);
        EXPECT_TRUE(SamePixels(Shot(r.b), RingPicture(100, 22, kEnterFrame)));
        QTest::mouseRelease(r.b, button, {}, r.inside);
        const std::string n = Rig::Name(button);
        EXPECT_EQ(r.log, (Rig::Log{"enter", "down" + n, "up" + n}));
        EXPECT_EQ(r.b->State(), ButtonState::Hover);
    }
}

// While disabled, enter, leave and click are never logged, yet each press and release still
// reaches the handlers. The double click contributes a down and up pair twice. State stays
// Disabled throughout.
TEST(Input, DisabledButtonFiresOnlyTheBaseMouseEvents) {
    Rig r;
    r.b->SetStyle(ButtonStyle::Frame);
    int moves = 0;
    r.b->OnMouseMove = [&](ShadedButton*, Qt::KeyboardModifiers, int, int) { ++moves; };
    r.b->setEnabled(false);
    EXPECT_EQ(r.b->State(), ButtonState::Disabled);
    const Bitmap before = Shot(r.b);
    EXPECT_TRUE(SamePixels(before, RingPicture(100, 22, kIdleFrame)));

    QTest::mouseMove(r.b, r.inside);
    QTest::mouseMove(r.b, QPoint(60, 12));
    QTest::mousePress(r.b, Qt::LeftButton, {}, r.inside);
    EXPECT_EQ(r.b->State(), ButtonState::Disabled);
    EXPECT_EQ(r.b->Pressed(), 0);
    EXPECT_TRUE(SamePixels(Shot(r.b), before));
    QTest::mouseRelease(r.b, Qt::LeftButton, {}, r.inside);
    QTest::mouseDClick(r.b, Qt::LeftButton, {}, r.inside);
    QTest::mouseMove(r.b, r.outside);
    EXPECT_EQ(r.log, (Rig::Log{"down", "up", "down", "up", "down", "up"}));
    // Only at least one move is required, not one per mouseMove call.
    EXPECT_GE(moves, 1);
    EXPECT_EQ(r.b->State(), ButtonState::Disabled);
    EXPECT_TRUE(SamePixels(Shot(r.b), before));

    r.b->setEnabled(true);
    // Re-enabling with the pointer outside returns State to Normal.
    EXPECT_EQ(r.b->State(), ButtonState::Normal);
}

TEST(Input, EnterAndLeave) {
    Rig r;
    r.b->SetStyle(ButtonStyle::Frame);
    QTest::mouseMove(r.b, r.inside);
    EXPECT_EQ(r.b->State(), ButtonState::Hover);
    EXPECT_TRUE(SamePixels(Shot(r.b), RingPicture(100, 22, kEnterFrame)));
    QTest::mouseMove(r.b, r.outside);
    EXPECT_EQ(r.b->State(), ButtonState::Normal);
    EXPECT_EQ(r.log, (Rig::Log{"enter", "leave"}));
    EXPECT_TRUE(SamePixels(Shot(r.b), RingPicture(100, 22, kIdleFrame)));
}

// With Select set, leaving still fires OnMouseLeave, but State and face keep the pointer-over
// look.
TEST(Input, SelectKeepsThePointerOverFaceUntilTheNextExit) {
    Rig r;
    r.b->SetStyle(ButtonStyle::Frame);
    r.b->SetSelect(1);
    QTest::mouseMove(r.b, r.inside);
    QTest::mouseMove(r.b, r.outside);
    EXPECT_EQ(r.log, (Rig::Log{"enter", "leave"}));
    EXPECT_EQ(r.b->State(), ButtonState::Hover);
    EXPECT_TRUE(SamePixels(Shot(r.b), RingPicture(100, 22, kEnterFrame)));

    // Clearing Select changes nothing until the pointer comes and goes.
    r.b->SetSelect(0);
    EXPECT_EQ(r.b->State(), ButtonState::Hover);
    EXPECT_TRUE(SamePixels(Shot(r.b), RingPicture(100, 22, kEnterFrame)));
    QTest::mouseMove(r.b, r.inside);
    QTest::mouseMove(r.b, r.outside);
    EXPECT_EQ(r.b->State(), ButtonState::Normal);
    EXPECT_TRUE(SamePixels(Shot(r.b), RingPicture(100, 22, kIdleFrame)));
}

// A non-zero ModalResult neither sets the dialog's result nor closes it, while the click itself
// fires exactly once.
TEST(Input, ModalResultNeverClosesTheForm) {
    QDialog dialog;
    dialog.setFont(TestFont());
    dialog.resize(200, 100);
    auto* b = new ShadedButton(&dialog);
    b->move(10, 10);
    b->SetModalResult(1);
    int clicks = 0;
    b->OnClick = [&](ShadedButton*) { ++clicks; };
    dialog.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_TRUE(dialog.isModal());
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(50, 10));
    // Lets any deferred close or result request run before visibility and result are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
}

// The button is deleted from inside its own OnClick; the QPointer turns null once the object is
// destroyed, showing the click completes with the button gone.
TEST(Input, HandlerMayDeleteTheButton) {
    Rig r;
    r.b->OnClick = [](ShadedButton* sender) { delete sender; };
    QPointer<ShadedButton> watch(r.b);
    QTest::mouseClick(r.b, Qt::LeftButton, {}, r.inside);
    EXPECT_TRUE(watch.isNull());
}

// Both SetGlyph and an edit through Glyph().Modify schedule a repaint on their own, with no update
// call from the caller.
TEST(Painting, GlyphChangesRepaintWithoutARequest) {
    Rig r;
    r.b->SetStyle(ButtonStyle::Flat);
    EXPECT_TRUE(RepaintsBy(r.b, [&] { r.b->SetGlyph(TestGlyph()); }));
    // Glyph alone, centred: (50 - 4, 11 - 3).
    Bitmap expected = PlainPicture(100, 22, kGrey);
    PaintTestGlyph(expected, 46, 8);
    EXPECT_TRUE(SamePixels(r.b->Face(), expected));

    EXPECT_TRUE(RepaintsBy(
        r.b, [&] { r.b->Glyph().Modify([](Bitmap& g) { g.SetPixel(3, 3, 0x0000FF); }); }));
    // Glyph pixel (3, 3) drawn at origin (46, 8) lands at (49, 11).
    expected.SetPixel(49, 11, 0x0000FF);
    EXPECT_TRUE(SamePixels(r.b->Face(), expected));
}

TEST(Painting, ChangesThatRepaint) {
    Rig r;
    // Setting the Qt property "caption" stores the caption and repaints it like SetCaption.
    EXPECT_TRUE(RepaintsBy(r.b, [&] { r.b->setProperty("caption", QStringLiteral("Moon")); }));
    EXPECT_EQ(r.b->Caption(), QStringLiteral("Moon"));
    EXPECT_TRUE(RepaintsBy(r.b, [&] {
        QFont f = TestFont();
        f.setPixelSize(14);
        r.b->setFont(f);
    }));
    EXPECT_TRUE(RepaintsBy(r.b, [&] { r.b->setEnabled(false); }));
    EXPECT_TRUE(RepaintsBy(r.b, [&] { r.b->SetFaceColor(0x123456); }));
    EXPECT_TRUE(RepaintsBy(r.b, [&] { r.b->SetSelect(1); }));
}

// With Transparent set on a Flat button, the whole face takes the parent's palette Window colour
// instead of FaceColor.
TEST(Painting, TransparentButtonShowsTheParentColour) {
    Rig r;
    QPalette p = r.w.window->palette();
    p.setColor(QPalette::Window, QColor(0x11, 0x22, 0x33));
    r.w.window->setPalette(p);
    r.b->SetStyle(ButtonStyle::Flat);
    r.b->SetTransparent(1);
    EXPECT_TRUE(SamePixels(Shot(r.b), PlainPicture(100, 22, RgbColor(0x11, 0x22, 0x33))));
}

// The button shows the part of UnderGlyph under its own position and does not take ownership of
// the bitmap.
TEST(Painting, UnderGlyphIsShownAndNeverFreed) {
    auto under = std::make_unique<Bitmap>(200, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            under->SetPixel(x, y, RgbColor(x, 2 * y, 77));
    {
        Rig r;
        r.b->SetStyle(ButtonStyle::Flat);
        r.b->SetTransparent(1);
        r.b->SetUnderGlyph(under.get());
        EXPECT_EQ(r.b->UnderGlyph(), under.get());
        Bitmap expected(100, 22);
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 100; ++x)
                expected.SetPixel(x, y, RgbColor(20 + x, 2 * (20 + y), 77));
        EXPECT_TRUE(SamePixels(Shot(r.b), expected));
        // Deleting the button here, before the bitmap is read, shows that destroying the button
        // leaves UnderGlyph intact.
        delete r.b;
    }
    // Still ours: readable, and freed once, by its owner.
    EXPECT_EQ(under->Pixel(199, 99), RgbColor(199, 198, 77));
}

} // namespace
