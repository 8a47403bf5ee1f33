// The program's texts and the toolkit's in the language the environment asks
// for, with the translations installed as the program installs them. Each
// run names the texts it expects in EXPECTED_TEXTS: "ja", "en" (English, or
// German formats with messages in a language without a translation), or "de" (a
// German translation file planted beside a copy of the program: English
// texts in it, German standard buttons from the toolkit). No translation file
// lies beside the test program: the others come from those built in.

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSystemTrayIcon>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "AppFixture.h"
#include "app/GadgetTexts.h"
#include "app/MoonDetailsWindow.h"
#include "app/Translations.h"
#include "base/ExecutablePath.h"
#include "base/Paths.h"
#include "ui/OptionsDialog.h"
#include "ui/PlaceDialog.h"
#include "ui/ShadedButton.h"

// Failures show the texts themselves.
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

std::string Expected() {
    const char* e = std::getenv("EXPECTED_TEXTS");
    return e ? e : "";
}

bool Japanese() {
    return Expected() == "ja";
}

// The Japanese text or the English one, whichever this run expects.
QString Text(const char* japanese, const char* english) {
    return QString::fromUtf8(Japanese() ? japanese : english);
}

QString shownLanguage;

class InstalledTranslations : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(Expected() == "ja" || Expected() == "en" || Expected() == "de")
            << "EXPECTED_TEXTS names the texts this run expects";
        std::string folder = FolderOf(ExecutablePath());
        if (Expected() == "de") {
            char pattern[] = "/tmp/qorva-lang-XXXXXX";
            planted_ = mkdtemp(pattern);
            const char* built = std::getenv("QORVA_QM_DIR");
            ASSERT_TRUE(built) << "QORVA_QM_DIR names the compiled translations";
            std::filesystem::copy_file(std::string(built) + "/qorva_en.qm",
                                       planted_ + "/qorva_de.qm");
            folder = planted_;
        }
        shownLanguage = InstallTranslations(*qApp, QString::fromStdString(folder));
    }
    void TearDown() override {
        if (!planted_.empty())
            std::filesystem::remove_all(planted_);
    }

private:
    std::string planted_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new InstalledTranslations);

class Translated : public AppFixture {};

// Whether Qt's own translation file is mapped into this process.
bool ToolkitFileMapped() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/qtbase_");
}

// Qt's own texts are read at the first of them asked for: the gadget alone
// shows none, and the program's own lookups and the layout direction Qt asks
// for on every change of language leave the file unread. First in this file,
// so nothing has asked for them yet.
TEST(ToolkitTexts, ReadOnlyWhenFirstAskedFor) {
    EXPECT_FALSE(ToolkitFileMapped()) << "read at start-up";
    EXPECT_EQ(QCoreApplication::translate("MoonWindow", "終了(&X)"), Text("終了(&X)", "E&xit"));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(qApp, &change);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_FALSE(ToolkitFileMapped()) << "read for the program's texts or the layout direction";

    const char* cancel = Expected() == "ja"   ? "キャンセル"
                         : Expected() == "de" ? "Abbrechen"
                                              : "Cancel";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(cancel));
    // English is Qt's own language: no file then.
    EXPECT_EQ(ToolkitFileMapped(), Expected() != "en");
}

TEST_F(Translated, TheLanguageShown) {
    EXPECT_EQ(shownLanguage.toStdString(), Expected());
    EXPECT_EQ(ShownLanguage(), shownLanguage);
}

TEST_F(Translated, MenuCaptionsKeepTheirAccelerators) {
    Start();
    const MoonWindow::MenuActions& a = window->Actions();
    const struct {
        QAction* action;
        const char* japanese;
        const char* english;
    } items[] = {
        {a.options, "オプション(&O)...", "&Options..."},
        {a.place, "場所(&P)...", "&Place..."},
        {a.help, "ヘルプ(&H)...", "&Help..."},
        {a.details, "月の情報(&I)...", "Moon deta&ils..."},
        {a.registerStartup, "スタートアップに登録(&R)", "&Run at log-in"},
        {a.unregisterStartup, "スタートアップの解除(&D)", "&Don't run at log-in"},
        {a.about, "Qorvaについて(&A)...", "&About Qorva..."},
        {a.southernView, "南半球から見る(&S)", "&Southern hemisphere view"},
        {a.asSeen, "見たままの向き(&V)", "As s&een from here"},
        {a.exit, "終了(&X)", "E&xit"},
    };
    for (const auto& item : items) {
        EXPECT_EQ(item.action->text(), Text(item.japanese, item.english));
        // Assistive technology reads the caption without the mnemonic: the
        // Japanese "(&O)" whole, the English "&".
        QString plain = Text(item.japanese, item.english);
        plain.remove(QRegularExpression(QStringLiteral("\\(&.\\)"))).remove(u'&');
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item.action);
        ASSERT_TRUE(iface);
        EXPECT_EQ(iface->text(QAccessible::Name), plain);
        EXPECT_EQ(iface->role(), QAccessible::MenuItem);
    }
    // The menu lists the same items to assistive technology.
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(window->Menu());
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->childCount(), window->Menu()->actions().size());
    QAccessibleInterface* first = menu->child(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text(QAccessible::Name), Text("オプション...", "Options..."));
    EXPECT_EQ(menu->indexOfChild(first), 0);
    // Every item, a submenu's own item too, belongs to the menu that lists it,
    // and each submenu's items are named without their mnemonic.
    for (QAction* a : window->Menu()->actions()) {
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(a);
        ASSERT_TRUE(item);
        ASSERT_TRUE(item->parent());
        EXPECT_EQ(item->parent()->object(), window->Menu()) << a->text().toStdString();
        if (!a->menu())
            continue;
        EXPECT_EQ(item->childCount(), 1);
        for (QAction* inner : a->menu()->actions()) {
            QAccessibleInterface* sub = QAccessible::queryAccessibleInterface(inner);
            ASSERT_TRUE(sub);
            EXPECT_EQ(sub->parent()->object(), a->menu());
            if (!inner->isSeparator())
                EXPECT_FALSE(sub->text(QAccessible::Name).contains(u'&'))
                    << inner->text().toStdString();
        }
    }
}

// The details item and the window it opens share one name.
TEST_F(Translated, TheDetailsItemNamesItsWindow) {
    Start();
    window->Actions().details->trigger();
    ASSERT_TRUE(window->Details());
    QString item = window->Actions().details->text();
    item.remove(QRegularExpression(QStringLiteral("\\(&.\\)"))).remove(u'&');
    EXPECT_EQ(item, window->Details()->windowTitle() + "...");
}

// Check items tell their state.
TEST_F(Translated, CheckItemsReportTheirState) {
    Start();
    QAction* southern = window->Actions().southernView;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(southern);
    ASSERT_TRUE(iface);
    EXPECT_TRUE(iface->state().checkable);
    EXPECT_FALSE(iface->state().checked);
    southern->trigger();
    EXPECT_TRUE(iface->state().checked);
    EXPECT_FALSE(
        QAccessible::queryAccessibleInterface(window->Actions().options)->state().checkable);
}

// The gadget is one focusable element whose name says the age, phase and lit
// part in the user's language; its picture and label are not elements of
// their own. (That assistive technology is told when the name changes is
// seen over AT-SPI: tests/e2e/test_accessibility.py.)
TEST_F(Translated, TheGadgetIsOneNamedFocusableElement) {
    SetClock(2026, 12, 17, 14, 43, 0);
    Start();
    QAccessibleInterface* gadget = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_TRUE(gadget);
    EXPECT_EQ(gadget->text(QAccessible::Name), SpokenName(MoonSnapshotAt(NowInstant())));
    EXPECT_TRUE(
        gadget->text(QAccessible::Name).startsWith(Text("月、月齢 8.20日、", "Moon, age 8")))
        << gadget->text(QAccessible::Name).toStdString();
    EXPECT_EQ(gadget->role(), QAccessible::Window);
    EXPECT_TRUE(gadget->state().focusable);
    EXPECT_EQ(gadget->childCount(), 0);
    EXPECT_EQ(window->focusPolicy(), Qt::StrongFocus);

    // An hour on the name follows the minute's refresh (the age reads 8.24).
    SetClock(2026, 12, 17, 15, 43, 0);
    window->Refresh();
    EXPECT_EQ(gadget->text(QAccessible::Name), SpokenName(MoonSnapshotAt(NowInstant())));
    EXPECT_TRUE(gadget->text(QAccessible::Name).contains(Text("8.24", "8")));
}

// The three forms a date and time takes here: Japan's (ja_JP, and C, under
// which the program speaks Japanese), en_US's and de_DE's. The formats follow
// LC_ALL, else LANG, whatever language LC_MESSAGES asks for.
QString ByLocale(const char* japan, const char* us, const char* germany) {
    const char* all = std::getenv("LC_ALL");
    const char* lang = std::getenv("LANG");
    const QString name = QString::fromLatin1(all && *all ? all : lang ? lang : "");
    return QString::fromUtf8(name.startsWith("de") ? germany : name.startsWith("en") ? us : japan);
}

// In Tokyo on 2026-12-17 at 14:43 the age is 8.20 at first quarter, half
// lit (as qorva --age says there); the next full moon is 2026-12-24
// 01:28:24 UTC (tests/moon/data/principal-phases.csv), 10:28 in Tokyo,
// seven local days on. The picture's hint and the tray icon's say all that;
// the name a screen reader reads says the age, phase and lit part.
TEST_F(Translated, TheHintAndTheSpokenName) {
    const char* tz = std::getenv("TZ");
    const std::string oldTz = tz ? tz : "";
    setenv("TZ", "Asia/Tokyo", 1);
    tzset();
    SetClock(2026, 12, 17, 14, 43, 0);
    Start();
    const QString next = ByLocale("12/24 10:28", "12/24 10:28 AM", "24.12. 10:28");
    EXPECT_EQ(window->Hint(), Text("月齢 8.20\n上弦の月 50%\n満月 ",
                                   "Moon age 8.20\nFirst quarter, 50% lit\nFull moon ") +
                                  next + Text("（7日後）", " (in 7 days)"));
    EXPECT_EQ(window->Tray()->toolTip(), window->Hint());
    const QString spoken =
        Japanese() ? QStringLiteral("月、月齢 8.20日、上弦の月、輝面 50%")
                   : "Moon, age " + ByLocale("", "8.20", "8,20") + " days, First quarter, 50 % lit";
    EXPECT_EQ(SpokenName(MoonSnapshotAt(NowInstant())), spoken);
    if (tz)
        setenv("TZ", oldTz.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(Translated, HintAndAbout) {
    Start();
    EXPECT_TRUE(window->Hint().startsWith(Text("月齢 ", "Moon age ")))
        << window->Hint().toStdString();
    window->Actions().about->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].second, Text("Qorva Version 0.3\n月の満ち欠けと月齢を表示します",
                                       "Qorva version 0.3\nShows the Moon's phase and age"));
}

TEST_F(Translated, QuestionsAndErrors) {
    Start();
    answerYes = false;
    window->Actions().registerStartup->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, MessageKind::Question);
    EXPECT_EQ(messages[0].second, Text("コンピュータ起動時にQorvaを自動起動するようにしますか？",
                                       "Start Qorva automatically at log-in?"));
    window->Actions().help->trigger();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].first, MessageKind::Error);
    // The help page of the language shown, named in the message in each
    // place looked at: beside the program, then the installation's folder.
    const std::string page = Japanese() ? "/qorva.html" : "/qorva.en.html";
    EXPECT_EQ(messages[1].second,
              Text("ヘルプファイルが見つかりません。\n", "The help file was not found.\n") +
                  QString::fromStdString(dir + page + "\n" + window->Paths().dataFolder + page));
}

TEST_F(Translated, ForeignSettingsFile) {
    WriteIni("[Other]\nkey=1\n");
    Start();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].second,
              Text("Qorva のデータファイルではありません\n", "This is not a Qorva data file.\n") +
                  QString::fromStdString(iniPath));
    EXPECT_EQ(messages[1].second, Text("Qorva を終了します", "Qorva will close."));
    window.reset();
}

// The help page beside the program: each language its own, English for a
// language whose page is missing, Japanese only for Japanese.
TEST_F(Translated, HelpPageOfTheLanguage) {
    const QString folder = QString::fromStdString(dir);
    const QString japanese = folder + QStringLiteral("/qorva.html");
    for (const char* name : {"qorva.html", "qorva.en.html"})
        QFile(folder + u'/' + QString::fromLatin1(name)).open(QIODevice::WriteOnly);
    const char* expected = Expected() == "ja" ? "/qorva.html" : "/qorva.en.html";
    EXPECT_EQ(HelpPageForShownLanguage(japanese), folder + QString::fromLatin1(expected));
    if (Expected() == "de") {
        QFile(folder + QStringLiteral("/qorva.de.html")).open(QIODevice::WriteOnly);
        EXPECT_EQ(HelpPageForShownLanguage(japanese), folder + QStringLiteral("/qorva.de.html"));
    }
}

TEST_F(Translated, OptionsDialogTexts) {
    OptionsDialog dialog(nullptr, GadgetSettings::Defaults(), nullptr);
    const struct {
        QString actual;
        const char* japanese;
        const char* english;
    } texts[] = {
        {dialog.windowTitle(), "オプション", "Options"},
        {dialog.generalCaption->text(), "設定", "Settings"},
        {dialog.showAgeCheck->text(), "月齢を表示する(&A)", "Show the moon &age"},
        {dialog.fontCaption->text(), "フォント名:", "Font:"},
        {dialog.sizeCaption->text(), "高さ(&H):", "&Height:"},
        {dialog.topMostCheck->text(), "最前面表示を行う(&T)", "Always on &top"},
        {dialog.colorCaption->text(), "色", "Colours"},
        {dialog.formColorCaption->text(), "背景(&W)", "&Window:"},
        {dialog.textColorCaption->text(), "文字(&X)", "Te&xt:"},
        {dialog.okButton->text(), "&OK", "&OK"},
        {dialog.cancelButton->text(), "キャンセル(&C)", "&Cancel"},
        {dialog.versionLabel->text(), "Version 0.3", "Version 0.3"},
        {dialog.noticeLabel->text(), "月の満ち欠けと月齢を表示します",
         "Shows the Moon's phase and age"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(t.actual, Text(t.japanese, t.english));
}

TEST_F(Translated, PlaceDialogTexts) {
    PlaceDialog dialog(nullptr, GadgetSettings::Defaults(), nullptr, {},
                       {QStringLiteral("UTC"), std::nullopt});
    const struct {
        QString actual;
        const char* japanese;
        const char* english;
    } texts[] = {
        {dialog.windowTitle(), "場所", "Place"},
        {dialog.filterCaption->text(), "絞り込み(&F):", "&Filter:"},
        {dialog.listCaption->text(), "場所の一覧(&L):", "&Places:"},
        {dialog.latitudeCaption->text(), "緯度(&A):", "L&atitude:"},
        {dialog.longitudeCaption->text(), "経度(&G):", "Lon&gitude:"},
        {dialog.timeZoneButton->text(), "タイムゾーンの場所(&T)", "From the &time zone"},
        {dialog.timeZoneNote->text(),
         "タイムゾーン UTC には都市がないため、その場所は分かりません。",
         "The time zone UTC has no city, so there is no place to take from it."},
        {dialog.okButton->text(), "&OK", "&OK"},
        {dialog.cancelButton->text(), "キャンセル(&C)", "&Cancel"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(t.actual, Text(t.japanese, t.english));
}

// Every text has its room: labels and check boxes as wide as their text, and
// nothing runs into the control beside it or past the panel's edge.
TEST_F(Translated, OptionsDialogTextsFit) {
    OptionsDialog dialog(nullptr, GadgetSettings::Defaults(), nullptr);
    for (QLabel* l : dialog.findChildren<QLabel*>()) {
        SCOPED_TRACE(l->text().toStdString());
        EXPECT_GE(l->width(),
                  QFontMetrics(l->font()).size(Qt::TextShowMnemonic, l->text()).width());
        EXPECT_LE(l->x() + l->width(), l->parentWidget()->width());
    }
    for (QCheckBox* c : {dialog.showAgeCheck, dialog.topMostCheck}) {
        SCOPED_TRACE(c->text().toStdString());
        EXPECT_GE(c->width(), c->sizeHint().width());
    }
    const struct {
        QWidget* left;
        QWidget* right;
    } rows[] = {
        {dialog.productLabel, dialog.versionLabel},
        {dialog.generalCaption, dialog.generalRule},
        {dialog.sizeCaption, dialog.sizeList},
        {dialog.colorCaption, dialog.colorRule},
        {dialog.formColorCaption, dialog.formColorSwatch},
        {dialog.formColorSwatch, dialog.textColorCaption},
        {dialog.textColorCaption, dialog.textColorSwatch},
        {dialog.okButton, dialog.cancelButton},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.right->x());
        EXPECT_LT(row.left->x() + row.left->width(), row.right->x());
        EXPECT_GT(row.right->width(), 0);
    }
    // A button's text fits inside its frame (the style's minimum width aside).
    for (QPushButton* b : {dialog.okButton, dialog.cancelButton}) {
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        const QRect inside = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
        EXPECT_GE(inside.width(),
                  QFontMetrics(b->font()).size(Qt::TextShowMnemonic, b->text()).width())
            << b->text().toStdString();
    }
}

// The toolkit speaks the same language as the program.
TEST(ToolkitTexts, StandardButtonsInTheSameLanguage) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Qorva"), QString(),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    const struct {
        QMessageBox::StandardButton button;
        const char* japanese;
        const char* english;
        const char* german;
    } buttons[] = {
        {QMessageBox::Yes, "はい(&Y)", "&Yes", "&Ja"},
        {QMessageBox::No, "いいえ(&N)", "&No", "&Nein"},
        {QMessageBox::Cancel, "キャンセル", "Cancel", "Abbrechen"},
    };
    for (const auto& b : buttons) {
        const char* expected = Expected() == "ja"   ? b.japanese
                               : Expected() == "en" ? b.english
                                                    : b.german;
        EXPECT_EQ(box.button(b.button)->text(), QString::fromUtf8(expected));
    }
}

} // namespace
