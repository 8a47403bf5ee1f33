#pragma once
// The language the program speaks: Japanese under a Japanese locale and under
// the C (POSIX) locale, English under any other.

class QLocale;

// From the user's locale as the toolkit reads it (LC_ALL, LC_MESSAGES, LANG
// and LANGUAGE).
bool UseJapanese();

// The same rule for a given locale: its first interface language decides.
bool UseJapaneseFor(const QLocale& locale);
