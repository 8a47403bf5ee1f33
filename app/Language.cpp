#include "app/Language.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// The locale name without its encoding and modifier: "de_DE.UTF-8@euro" -> "de_DE".
std::string Bare(const std::string& name) {
    return name.substr(0, name.find_first_of(".@"));
}

bool IsCLocale(const std::string& name) {
    const std::string bare = Bare(name);
    return bare.empty() || bare == "C" || bare == "POSIX";
}

} // namespace

LanguageEnvironment LanguageEnvironment::FromProcess() {
    return {Env("LC_ALL"), Env("LC_MESSAGES"), Env("LANG"), Env("LANGUAGE")};
}

bool IsJapaneseLocale(const std::string& name) {
    const std::string bare = Bare(name);
    return IsCLocale(name) || bare == "ja" || bare.rfind("ja_", 0) == 0;
}

std::vector<std::string> WantedLanguages(const LanguageEnvironment& env) {
    const std::string& messages = !env.lcAll.empty()        ? env.lcAll
                                  : !env.lcMessages.empty() ? env.lcMessages
                                                            : env.lang;
    // Under C/POSIX the list is ignored, as gettext does; under any other
    // locale, Japanese ones included, it comes first.
    if (IsCLocale(messages))
        return {messages};
    std::vector<std::string> wanted;
    std::string::size_type start = 0;
    while (start <= env.language.size()) {
        const auto end = std::min(env.language.find(':', start), env.language.size());
        if (end > start)
            wanted.push_back(env.language.substr(start, end - start));
        start = end + 1;
    }
    wanted.push_back(messages);
    return wanted;
}
