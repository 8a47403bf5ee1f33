/*
 * Checks SameTextIgnoringCase against a fixed table of string pairs. Each pair runs in both
 * argument orders, under each of three locales, so the answers must not depend on the locale. A
 * locale that cannot be set skips that run instead of failing it. Each instantiated test is named
 * after its locale, with every character other than a letter or digit turned into an underscore.
 */
#include <gtest/gtest.h>

#include "TextTestSupport.h"
#include "base/CaseCompare.h"

#include <cctype>
#include <string>

namespace {

// One table row: two strings and whether they should count as equal ignoring case; name labels any
// failure.
struct CaseCase {
    const char* name;
    std::u16string a;
    std::u16string b;
    bool same;
};

// The same answers in the C locale and in a German UTF-8 one.
const CaseCase cases[] = {
    {"AsciiCase", u"Top", u"TOP", true},
    {"AsciiMixed", u"moonheight", u"MoonHeight", true},
    {"Prefix", u"Top", u"Tops", false},
    {"Longer", u"Tops", u"Top", false},
    {"BothEmpty", u"", u"", true},
    {"OneEmpty", u"", u"a", false},
    {"Different", u"Left", u"Lefx", false},
    {"Blank", u" Top", u"Top", false},
    {"Umlaut", u"\u00E4rger", u"\u00C4RGER", true},
    {"Greek", u"\u03C3\u03B5\u03BB\u03AE\u03BD\u03B7", u"\u03A3\u0395\u039B\u0389\u039D\u0397",
     true},
    {"Cyrillic", u"\u043B\u0443\u043D\u0430", u"\u041B\u0423\u041D\u0410", true},
    // No expansion: the sharp s is one code point, "SS" two.
    {"SharpSIsNotSs", u"stra\u00DFe", u"STRASSE", false},
    {"FullwidthLetters", u"\uFF41", u"\uFF21", true},
    // U+10400 and U+10428 are a case pair outside the basic plane.
    {"SurrogatePair", u"\U00010400", u"\U00010428", true},
    {"LoneSurrogateSame", std::u16string(1, char16_t(0xD800)), std::u16string(1, char16_t(0xD800)),
     true},
    {"LoneSurrogateDifferent", std::u16string(1, char16_t(0xD800)),
     std::u16string(1, char16_t(0xDC00)), false},
    {"Kanji", u"\u6708", u"\u6708", true},
};

class CaseCompare : public ::testing::TestWithParam<const char*> {};

TEST_P(CaseCompare, Table) {
    ScopedLocale locale(GetParam());
    // Skipped rather than failed, because a missing locale says nothing about the comparison.
    if (!locale.Ok())
        GTEST_SKIP() << GetParam() << " is not installed";
    for (const CaseCase& c : cases) {
        EXPECT_EQ(SameTextIgnoringCase(c.a, c.b), c.same) << c.name;
        // Swapping the arguments checks that the answer is symmetric, so a length check on only
        // one side would show up here.
        EXPECT_EQ(SameTextIgnoringCase(c.b, c.a), c.same) << c.name << " reversed";
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, CaseCompare, ::testing::Values("C", "de_DE.UTF-8", "ja_JP.UTF-8"),
                         [](const auto& info) {
                             // Parameter names may hold only letters, digits and underscores, so
                             // "de_DE.UTF-8" becomes "de_DE_UTF_8".
                             std::string n = info.param;
                             // The unsigned char cast keeps bytes above 0x7F from reaching
                             // std::isalnum as negative values.
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

} // namespace
