/*
 * Walks both UTF-16 strings one code point at a time and compares their folded forms. The folding
 * tables are chosen once per call.
 */
#include "base/CaseCompare.h"

#include <clocale>
#include <cstddef>
#include <cstring>
#include <cwctype>
#include <langinfo.h>

namespace {

// Reads the code point at s[i] and advances i past it.
char32_t NextCodePoint(std::u16string_view s, std::size_t& i) {
    const char32_t u = s[i++];
    // A high surrogate followed by a low one forms one code point: D83D DE00 gives 0x10000 + (0x3D
    // << 10) + 0x200 = 0x1F600. Any other unit is returned alone.
    if (u >= 0xD800 && u <= 0xDBFF && i < s.size() && s[i] >= 0xDC00 && s[i] <= 0xDFFF)
        return 0x10000 + ((u - 0xD800) << 10) + (s[i++] - 0xDC00);
    return u;
}

// The C.UTF-8 locale, for folding when the current locale knows only ASCII.
locale_t Utf8CLocale() {
    static const locale_t loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    return loc;
}

bool CurrentLocaleIsAscii() {
    return std::strcmp(nl_langinfo(CODESET), "ANSI_X3.4-1968") == 0;
}

wint_t Fold(char32_t c, locale_t utf8C) {
    const wint_t w = wint_t(c);
    if (utf8C)
        return towlower_l(towupper_l(w, utf8C), utf8C);
    return towlower(towupper(w));
}

} // namespace

bool SameTextIgnoringCase(std::u16string_view a, std::u16string_view b) {
    const locale_t utf8C = CurrentLocaleIsAscii() ? Utf8CLocale() : locale_t(nullptr);
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t ca = NextCodePoint(a, i);
        const char32_t cb = NextCodePoint(b, j);
        if (ca != cb && Fold(ca, utf8C) != Fold(cb, utf8C))
            return false;
    }
    // Strings with different numbers of code points fail, since both must end together.
    return i == a.size() && j == b.size();
}
