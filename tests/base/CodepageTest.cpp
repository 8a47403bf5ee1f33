/*
 * Checks conversion between bytes in a named codeset and UTF-16 in both directions, and the Ansi
 * helpers that follow the current locale's codeset. When decoding, a bad or truncated sequence
 * gives U+FFFD, an unknown codeset reads as UTF-8 and NUL bytes are kept. When encoding, each
 * character the codeset cannot hold becomes one '?'. Tests that need a locale other than C skip
 * when it is not installed.
 */
#include <gtest/gtest.h>

#include "TextTestSupport.h"
#include "base/Codepage.h"

#include <string>

namespace {

// One decoding row: the codeset name, the input bytes and the expected text; name also becomes the
// test's name.
struct DecodeCase {
    const char* name;
    const char* codeset;
    std::string bytes;
    std::u16string text;
};

class CodesetDecoding : public ::testing::TestWithParam<DecodeCase> {};

// In the table, a hex escape is ended by splitting the literal, since in "\xB7a" the a would be
// read as another hex digit.
TEST_P(CodesetDecoding, GivesTheExpectedText) {
    const DecodeCase& c = GetParam();
    EXPECT_EQ(CodesetToUtf16(c.bytes, c.codeset), c.text);
}

// U+6708 (moon) is B7 EE in EUC-JP, 8C 8E in Shift_JIS and E6 9C 88 in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Table, CodesetDecoding,
    ::testing::Values(
        DecodeCase{"Latin1Umlaut", "ISO-8859-1", "Top=\xE4", u"Top=\u00E4"},
        DecodeCase{"EucJp", "EUC-JP", "\xB7\xEE", u"\u6708"},
        DecodeCase{"ShiftJis", "SHIFT_JIS", "\x8C\x8E", u"\u6708"},
        DecodeCase{"Utf8", "UTF-8", "\xE6\x9C\x88", u"\u6708"},
        DecodeCase{"Utf8InvalidByte", "UTF-8",
                   "a\xFF"
                   "b",
                   u"a\uFFFDb"},
        DecodeCase{"EucJpTruncatedAtEnd", "EUC-JP", "a\xB7", u"a\uFFFD"},
        DecodeCase{"EucJpBadSecondByte", "EUC-JP",
                   "\xB7"
                   "a",
                   u"\uFFFDa"},
        DecodeCase{"ShiftJisUnassignedLead", "SHIFT_JIS", "x\xA0y", u"x\uFFFDy"},
        DecodeCase{"UnknownCodesetReadsAsUtf8", "NO-SUCH-CODESET", "\xC3\xA4", u"\u00E4"},
        DecodeCase{"Empty", "EUC-JP", "", u""},
        DecodeCase{"NulIsKept", "ISO-8859-1", std::string("a\0b", 3), std::u16string(u"a\0b", 3)}),
    [](const auto& info) { return std::string(info.param.name); });

// U+20AC has no ISO-8859-1 byte, and U+1F315 has no EUC-JP form, so each becomes '?'.
TEST(CodesetEncoding, UnrepresentableCharactersBecomeQuestionMarks) {
    EXPECT_EQ(Utf16ToCodeset(u"\u00E4\u20AC", "ISO-8859-1"), "\xE4?");
    EXPECT_EQ(Utf16ToCodeset(u"\u6708\U0001F315", "EUC-JP"), "\xB7\xEE?");
    EXPECT_EQ(Utf16ToCodeset(u"\U0001F315x", "SHIFT_JIS"), "?x"); // one '?' per character
    EXPECT_EQ(Utf16ToCodeset(u"\u6708", "UTF-8"), "\xE6\x9C\x88");
}

// The C locale is asserted rather than skipped, because it can always be set; its codeset is
// reported as UTF-8.
TEST(AnsiCodepage, TheCLocaleReadsUtf8) {
    ScopedLocale c("C");
    ASSERT_TRUE(c.Ok());
    EXPECT_EQ(AnsiCodeset(), "UTF-8");
    EXPECT_EQ(AnsiToUtf16("\xC3\xA4"), u"\u00E4");
    EXPECT_EQ(Utf16ToAnsi(u"\u00E4"), "\xC3\xA4");
}

TEST(AnsiCodepage, AUtf8LocaleReadsUtf8) {
    ScopedLocale de("de_DE.UTF-8");
    if (!de.Ok())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(AnsiCodeset(), "UTF-8");
    // The trailing 0xFF is not valid UTF-8, so it decodes to U+FFFD.
    EXPECT_EQ(AnsiToUtf16("\xC3\xA4\xFF"), u"\u00E4\uFFFD");
}

TEST(AnsiCodepage, ALatin1LocaleReadsLatin1) {
    ScopedLocale latin1("de_DE.ISO-8859-1");
    if (!latin1.Ok())
        GTEST_SKIP() << "de_DE.ISO-8859-1 is not installed";
    EXPECT_EQ(AnsiCodeset(), "ISO-8859-1");
    EXPECT_EQ(AnsiToUtf16("\xE4"), u"\u00E4");
    // U+6708 has no Latin-1 byte, so it becomes '?' after the 0xE4.
    EXPECT_EQ(Utf16ToAnsi(u"\u00E4\u6708"), "\xE4?");
}

} // namespace
