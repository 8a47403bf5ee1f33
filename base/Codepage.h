#pragma once
// 8-bit text in the encoding of the user's locale: the LC_CTYPE codeset of
// the current locale, read through iconv. The C and POSIX locales (codeset ASCII) count as UTF-8,
// which is what such files hold in practice and a superset of ASCII.

#include <string>
#include <string_view>

// The codeset 8-bit text is read in now, e.g. "UTF-8" or "ISO-8859-1".
std::string AnsiCodeset();

// Invalid or incomplete byte sequences become U+FFFD.
std::u16string AnsiToUtf16(std::string_view bytes);

// Characters the codeset cannot hold become '?'.
std::string Utf16ToAnsi(std::u16string_view text);

// The same with a named codeset; one iconv does not know is taken as UTF-8.
std::u16string CodesetToUtf16(std::string_view bytes, const std::string& codeset);
std::string Utf16ToCodeset(std::u16string_view text, const std::string& codeset);
