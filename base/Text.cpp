/*
 * Converts between UTF-8 and UTF-16 through code points, putting U+FFFD in place of anything
 * malformed instead of failing. EscapeControls works byte by byte, so bytes of 0x80 and above, and
 * with them multi-byte UTF-8 characters, pass through untouched.
 */
#include "base/Text.h"

#include <cstdio>

#include <cstdint>

std::u16string Utf8ToUtf16(std::string_view s) {
    std::u16string out;
    // Each UTF-16 unit comes from at least one input byte, or a pair from four, so s.size() units
    // always suffice.
    out.reserve(s.size());
    std::size_t i = 0;
    const std::size_t n = s.size();
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    while (i < n) {
        const unsigned char c = byte(i);
        std::uint32_t cp;
        int extra;
        std::uint32_t min;
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            // min is the smallest code point the form may carry, so overlong forms are refused: C0
            // 80 decodes to 0, below 0x80, and gives U+FFFD.
            cp = c & 0x1F, extra = 1, min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F, extra = 2, min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07, extra = 3, min = 0x10000;
        } else {
            // A stray continuation byte or a lead of F8 and up gives one U+FFFD per byte.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        std::size_t k = 1;
        for (; k <= std::size_t(extra); ++k) {
            if (i + k >= n || (byte(i + k) & 0xC0) != 0x80)
                break;
            cp = (cp << 6) | (byte(i + k) & 0x3F);
        }
        // k <= extra means the sequence was cut short. The byte that stopped it is not consumed
        // and starts the next round. F4 90 80 80 decodes to 0x110000 and is refused.
        if (k <= std::size_t(extra) || cp < min || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            i += k; // skip the lead byte and the continuation bytes seen
            continue;
        }
        i += k;
        // U+1F315: 0xF315 >> 10 = 0x3C gives D83C, and 0xF315 & 0x3FF = 0x315 gives DF15.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(char16_t(0xD800 + (cp >> 10)));
            out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(char16_t(cp));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view s) {
    std::string out;
    // Only a starting size: one unit can take up to three bytes.
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        std::uint32_t cp = s[i];
        // D83C then DF15 combine back into 0x1F315; ++i consumes the low half.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
            s[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            // A lone half of either kind becomes U+FFFD, written as EF BF BD by the three-byte
            // branch.
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out.push_back(char(cp));
        } else if (cp < 0x800) {
            out.push_back(char(0xC0 | (cp >> 6)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(char(0xE0 | (cp >> 12)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (cp >> 18)));
            out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::string EscapeControls(std::string_view text, std::string_view backslashed) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // ESC (0x1B) becomes the four characters \x1B; buf holds those and the NUL.
        if (u < 0x20 || u == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", u);
            out += buf;
        } else {
            if (backslashed.find(c) != std::string_view::npos)
                out += '\\';
            out += c;
        }
    }
    return out;
}
