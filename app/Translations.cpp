#include "app/Translations.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <iterator>
#include <mutex>
#include <string_view>
#include <utility>

#include "app/Language.h"

namespace {

const QString kJapanese = QStringLiteral("ja");
const QString kEnglish = QStringLiteral("en");
constexpr char kHelpPageName[] = "qorva.html";

QString shown = kJapanese;

// Files that could not be read, told once the language is chosen.
std::vector<QString> unreadable;

// "de_DE.UTF-8@euro" -> {"de_DE", "de"}. Only letters, digits and "_" make
// a file name: a language never names a file elsewhere. A language whose
// only translation is one region's takes that one last: Portugal's reader
// gets Brazil's Portuguese rather than English, and Singapore's the simplified
// Chinese it writes; Taiwan, Hong Kong and Macau write the traditional
// characters and keep English until a translation has them.
QStringList Candidates(const std::string& locale) {
    const std::string bare = locale.substr(0, locale.find_first_of(".@"));
    const bool plain = !bare.empty() && std::all_of(bare.begin(), bare.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
    if (!plain)
        return {};
    QStringList list{QString::fromLatin1(bare)};
    const auto cut = bare.find('_');
    const std::string language = bare.substr(0, cut);
    const std::string region = cut == std::string::npos ? "" : bare.substr(cut + 1);
    if (cut != std::string::npos && cut > 0)
        list << QString::fromLatin1(language);
    if (language == "pt" && region != "BR")
        list << QStringLiteral("pt_BR");
    if (language == "zh" && region != "CN" && region != "TW" && region != "HK" && region != "MO" &&
        region.rfind("Hant", 0) != 0)
        list << QStringLiteral("zh_CN");
    return list;
}

// The translations built into the program.
const QString kBuiltIn = QStringLiteral(":/qorva/translations");

QTranslator* Load(QObject* owner, const QString& path) {
    auto* t = new QTranslator(owner);
    if (!t->load(path)) {
        unreadable.push_back(path);
        delete t;
        return nullptr;
    }
    return t;
}

QString FileName(const QString& language) {
    return QStringLiteral("qorva_") + language + QStringLiteral(".qm");
}

// Our translations for language, the one shown last: a file from the
// folders over the built-in one, so a file missing some texts still shows
// the built-in ones. Empty when there is none.
std::vector<QTranslator*> LoadOurs(QObject* owner, const QStringList& folders,
                                   const QString& language) {
    std::vector<QTranslator*> found;
    const QString builtIn = kBuiltIn + u'/' + FileName(language);
    if (QFileInfo::exists(builtIn))
        if (QTranslator* t = Load(owner, builtIn))
            found.push_back(t);
    for (const QString& folder : folders) {
        const QString path = folder + u'/' + FileName(language);
        if (!QFileInfo::exists(path))
            continue;
        if (QTranslator* t = Load(owner, path)) {
            found.push_back(t);
            break;
        }
    }
    return found;
}

// Qt's own texts for a language (standard buttons, the colour dialog, edit
// menus), read at the first of them asked for: the gadget alone shows none,
// and the file would stay mapped for nothing. Until then the program's own
// lookups pass it by.
class ToolkitTranslator final : public QTranslator {
public:
    ToolkitTranslator(QObject* parent, QString language)
        : QTranslator(parent), language_(std::move(language)) {}

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        if (!loaded_.load(std::memory_order_acquire) &&
            (IsProgramContext(context) || AsksLeftToRight(context, sourceText)))
            return {};
        // Lookups may come from any thread.
        std::call_once(once_, [this] {
            // Without Qt's file for the language its texts stay English.
            (void)file_.load(QStringLiteral("qtbase_") + language_,
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            loaded_.store(true, std::memory_order_release);
        });
        return file_.translate(context, sourceText, disambiguation, n);
    }

private:
    // Qt asks every translator for the layout direction as a text when one
    // is installed: a language written left to right needs no file to say
    // so, as the untranslated text means left to right.
    bool AsksLeftToRight(const char* context, const char* sourceText) const {
        return context && sourceText && std::string_view(context) == "QGuiApplication" &&
               std::string_view(sourceText) == "QT_LAYOUT_DIRECTION" &&
               QLocale(language_).textDirection() == Qt::LeftToRight;
    }

    const QString language_;
    mutable QTranslator file_;
    mutable std::once_flag once_;
    mutable std::atomic<bool> loaded_{false};
};

// Qt's own texts for language, when Qt has them.
void LoadToolkit(QCoreApplication& app, const QString& language) {
    app.installTranslator(new ToolkitTranslator(&app, language));
}

struct Choice {
    QString language;
    std::vector<QTranslator*> ours; // the last one is asked first
};

// The language the user wants and our translations for it, owned by owner;
// an empty language when not even the English translation loads.
Choice Choose(QObject* owner, const QStringList& folders) {
    const std::vector<std::string> wanted = WantedLanguages(LanguageEnvironment::FromProcess());
    Choice c;
    for (const std::string& locale : wanted) {
        if (IsJapaneseLocale(locale)) {
            c.language = kJapanese;
            return c;
        }
        for (const QString& candidate : Candidates(locale)) {
            c.ours = LoadOurs(owner, folders, candidate);
            if (!c.ours.empty()) {
                c.language = candidate;
                return c;
            }
        }
    }
    c.ours = LoadOurs(owner, folders, kEnglish);
    if (!c.ours.empty())
        c.language = kEnglish;
    return c;
}

} // namespace

QString InstallTranslations(QCoreApplication& app, const QStringList& folders) {
    Choice chosen = Choose(&app, folders);
    QString& language = chosen.language;
    const std::vector<QTranslator*>& ours = chosen.ours;
    if (language.isEmpty()) {
        std::fprintf(stderr, "qorva: the English translation is missing; the texts stay "
                             "Japanese\n");
        language = kJapanese;
    }
    // The last one installed is asked first.
    for (QTranslator* t : ours)
        app.installTranslator(t);
    // English is the toolkit's own language.
    if (language != kEnglish)
        LoadToolkit(app, language);
    shown = language;
    for (const QString& path : unreadable)
        //: %1 the file's path.
        std::fprintf(
            stderr, "qorva: %s\n",
            QCoreApplication::translate(
                "Translations", "翻訳ファイル %1 を読めません。正しい .qm ファイルではありません")
                .arg(path)
                .toUtf8()
                .constData());
    unreadable.clear();
    return language;
}

QString InstallTranslations(QCoreApplication& app, const QString& folder) {
    return InstallTranslations(app, QStringList{folder});
}

bool IsProgramContext(const char* context) {
    static constexpr std::string_view kOwn[] = {
        "CommandLine", "EventCalendar", "MoonCalendar",  "MoonDetailsWindow", "MoonPhase",
        "MoonWindow",  "Notifications", "OptionsDialog", "PlaceDialog",       "Product",
        "SkySection",  "SolarEclipse",  "Startup",       "Translations"};
    return context &&
           std::find(std::begin(kOwn), std::end(kOwn), std::string_view(context)) != std::end(kOwn);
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

std::string FindHelpPage(const std::vector<std::string>& folders) {
    struct stat st;
    for (const std::string& folder : folders) {
        const std::string page = HelpPageForShownLanguage(folder + "/" + kHelpPageName);
        if (::stat(page.c_str(), &st) == 0)
            return page;
    }
    return {};
}

QString HelpPageForShownLanguage(const QString& japanesePage) {
    return QString::fromStdString(HelpPageForShownLanguage(japanesePage.toStdString()));
}

EarlyTranslations::EarlyTranslations(const QStringList& folders) : owner_(new QObject) {
    // A file that cannot be read is told once, when the application installs
    // its translations.
    const std::size_t told = unreadable.size();
    ours_ = Choose(owner_.get(), folders).ours;
    unreadable.resize(told);
}

EarlyTranslations::~EarlyTranslations() = default;

QString EarlyTranslations::Translate(const char* context, const char* source,
                                     const char* disambiguation) const {
    for (auto t = ours_.rbegin(); t != ours_.rend(); ++t) {
        const QString text = (*t)->translate(context, source, disambiguation);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}
