// Every language the program speaks, on the offscreen platform at the
// default font: Japanese as written and each translation built into the
// program, so a new translation is measured as soon as it is there. The
// menus keep one mnemonic per item, unique within the menu; the options
// dialog's texts fit its fixed places; the details window's labels are not
// cut. The month calendar's cells are measured in MoonCalendarTest.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTranslator>
#include <memory>
#include <set>

#include "AppFixture.h"
#include "app/MoonDetailsWindow.h"
#include "settings/GadgetSettings.h"
#include "ui/OptionsDialog.h"
#include "ui/ShadedButton.h"

namespace {

// "" for Japanese, else the suffix of each built-in translation.
QStringList Languages() {
    QStringList all{QString()};
    for (const QString& file : QDir(QStringLiteral(":/qorva/translations"))
                                   .entryList({QStringLiteral("qorva_*.qm")}, QDir::Files))
        all << file.mid(6, file.size() - 6 - 3);
    return all;
}

// One language's texts and formats while it lives.
class Speaking {
public:
    explicit Speaking(const QString& language) {
        QLocale::setDefault(QLocale(language.isEmpty() ? QStringLiteral("ja_JP") : language));
        if (language.isEmpty())
            return;
        EXPECT_TRUE(translator_.load(QStringLiteral(":/qorva/translations/qorva_") + language +
                                     QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&translator_);
    }
    ~Speaking() {
        QCoreApplication::removeTranslator(&translator_);
        QLocale::setDefault(QLocale::c());
    }
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;

private:
    QTranslator translator_;
};

// The key a menu item's text gives it ("&Hilfe" -> H), 0 for none; "&&" is
// a plain ampersand.
QChar Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toUpper();
    }
    return QChar();
}

// Each menu: every item with a mnemonic in Japanese has one in the
// translation, none shared within the menu; the menu fits the screen.
void CheckMenu(QMenu* menu) {
    SCOPED_TRACE(menu->title().toStdString());
    std::set<QChar> keys;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        SCOPED_TRACE(a->text().toStdString());
        const QChar key = Mnemonic(a->text());
        EXPECT_FALSE(key.isNull()) << "no mnemonic";
        if (!key.isNull())
            EXPECT_TRUE(keys.insert(key).second) << "mnemonic used twice in the menu";
        if (a->menu())
            CheckMenu(a->menu());
    }
    EXPECT_LE(menu->sizeHint().width(), menu->screen()->availableGeometry().width());
}

// A label shows its whole text: a single line as wide as the text, a
// wrapped one as high as its lines need at its width.
void CheckLabel(const QLabel* l) {
    if (!l->isVisibleTo(l->window()) || l->text().isEmpty() || !l->pixmap().isNull())
        return;
    SCOPED_TRACE(l->text().toStdString());
    const QFontMetrics m(l->font());
    if (l->wordWrap()) {
        EXPECT_GE(l->height(), l->heightForWidth(l->width()));
        return;
    }
    const QString text = l->textFormat() == Qt::RichText ? QString() : l->text();
    for (const QString& line : text.split(u'\n'))
        EXPECT_GE(l->contentsRect().width(), m.horizontalAdvance(line));
}

class Languages_ : public AppFixture {};

TEST_F(Languages_, MenusHaveUniqueMnemonics) {
    for (const QString& language : Languages()) {
        SCOPED_TRACE(language.toStdString());
        Speaking speaking(language);
        Start();
        CheckMenu(window->Menu());
        Close();
    }
}

TEST_F(Languages_, DetailsWindowLabelsAreWhole) {
    WriteIni("Qorva=0.3\r\nLatitude=35.68\r\nLongitude=139.69\r\n");
    for (const QString& language : Languages()) {
        SCOPED_TRACE(language.toStdString());
        Speaking speaking(language);
        Start();
        window->Actions().details->trigger();
        MoonDetailsWindow* d = window->Details();
        ASSERT_TRUE(d);
        QApplication::processEvents();
        int labels = 0;
        for (const QLabel* l : d->findChildren<QLabel*>()) {
            CheckLabel(l);
            labels += l->isVisibleTo(d);
        }
        EXPECT_GT(labels, 5);
        // A label is only whole when the window that makes room for it
        // still fits the screen at its default size.
        EXPECT_LE(d->width(), d->screen()->availableGeometry().width());
        EXPECT_LE(d->height(), d->screen()->availableGeometry().height());
        Close();
    }
}

// At its default size the details window shows its content's whole width:
// the content may scroll up and down on a small screen, never sideways.
TEST_F(Languages_, DetailsWindowNeedsNoSidewaysScrolling) {
    WriteIni("Qorva=0.3\r\nLatitude=35.68\r\nLongitude=139.69\r\n");
    for (const QString& language : Languages()) {
        SCOPED_TRACE(language.toStdString());
        Speaking speaking(language);
        Start();
        window->Actions().details->trigger();
        MoonDetailsWindow* d = window->Details();
        ASSERT_TRUE(d);
        QApplication::processEvents();
        const QScrollArea* scroll = d->Scroller();
        EXPECT_LE(scroll->widget()->sizeHint().width(), scroll->viewport()->width());
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
        Close();
    }
}

// The options dialog's version line is worded in the dialog's language
// (dictionary words for "version"); Japanese keeps it as written.
TEST(Languages, TheOptionsDialogsVersionLineIsTranslated) {
    const struct {
        const char* language;
        const char* version;
    } cases[] = {
        {"", "Version 0.3"},   {"en", "Version 0.3"}, {"ru", "Версия 0.3"},
        {"zh_CN", "版本 0.3"}, {"ko", "버전 0.3"},    {"es", "Versión 0.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Speaking speaking(QString::fromLatin1(c.language));
        OptionsDialog dialog(nullptr, GadgetSettings::Defaults(), nullptr);
        EXPECT_EQ(dialog.versionLabel->text(), QString::fromUtf8(c.version));
    }
}

// The options dialog keeps its designed places: each text fits the room
// before the next control, and a button's text its frame.
TEST(Languages, OptionsDialogTextsFit) {
    for (const QString& language : Languages()) {
        SCOPED_TRACE(language.toStdString());
        Speaking speaking(language);
        OptionsDialog dialog(nullptr, GadgetSettings::Defaults(), nullptr);
        EXPECT_EQ(dialog.width(), 229);
        for (QLabel* l : dialog.findChildren<QLabel*>()) {
            SCOPED_TRACE(l->text().toStdString());
            if (!l->isVisibleTo(&dialog))
                continue;
            // The mnemonic's "&" is not drawn.
            EXPECT_GE(l->width(),
                      QFontMetrics(l->font()).horizontalAdvance(QString(l->text()).remove(u'&')));
            EXPECT_LE(l->x() + l->width(), l->parentWidget()->width());
        }
        for (QCheckBox* c : {dialog.showAgeCheck, dialog.topMostCheck}) {
            SCOPED_TRACE(c->text().toStdString());
            EXPECT_GE(c->width(), c->sizeHint().width());
            EXPECT_LE(c->x() + c->width(), c->parentWidget()->width());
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
            SCOPED_TRACE(row.right->objectName().toStdString() + " at " +
                         std::to_string(row.right->x()));
            EXPECT_LT(row.left->x() + row.left->width(), row.right->x());
            EXPECT_GT(row.right->width(), 0);
        }
        for (QPushButton* b : {dialog.okButton, dialog.cancelButton}) {
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = b->text();
            const QRect inside =
                b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
            // As on a label, the mnemonic's "&" is not drawn.
            EXPECT_GE(inside.width(),
                      QFontMetrics(b->font()).horizontalAdvance(QString(b->text()).remove(u'&')))
                << b->text().toStdString();
        }
    }
}

} // namespace
