// Where the translations come from under an English locale: built into the
// program, unless a file in the folders searched (beside the program, then
// the installation's) replaces one. A trial file translates one text only.
// Which translation a region without its own gets. And the translation
// files themselves: each one complete, built into the program.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/Translations.h"

namespace {

QString Tr(const char* japanese) {
    return QCoreApplication::translate("MoonWindow", japanese);
}

class TranslationFiles : public ::testing::Test {
protected:
    void SetUp() override {
        const char* trial = std::getenv("QORVA_TRIAL_QM");
        ASSERT_TRUE(trial) << "QORVA_TRIAL_QM names the trial translation";
        trial_ = trial;
        char pattern[] = "/tmp/qorva-tr-XXXXXX";
        root_ = mkdtemp(pattern);
        beside_ = root_ + "/beside";
        data_ = root_ + "/data";
        std::filesystem::create_directories(beside_);
        std::filesystem::create_directories(data_);
    }
    void TearDown() override {
        // Each case starts from a program without translators.
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        std::filesystem::remove_all(root_);
    }
    void Plant(const std::string& folder) {
        std::filesystem::copy_file(trial_, folder + "/qorva_en.qm");
    }
    QString Install() {
        return InstallTranslations(
            *qApp, QStringList{QString::fromStdString(beside_), QString::fromStdString(data_)});
    }

    std::string trial_, root_, beside_, data_;
};

TEST_F(TranslationFiles, BuiltInWhenNoFileIsThere) {
    EXPECT_EQ(Install(), QStringLiteral("en"));
    EXPECT_EQ(Tr("オプション(&O)..."), QStringLiteral("&Options..."));
    EXPECT_EQ(Tr("終了(&X)"), QStringLiteral("E&xit"));
}

TEST_F(TranslationFiles, FileBesideTheProgramWins) {
    Plant(beside_);
    EXPECT_EQ(Install(), QStringLiteral("en"));
    EXPECT_EQ(Tr("オプション(&O)..."), QStringLiteral("&Options (trial)..."));
    // What the file lacks still comes from the built-in translation.
    EXPECT_EQ(Tr("終了(&X)"), QStringLiteral("E&xit"));
}

TEST_F(TranslationFiles, FileInTheDataFolderWins) {
    Plant(data_);
    EXPECT_EQ(Install(), QStringLiteral("en"));
    EXPECT_EQ(Tr("オプション(&O)..."), QStringLiteral("&Options (trial)..."));
    EXPECT_EQ(Tr("終了(&X)"), QStringLiteral("E&xit"));
}

TEST_F(TranslationFiles, BrokenFileFallsBackToTheBuiltIn) {
    {
        std::FILE* f = std::fopen((beside_ + "/qorva_en.qm").c_str(), "wb");
        ASSERT_TRUE(f);
        std::fputs("not a translation", f);
        std::fclose(f);
    }
    EXPECT_EQ(Install(), QStringLiteral("en"));
    EXPECT_EQ(Tr("オプション(&O)..."), QStringLiteral("&Options..."));
}

// The help pages: beside the program first, then the installation's folder.
TEST_F(TranslationFiles, HelpPageBesideThenInTheDataFolder) {
    ASSERT_EQ(Install(), QStringLiteral("en"));
    const std::vector<std::string> folders{beside_, data_};
    EXPECT_EQ(FindHelpPage(folders), "");
    auto touch = [](const std::string& path) { std::fclose(std::fopen(path.c_str(), "wb")); };
    touch(data_ + "/qorva.html");
    EXPECT_EQ(FindHelpPage(folders), "") << "the Japanese page is not the English one";
    touch(data_ + "/qorva.en.html");
    EXPECT_EQ(FindHelpPage(folders), data_ + "/qorva.en.html");
    touch(beside_ + "/qorva.en.html");
    EXPECT_EQ(FindHelpPage(folders), beside_ + "/qorva.en.html");
}

// A region without a translation of its own takes its language's only one,
// but traditional Chinese never gets the simplified characters. The trial
// file stands for the translation, planted under the name looked for.
TEST_F(TranslationFiles, RegionsWithoutTheirOwnTranslation) {
    const char* oldLang = std::getenv("LANG");
    const std::string saved = oldLang ? oldLang : "";
    const struct {
        const char* lang;
        const char* planted;
        const char* shown;
    } cases[] = {
        {"pt_BR.UTF-8", "pt_BR", "pt_BR"}, {"pt_PT.UTF-8", "pt_BR", "pt_BR"},
        {"pt", "pt_BR", "pt_BR"},          {"zh_CN.GB18030", "zh_CN", "zh_CN"},
        {"zh_SG.UTF-8", "zh_CN", "zh_CN"}, {"zh", "zh_CN", "zh_CN"},
        {"zh_TW.UTF-8", "zh_CN", "en"},    {"zh_HK.UTF-8", "zh_CN", "en"},
        {"de_AT.UTF-8", "de", "de"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        const std::string file = beside_ + "/qorva_" + c.planted + ".qm";
        std::filesystem::copy_file(trial_, file);
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(Install().toStdString(), c.shown);
        TearDown();
        SetUp();
    }
    setenv("LANG", saved.c_str(), 1);
}

// The translation files (translations/qorva_<language>.ts), whichever exist:
// each one finished, every plural form filled and every placeholder kept,
// and built into the program.
struct TsMessage {
    QString context, source;
    bool numerus = false;
    QString type;
    QStringList texts;
};

std::vector<TsMessage> ReadTs(const QString& path, QString* language) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&f);
    std::vector<TsMessage> messages;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"TS") {
            *language = xml.attributes().value("language").toString();
        } else if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            TsMessage m;
            m.context = context;
            m.numerus = xml.attributes().value("numerus") == u"yes";
            messages.push_back(m);
        } else if (xml.name() == u"source" && !messages.empty()) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == u"translation" && !messages.empty()) {
            messages.back().type = xml.attributes().value("type").toString();
            if (!messages.back().numerus)
                messages.back().texts << xml.readElementText();
        } else if (xml.name() == u"numerusform" && !messages.empty()) {
            messages.back().texts << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// The plural forms each language has in Qt's numerus rules (as its grammar
// counts them): one for Chinese, Korean and Japanese, three for Russian
// (1, 2-4, 5-20: день, дня, дней), two for the rest. A new language adds
// its count here.
int PluralForms(const QString& language) {
    static const std::map<QString, int> forms = {
        {"ja", 1}, {"zh_CN", 1}, {"ko", 1}, {"ru", 3}, {"en", 2},
        {"de", 2}, {"fr", 2},    {"es", 2}, {"it", 2}, {"pt_BR", 2},
    };
    const auto it = forms.find(language);
    return it == forms.end() ? -1 : it->second;
}

// %1..%99 and %n, each counted once; "%%" is no placeholder.
std::set<std::string> Placeholders(const QString& text) {
    static const QRegularExpression re(QStringLiteral("%(?:L?[1-9][0-9]?|n)"));
    std::set<std::string> found;
    for (const auto& m : re.globalMatch(text))
        found.insert(m.captured(0).remove(u'L').toStdString());
    return found;
}

TEST(TranslationSources, EveryFileCompleteAndBuiltIn) {
    const QDir folder(QStringLiteral(QORVA_TRANSLATIONS_DIR));
    const QStringList files =
        folder.entryList({QStringLiteral("qorva_*.ts")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << QORVA_TRANSLATIONS_DIR;
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        const QString suffix = name.mid(6, name.size() - 6 - 3);
        QString language;
        const std::vector<TsMessage> messages = ReadTs(folder.filePath(name), &language);
        EXPECT_EQ(language, suffix) << "the file's language names the file";
        const int forms = PluralForms(suffix);
        EXPECT_GT(forms, 0) << "the number of plural forms is not known for "
                            << suffix.toStdString();
        EXPECT_FALSE(messages.empty());
        for (const TsMessage& m : messages) {
            SCOPED_TRACE((m.context + u' ' + m.source).toStdString());
            // Else its every lookup would read Qt's translation at start-up.
            EXPECT_TRUE(IsProgramContext(m.context.toUtf8().constData()))
                << "a new context: add it to IsProgramContext";
            EXPECT_TRUE(m.type.isEmpty()) << "the translation is " << m.type.toStdString();
            if (m.numerus)
                EXPECT_EQ(m.texts.size(), forms);
            else
                EXPECT_EQ(m.texts.size(), 1);
            const std::set<std::string> wanted = Placeholders(m.source);
            for (const QString& text : m.texts) {
                EXPECT_FALSE(text.isEmpty());
                EXPECT_EQ(Placeholders(text), wanted) << text.toStdString();
            }
        }
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/qorva/translations/qorva_") + suffix +
                                  QStringLiteral(".qm")))
            << "not built into the program";
        // The toolkit's own texts (standard buttons, the colour dialog)
        // come from qt6-translations-l10n.
        if (suffix != u"en")
            EXPECT_TRUE(QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                      QStringLiteral("/qtbase_") + suffix + QStringLiteral(".qm")))
                << "Qt has no translation for " << suffix.toStdString();
    }
}

} // namespace
