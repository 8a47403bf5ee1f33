#pragma once
// UTF-8 <-> UTF-16 for the places where text meets the C library or the
// file system. Invalid input becomes U+FFFD.

#include <string>
#include <string_view>

std::u16string Utf8ToUtf16(std::string_view s);
std::string Utf16ToUtf8(std::u16string_view s);

// The text as it may go into a message: control bytes (and DEL) become \xHH,
// so a stray byte cannot steer the terminal; each character listed in
// backslashed gets a backslash before it. Other bytes pass unchanged.
std::string EscapeControls(std::string_view text, std::string_view backslashed = {});
