/*
 * Checks EscapeControls: bytes below 0x20 and 0x7F become \xHH with uppercase hex, a space and
 * bytes from 0x80 up pass unchanged, and each character listed in the second argument gets a
 * backslash before it, while an unlisted backslash is left alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/Text.h"

namespace {

TEST(EscapeControls, ControlBytesBecomeHexAndListedCharactersABackslash) {
    const struct {
        std::string in;
        std::string backslashed;
        std::string out;
    } cases[] = {
        {"plain", "", "plain"},
        {std::string("a\0b", 3), "", "a\\x00b"},
        {"\x1B[31mred", "", "\\x1B[31mred"},
        {"tab\there\n", "", "tab\\x09here\\x0A"},
        {"\x7F", "", "\\x7F"},
        {"\x1F \x20", "", "\\x1F  "},
        // Bytes from 0x80 up pass: UTF-8 text stays readable.
        {"\xE6\x9C\x88", "", "\xE6\x9C\x88"},
        {"say \"hi\" \\", "\"\\", "say \\\"hi\\\" \\\\"},
        {"a\\b", "", "a\\b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EscapeControls(c.in, c.backslashed), c.out) << c.in;
}

} // namespace
