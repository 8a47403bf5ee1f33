#include <gtest/gtest.h>

#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/Canvas.h"

namespace {

// Every pixel as a string of one character per pixel, rows separated by '\n':
// '.' for the background colour, a key character for each other colour.
std::string Picture(const Bitmap& b, Color background, Color a, char ca) {
    std::string s;
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            const Color c = b.Pixel(x, y);
            s += c == background ? '.' : c == a ? ca : '?';
        }
        s += '\n';
    }
    return s;
}

TEST(Bitmap, RowsAreBlueGreenRedAndPadded) {
    Bitmap b(3, 2);
    EXPECT_EQ(b.BytesPerLine(), 12); // 9 bytes rounded up to 4
    b.SetPixel(1, 1, 0x123456);      // red 0x56, green 0x34, blue 0x12
    const std::uint8_t* row = b.Row(1);
    EXPECT_EQ(row[3], 0x12);
    EXPECT_EQ(row[4], 0x34);
    EXPECT_EQ(row[5], 0x56);
    EXPECT_EQ(b.Pixel(1, 1), 0x123456);
}

TEST(Bitmap, AccessOutsideIsClipped) {
    Bitmap b(2, 2);
    b.SetPixel(-1, 0, 0);
    b.SetPixel(2, 0, 0);
    b.SetPixel(0, 2, 0);
    EXPECT_EQ(b.Pixel(-1, 0), -1);
    EXPECT_EQ(b.Row(2), nullptr);
    EXPECT_EQ(b.Row(-1), nullptr);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(b.Pixel(x, y), 0xFFFFFF);
}

TEST(Bitmap, ResizeKeepsTheOverlapAndNegativeSizesAreEmpty) {
    Bitmap b(2, 2);
    b.SetPixel(1, 1, 0x010203);
    b.SetSize(3, 3);
    EXPECT_EQ(b.Pixel(1, 1), 0x010203);
    EXPECT_EQ(b.Pixel(2, 2), 0xFFFFFF);
    b.SetSize(-5, 4);
    EXPECT_TRUE(b.Empty());
    EXPECT_EQ(b.Width(), 0);
}

// Odd and even widths (the middle column of an odd row stays), one column,
// and nothing at all; each pixel a different colour so a swap of channels or
// a shift by one shows.
TEST(Bitmap, MirrorSwapsEachRowEndForEnd) {
    struct Case {
        int w, h;
        std::vector<Color> before, after; // row by row
    };
    const Case cases[] = {
        {3,
         2,
         {0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F, 0x101112},
         {0x070809, 0x040506, 0x010203, 0x101112, 0x0D0E0F, 0x0A0B0C}},
        {4, 1, {0x000001, 0x000100, 0x010000, 0xFFFFFF}, {0xFFFFFF, 0x010000, 0x000100, 0x000001}},
        {1, 2, {0x123456, 0x654321}, {0x123456, 0x654321}},
        {0, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        Bitmap b(c.w, c.h);
        for (int i = 0; i < c.w * c.h; ++i)
            b.SetPixel(i % c.w, i / c.w, c.before[i]);
        MirrorHorizontally(b);
        ASSERT_EQ(b.Width(), c.w);
        ASSERT_EQ(b.Height(), c.h);
        for (int i = 0; i < c.w * c.h; ++i)
            EXPECT_EQ(b.Pixel(i % c.w, i / c.w), c.after[i]) << i;
    }
}

TEST(Canvas, LineToLeavesOutTheEndPoint) {
    Bitmap b(6, 3);
    Canvas c(b);
    c.FillRect(0, 0, 6, 3, clWhite);
    c.SetPenColor(clBlack);
    c.MoveTo(1, 0);
    c.LineTo(4, 0); // pixels 1, 2, 3
    c.MoveTo(3, 1);
    c.LineTo(3, 1); // nothing
    c.MoveTo(-2, 2);
    c.LineTo(9, 2); // clipped to the whole row
    EXPECT_EQ(Picture(b, clWhite, clBlack, '#'), ".###..\n"
                                                 "......\n"
                                                 "######\n");
    EXPECT_EQ(c.PenX(), 9);
}

// Lines in every direction, each on its own 6 x 5 picture: the start point is
// drawn, the end point is not, and nothing around them is touched.
struct LineCase {
    const char* name;
    int x0, y0, x1, y1;
    const char* picture;
};

class LineToTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineToTest, DrawsFromTheStartUpToButNotTheEnd) {
    const LineCase& l = GetParam();
    Bitmap b(6, 5);
    Canvas c(b);
    c.FillRect(0, 0, 6, 5, clWhite);
    c.SetPenColor(clBlack);
    c.MoveTo(l.x0, l.y0);
    c.LineTo(l.x1, l.y1);
    EXPECT_EQ(Picture(b, clWhite, clBlack, '#'), l.picture);
    EXPECT_EQ(c.PenX(), l.x1);
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, LineToTest,
    ::testing::Values(
        // Columns 4, 3, 2.
        LineCase{"rightToLeft", 4, 1, 1, 1, "......\n..###.\n......\n......\n......\n"},
        // One step: only the start, column 3.
        LineCase{"rightToLeftOnePixel", 3, 2, 2, 2, "......\n......\n...#..\n......\n......\n"},
        // From the last column to the first: 5 .. 1, column 0 left out.
        LineCase{"rightToLeftToTheEdge", 5, 3, 0, 3, "......\n......\n......\n.#####\n......\n"},
        // Columns 9 .. -1, clipped to the whole row.
        LineCase{"rightToLeftClipped", 9, 4, -2, 4, "......\n......\n......\n......\n######\n"},
        // Rows 4, 3, 2 of column 2.
        LineCase{"bottomToTop", 2, 4, 2, 1, "......\n......\n..#...\n..#...\n..#...\n"},
        // Rows 0, 1, 2 of column 4.
        LineCase{"topToBottom", 4, 0, 4, 3, "....#.\n....#.\n....#.\n......\n......\n"},
        // (4, 4), (3, 3), (2, 2).
        LineCase{"diagonalUpAndLeft", 4, 4, 1, 1, "......\n......\n..#...\n...#..\n....#.\n"},
        // (0, 4), (1, 3), (2, 2), (3, 1).
        LineCase{"diagonalUpAndRight", 0, 4, 4, 0, "......\n...#..\n..#...\n.#....\n#.....\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Canvas, FillAndFrameRectAreClippedAndExclusive) {
    Bitmap b(5, 4);
    Canvas c(b);
    c.FillRect(-3, -3, 50, 50, clWhite);
    c.FrameRect(1, 0, 4, 3, clBlack);
    EXPECT_EQ(Picture(b, clWhite, clBlack, '#'), ".###.\n"
                                                 ".#.#.\n"
                                                 ".###.\n"
                                                 ".....\n");
    c.FillRect(3, 2, 9, 9, clBlack);
    EXPECT_EQ(Picture(b, clWhite, clBlack, '#'), ".###.\n"
                                                 ".#.#.\n"
                                                 ".####\n"
                                                 "...##\n");
}

TEST(Canvas, SystemColoursAreResolvedWhenDrawn) {
    SetSystemColor(clBtnFace & 0xFF, 0x0A0B0C);
    Bitmap b(1, 1);
    Canvas c(b);
    c.FillRect(0, 0, 1, 1, clBtnFace);
    EXPECT_EQ(b.Pixel(0, 0), 0x0A0B0C);
}

} // namespace
