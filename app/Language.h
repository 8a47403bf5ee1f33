#pragma once
// The user's language, from the environment as the C library reads it for
// messages. The program's own texts are Japanese; a Japanese locale and the
// plain C/POSIX locale keep them, any other language gets a translation.

#include <string>
#include <vector>

// The environment that decides, as read by gettext: LC_ALL, else LC_MESSAGES,
// else LANG; LANGUAGE (a colon-separated list) counts only outside C/POSIX.
struct LanguageEnvironment {
    std::string lcAll;
    std::string lcMessages;
    std::string lang;
    std::string language;

    static LanguageEnvironment FromProcess();
};

// True for the locales whose messages are the program's own: empty, C,
// POSIX (with any encoding) and Japanese ones.
bool IsJapaneseLocale(const std::string& name);

// The languages wanted, most wanted first ("de_DE.UTF-8", "en", "ja_JP");
// never empty. The first one whose texts exist is shown; English when none.
std::vector<std::string> WantedLanguages(const LanguageEnvironment& env);
