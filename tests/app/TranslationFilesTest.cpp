// Where the translations come from under an English locale: built into the
// program, unless a file in the folders searched (beside the program, then
// the installation's) replaces one. A trial file translates one text only.

#include <QCoreApplication>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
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

} // namespace
