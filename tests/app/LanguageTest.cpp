/*
 * Tests two pieces of the program's language choice: IsJapaneseLocale, which decides from a locale
 * name whether the program's own Japanese texts stay, and WantedLanguages, which turns the four
 * locale variables into an ordered list of names to try. Each test walks a table of cases, and
 * every failure prints its input.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/Language.h"

namespace {

using Names = std::vector<std::string>;

// The match is case-sensitive and wants "ja" alone or followed by "_" or ".": "jam" and "Ja_JP"
// fail. An empty name, C, POSIX and C's codeset forms also count, but "CA" and "ca_ES" are not C.
TEST(Language, JapaneseLocalesAndTheCLocaleKeepTheProgramsTexts) {
    const struct {
        const char* name;
        bool japanese;
    } cases[] = {
        {"", true},
        {"C", true},
        {"C.UTF-8", true},
        {"C.utf8", true},
        {"POSIX", true},
        {"ja", true},
        {"ja_JP", true},
        {"ja_JP.UTF-8", true},
        {"ja_JP.eucJP", true},
        {"en_US.UTF-8", false},
        {"en_US", false},
        {"zh_CN", false},
        {"de_DE", false},
        {"jam", false},
        {"Ja_JP", false},
        {"CA", false},
        {"en", false},
        {"ca_ES", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsJapaneseLocale(c.name), c.japanese) << c.name;
}

// LC_ALL beats LC_MESSAGES, which beats LANG. LANGUAGE's colon-separated entries go ahead of that
// winner, unless the winner is C or empty. With nothing set, the list holds one empty name.
TEST(Language, MessagesFollowTheCLibrarysOrder) {
    const struct {
        LanguageEnvironment env; // LC_ALL, LC_MESSAGES, LANG, LANGUAGE
        Names wanted;
    } cases[] = {
        {{"", "", "", ""}, {""}},
        {{"", "", "de_DE.UTF-8", ""}, {"de_DE.UTF-8"}},
        {{"", "ja_JP.UTF-8", "de_DE.UTF-8", ""}, {"ja_JP.UTF-8"}},
        {{"C", "de_DE.UTF-8", "de_DE.UTF-8", ""}, {"C"}},
        {{"fr_FR.UTF-8", "ja_JP.UTF-8", "C", ""}, {"fr_FR.UTF-8"}},
        // The list comes first, empty entries skipped...
        {{"", "", "en_GB.UTF-8", "de::ja"}, {"de", "ja", "en_GB.UTF-8"}},
        {{"", "", "de_DE.UTF-8", "ja_JP"}, {"ja_JP", "de_DE.UTF-8"}},
        {{"", "", "ja_JP.UTF-8", "en"}, {"en", "ja_JP.UTF-8"}},
        // ...but counts for nothing under C, as in gettext.
        {{"", "", "C.UTF-8", "de:en"}, {"C.UTF-8"}},
        {{"", "", "", "de"}, {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WantedLanguages(c.env), c.wanted)
            << c.env.lcAll << "|" << c.env.lcMessages << "|" << c.env.lang << "|" << c.env.language;
}

} // namespace
