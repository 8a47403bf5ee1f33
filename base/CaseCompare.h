#pragma once
// Names compared without regard to case under the user's locale (LC_CTYPE),
// as settings keys are matched.
//
// Each code point is folded to towlower(towupper(c)) of the current locale,
// so the locale's own case pairs apply (in a Turkish locale 'i' pairs with
// U+0130, not with 'I') and nothing else is normalised: equal names have the
// same number of code points. The C and POSIX locales, whose tables only know
// ASCII, fold with the C.UTF-8 tables instead, as their text is read as UTF-8.
// Unpaired surrogates compare as themselves.

#include <string_view>

bool SameTextIgnoringCase(std::u16string_view a, std::u16string_view b);
