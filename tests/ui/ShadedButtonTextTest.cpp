// Caption placement with the real font. Expected positions are arithmetic on
// the font's measured extents; the expected text pixels are the caption drawn
// with QPainter at that position on a plain face.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <string>

#include "ButtonFixture.h"
#include "Pictures.h"
#include "ui/ShadedButton.h"

namespace {

// Same face colour a new button reports, used as the fill of every expected picture.
constexpr Color kGrey = 0xE8E8E8;

// A flat idle button shows only its fill besides the content.
ShadedButton* FlatButton(QWidget* parent, int w, int h, const QString& caption) {
    // The Flat style draws no edges when idle, so the expected picture is the fill plus the
    // caption or glyph.
    auto* b = new ShadedButton(parent);
    b->SetStyle(ButtonStyle::Flat);
    b->setGeometry(10, 10, w, h);
    b->SetCaption(caption);
    b->show();
    return b;
}

TEST(Caption, CentredOnTheWorkedExampleSize) {
    ButtonWindow w;
    ShadedButton* b = FlatButton(w.window.get(), 50, 22, QStringLiteral("Moon"));
    const QFontMetrics m(TestFont());
    const int cx = m.horizontalAdvance(QStringLiteral("Moon")), cy = m.height();
    // The room for a caption is the width less 4; a wider caption would be cut.
    ASSERT_LE(cx, 46);
    // The centre of 50 x 22 is (25, 11) and the text top sits cy / 2 + 1 above it; for example cy
    // 15 gives y = 11 - 8 = 3.
    const int x = 25 - cx / 2, y = 11 - (cy / 2 + 1);
    const Bitmap expected = TextPicture(50, 22, kGrey, TestFont(), x, y, "Moon", clBlack);
    EXPECT_TRUE(SamePixels(Shot(b), expected));
    EXPECT_TRUE(SamePixels(b->Face(), expected));
}

TEST(Caption, TooWideIsCutAtACharacterAndCentredOnWhatIsLeft) {
    ButtonWindow w;
    const QString caption = QStringLiteral("Moon age and phase");
    ShadedButton* b = FlatButton(w.window.get(), 50, 22, caption);
    const QFontMetrics m(TestFont());
    // The longest prefix whose extent fits into 50 - 4.
    int n = 0;
    // Counts characters while the next longer prefix still fits into 46 pixels.
    while (n < caption.size() && m.horizontalAdvance(caption.left(n + 1)) <= 46)
        ++n;
    ASSERT_GT(n, 0);
    ASSERT_LT(n, caption.size());
    // FitTextLength returns that count, the number of leading characters whose extent fits the
    // given room.
    EXPECT_EQ(b->FitTextLength(46), n);
    const QString shown = caption.left(n);
    const int x = 25 - m.horizontalAdvance(shown) / 2, y = 11 - (m.height() / 2 + 1);
    EXPECT_TRUE(SamePixels(Shot(b), TextPicture(50, 22, kGrey, TestFont(), x, y, shown, clBlack)));
}

// Even when all 300 characters fit, only the first 255 are drawn; 850 is the centre of the
// 1700-wide button.
TEST(Caption, NeverMoreThan255Characters) {
    ButtonWindow w(1800, 60);
    const QString caption(300, QLatin1Char('.'));
    ShadedButton* b = FlatButton(w.window.get(), 1700, 22, caption);
    const QFontMetrics m(TestFont());
    const QString shown(255, QLatin1Char('.'));
    ASSERT_LE(m.horizontalAdvance(caption), 1696); // all 300 would fit
    EXPECT_EQ(b->FitTextLength(1696), 255);
    const int x = 850 - m.horizontalAdvance(shown) / 2, y = 11 - (m.height() / 2 + 1);
    EXPECT_TRUE(
        SamePixels(Shot(b), TextPicture(1700, 22, kGrey, TestFont(), x, y, shown, clBlack)));
}

TEST(Caption, FirstCharacterWiderThanTheRoomDrawsNoText) {
    ButtonWindow w;
    const int wide = QFontMetrics(TestFont()).horizontalAdvance(QStringLiteral("W"));
    // Room for the caption: width - 4 = one pixel less than "W".
    ShadedButton* b = FlatButton(w.window.get(), wide + 3, 22, QStringLiteral("Wi"));
    EXPECT_EQ(b->FitTextLength(wide - 1), 0);
    // A room exactly as wide as "W" fits one character, so the bound is inclusive.
    EXPECT_EQ(b->FitTextLength(wide), 1);
    EXPECT_TRUE(SamePixels(Shot(b), PlainPicture(wide + 3, 22, kGrey)));

    // With a glyph, the glyph is placed alone: 8 wide, centred.
    b->resize(wide + 3 + 12, 22);
    b->SetGlyph(TestGlyph());
    Bitmap expected = PlainPicture(wide + 15, 22, kGrey);
    // The glyph's left is half the width less 4; for example wide 10 gives width 25 and x = 12 - 4
    // = 8.
    PaintTestGlyph(expected, (wide + 15) / 2 - 4, 11 - 3);
    EXPECT_TRUE(SamePixels(Shot(b), expected));
}

struct AlignCase {
    const char* name;
    TextAlignment alignment;
    bool glyph;
};

const AlignCase kAlignCases[] = {
    {"centre", TextAlignment::Center, false}, {"centre_glyph", TextAlignment::Center, true},
    {"right", TextAlignment::Right, false},   {"right_glyph", TextAlignment::Right, true},
    {"left", TextAlignment::Left, false},     {"left_glyph", TextAlignment::Left, true},
};

// Runs once per entry of kAlignCases, each run named by its name field.
class AlignmentTest : public ::testing::TestWithParam<AlignCase> {};

// A 120 x 22 button, Margin 5, Spacing 3, glyph 8 x 6, caption "Age".
TEST_P(AlignmentTest, GlyphAndCaptionWhereTheArithmeticPutsThem) {
    const AlignCase& c = GetParam();
    ButtonWindow w;
    ShadedButton* b = FlatButton(w.window.get(), 120, 22, QStringLiteral("Age"));
    b->SetMargin(5);
    b->SetSpacing(3);
    b->SetAlignment(c.alignment);
    if (c.glyph)
        b->SetGlyph(TestGlyph());

    const QFontMetrics m(TestFont());
    const int cx = m.horizontalAdvance(QStringLiteral("Age")), cy = m.height();
    // Without a glyph, neither the glyph width nor Spacing enters the total.
    const int gw = c.glyph ? 8 : 0, gap = c.glyph ? 3 : 0;
    const int total = gw + gap + cx;
    int glyphX = 0;
    switch (c.alignment) {
    case TextAlignment::Center:
        glyphX = 60 - total / 2;
        break;
    case TextAlignment::Right:
        // The group ends Margin plus 2 pixels before the right edge; for example total 30 gives
        // 120 - 37 = 83.
        glyphX = 120 - (total + 5 + 2);
        break;
    case TextAlignment::Left:
        // Left alignment starts at Margin plus 2 whatever the total.
        glyphX = 5 + 2;
        break;
    }
    // The caption follows the glyph and the Spacing gap, or starts at glyphX when there is no
    // glyph.
    const int textX = glyphX + gw + gap;
    Bitmap expected =
        TextPicture(120, 22, kGrey, TestFont(), textX, 11 - (cy / 2 + 1), "Age", clBlack);
    if (c.glyph)
        PaintTestGlyph(expected, glyphX, 11 - 3);
    EXPECT_TRUE(SamePixels(Shot(b), expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, AlignmentTest, ::testing::ValuesIn(kAlignCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Caption, AmpersandIsDrawnAsItself) {
    ButtonWindow w;
    ShadedButton* b = FlatButton(w.window.get(), 80, 22, QStringLiteral("A&B"));
    const QFontMetrics m(TestFont());
    const int cx = m.horizontalAdvance(QStringLiteral("A&B"));
    // "A&B" measuring wider than "AB" proves the ampersand is drawn, not taken as a key marker.
    ASSERT_GT(cx, m.horizontalAdvance(QStringLiteral("AB")));
    const int x = 40 - cx / 2, y = 11 - (m.height() / 2 + 1);
    EXPECT_TRUE(SamePixels(Shot(b), TextPicture(80, 22, kGrey, TestFont(), x, y, "A&B", clBlack)));
}

TEST(Caption, DisabledCaptionIsEngraved) {
    ButtonWindow w;
    ShadedButton* b = FlatButton(w.window.get(), 60, 22, QStringLiteral("Off"));
    b->setEnabled(false);
    const QFontMetrics m(TestFont());
    const int x = 30 - m.horizontalAdvance(QStringLiteral("Off")) / 2,
              y = 11 - (m.height() / 2 + 1);
    // Black once, 0xF3F3F3 one pixel right and down, then 0x747474 in place.
    Bitmap expected = TextPicture(60, 22, kGrey, TestFont(), x, y, "Off", clBlack);
    DrawTextOn(expected, TestFont(), x + 1, y + 1, "Off", 0xF3F3F3);
    DrawTextOn(expected, TestFont(), x, y, "Off", 0x747474);
    EXPECT_TRUE(SamePixels(Shot(b), expected));
}

} // namespace
