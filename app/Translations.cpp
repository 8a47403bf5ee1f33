#include "app/Translations.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>
#include <cstdio>

#include "app/Language.h"

namespace {

const QString kJapanese = QStringLiteral("ja");
const QString kEnglish = QStringLiteral("en");

QString shown = kJapanese;

// "de_DE.UTF-8@euro" -> {"de_DE", "de"}. Only letters, digits and "_" make
// a file name: a language never names a file elsewhere.
QStringList Candidates(const std::string& locale) {
    const std::string bare = locale.substr(0, locale.find_first_of(".@"));
    const bool plain = !bare.empty() && std::all_of(bare.begin(), bare.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
    if (!plain)
        return {};
    QStringList list{QString::fromLatin1(bare)};
    if (const auto cut = bare.find('_'); cut != std::string::npos && cut > 0)
        list << QString::fromLatin1(bare.substr(0, cut));
    return list;
}

// Our translation for language from folder, or null when the file is not there.
QTranslator* LoadOurs(QCoreApplication& app, const QString& folder, const QString& language) {
    const QString path = folder + QStringLiteral("/qorva_") + language + QStringLiteral(".qm");
    if (!QFileInfo::exists(path))
        return nullptr;
    auto* t = new QTranslator(&app);
    if (!t->load(path)) {
        std::fprintf(stderr, "qorva: cannot read the translation %s; it is not a valid .qm file\n",
                     path.toLocal8Bit().constData());
        delete t;
        return nullptr;
    }
    return t;
}

// Qt's own texts for language, when Qt has them.
void LoadToolkit(QCoreApplication& app, const QString& language) {
    auto* t = new QTranslator(&app);
    if (t->load(QStringLiteral("qtbase_") + language,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(t);
    else
        delete t;
}

} // namespace

QString InstallTranslations(QCoreApplication& app, const QString& folder) {
    const std::vector<std::string> wanted = WantedLanguages(LanguageEnvironment::FromProcess());
    QString language;
    QTranslator* ours = nullptr;
    for (const std::string& locale : wanted) {
        if (IsJapaneseLocale(locale)) {
            language = kJapanese;
            break;
        }
        for (const QString& candidate : Candidates(locale)) {
            if ((ours = LoadOurs(app, folder, candidate))) {
                language = candidate;
                break;
            }
        }
        if (ours)
            break;
    }
    if (language.isEmpty()) {
        ours = LoadOurs(app, folder, kEnglish);
        if (ours) {
            language = kEnglish;
        } else {
            std::fprintf(stderr, "qorva: %s is missing; the texts stay Japanese\n",
                         (folder + QStringLiteral("/qorva_en.qm")).toLocal8Bit().constData());
            language = kJapanese;
        }
    }
    if (ours)
        app.installTranslator(ours);
    // English is the toolkit's own language.
    if (language != kEnglish)
        LoadToolkit(app, language);
    shown = language;
    return language;
}

QString ShownLanguage() {
    return shown;
}

std::string HelpPageForShownLanguage(const std::string& japanesePage) {
    if (shown == kJapanese)
        return japanesePage;
    // Bytes throughout: the folder's name need not be text.
    const std::string html = ".html";
    const bool hasHtml =
        japanesePage.size() >= html.size() &&
        japanesePage.compare(japanesePage.size() - html.size(), html.size(), html) == 0;
    const std::string stem =
        hasHtml ? japanesePage.substr(0, japanesePage.size() - html.size()) : japanesePage;
    const std::string page = stem + "." + shown.toStdString() + html;
    struct stat st;
    if (shown == kEnglish || ::stat(page.c_str(), &st) == 0)
        return page;
    return stem + ".en" + html;
}

QString HelpPageForShownLanguage(const QString& japanesePage) {
    return QString::fromStdString(HelpPageForShownLanguage(japanesePage.toStdString()));
}
