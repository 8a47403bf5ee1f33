// The options and place dialogs without a mouse and through assistive
// technology, in Japanese and in English: every focusable control named by
// its caption and tied to it, a key for every control and no key twice, Tab
// in reading order, the colour swatches as buttons that Space and Enter
// press, Enter to accept.

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>

#include "EnglishTexts.h"
#include "Modal.h"
#include "settings/GadgetSettings.h"
#include "ui/OptionsDialog.h"
#include "ui/PlaceDialog.h"
#include "ui/ShadedButton.h"

namespace {

std::vector<ListedPlace> Cities() {
    return {{QStringLiteral("Asia/Tokyo"), 35.65, 139.74}};
}

TimeZoneAnswer TokyoZone() {
    return {QStringLiteral("Asia/Tokyo"), ListedPlace{QStringLiteral("Asia/Tokyo"), 35.65, 139.74}};
}

// The controls Tab reaches, in the order it reaches them from the first.
std::vector<QWidget*> TabChain(QWidget& dialog) {
    std::vector<QWidget*> chain;
    QWidget* first = nullptr;
    for (QWidget* w = dialog.nextInFocusChain(); w != &dialog; w = w->nextInFocusChain()) {
        if (!w->isVisibleTo(&dialog) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (w == first)
            break;
        if (!first)
            first = w;
        chain.push_back(w);
    }
    return chain;
}

// The key a control is reached with: its own text's or its caption's.
QKeySequence KeyOf(QWidget* control, QWidget& dialog) {
    if (auto* b = qobject_cast<QAbstractButton*>(control))
        return QKeySequence::mnemonic(b->text());
    for (QLabel* l : dialog.findChildren<QLabel*>())
        if (l->buddy() == control)
            return QKeySequence::mnemonic(l->text());
    return {};
}

// Checks one dialog: each control of expected (in Tab order) has a name, the
// role, a key no other control has, and, where a caption names it, a label
// relation to that caption.
struct Expected {
    QWidget* control;
    QAccessible::Role role;
    QLabel* caption; // null for buttons and check boxes, which carry their text
    const char* name;
};

void CheckDialog(QWidget& dialog, const std::vector<Expected>& expected) {
    const std::vector<QWidget*> chain = TabChain(dialog);
    ASSERT_EQ(chain.size(), expected.size());
    std::map<QString, QWidget*> keys;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Expected& e = expected[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(chain[i], e.control) << "Tab order at " << i;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(e.control);
        ASSERT_NE(a, nullptr);
        if (e.role == QAccessible::ComboBox) {
            // On Linux the toolkit names a combo box by its value, as GTK
            // does; screen readers take its name from the caption it is
            // labelled by.
            EXPECT_EQ(e.control->accessibleName(), QString::fromUtf8(e.name));
            EXPECT_EQ(a->text(QAccessible::Value),
                      qobject_cast<QComboBox*>(e.control)->currentText());
        } else {
            EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(e.name));
        }
        EXPECT_EQ(a->role(), e.role);
        EXPECT_TRUE(a->state().focusable);
        // The toolkit's list gives no relations; its name is its caption.
        if (e.caption && e.role != QAccessible::List) {
            bool labelled = false;
            for (const auto& [other, relation] : a->relations(QAccessible::Label))
                labelled |= other->object() == e.caption;
            EXPECT_TRUE(labelled) << "no label relation to its caption";
        }
        const QKeySequence key = KeyOf(e.control, dialog);
        EXPECT_FALSE(key.isEmpty()) << "no mnemonic";
        if (!key.isEmpty()) {
            const auto [at, fresh] = keys.emplace(key.toString(), e.control);
            EXPECT_TRUE(fresh) << "mnemonic " << key.toString().toStdString() << " twice";
        }
    }
    // No focusable control anywhere in the dialog without a name.
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&dialog) || w->focusPolicy() == Qt::NoFocus)
            continue;
        if (w->focusProxy() || qobject_cast<QAbstractScrollArea*>(w->parentWidget()))
            continue; // viewports and proxies speak through their owners
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty())
            << w->metaObject()->className() << " without a name";
    }
}

class DialogAccess : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam()) {
            english_ = std::make_unique<English>();
            ASSERT_TRUE(english_->Loaded()) << "qorva_en.qm not found in QORVA_QM_DIR";
        }
    }
    void TearDown() override { english_.reset(); }
    // Japanese text, or its English translation in the English run.
    const char* T(const char* japanese, const char* english) const {
        return GetParam() ? english : japanese;
    }

    std::unique_ptr<English> english_;
};

TEST_P(DialogAccess, OptionsDialog) {
    OptionsDialog d(nullptr, GadgetSettings::Defaults(), nullptr);
    CheckDialog(
        d, {
               {d.showAgeCheck, QAccessible::CheckBox, nullptr,
                T("月齢を表示する", "Show the moon age")},
               {d.sizeList, QAccessible::ComboBox, d.sizeCaption, T("高さ", "Height")},
               {d.topMostCheck, QAccessible::CheckBox, nullptr,
                T("最前面表示を行う", "Always on top")},
               {d.formColorSwatch, QAccessible::Button, d.formColorCaption, T("背景", "Window")},
               {d.textColorSwatch, QAccessible::Button, d.textColorCaption, T("文字", "Text")},
               {d.okButton, QAccessible::Button, nullptr, "OK"},
               {d.cancelButton, QAccessible::Button, nullptr, T("キャンセル", "Cancel")},
           });
    // Captions, key included, end before the controls they name and stay
    // in their panel.
    for (const auto& [caption, control] : {std::pair<QLabel*, QWidget*>{d.sizeCaption, d.sizeList},
                                           {d.formColorCaption, d.formColorSwatch},
                                           {d.textColorCaption, d.textColorSwatch}}) {
        EXPECT_LT(caption->geometry().right(), control->x()) << caption->text().toStdString();
        EXPECT_GE(caption->width(), caption->sizeHint().width()) << caption->text().toStdString();
        EXPECT_GE(caption->x(), 0);
    }
    EXPECT_LT(d.formColorSwatch->geometry().right(), d.textColorCaption->x());
    // The swatch's colour is told too.
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(d.formColorSwatch)->text(QAccessible::Description),
        QStringLiteral("#004e98"));
}

TEST_P(DialogAccess, PlaceDialog) {
    PlaceDialog d(nullptr, GadgetSettings::Defaults(), nullptr, Cities(), TokyoZone());
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8(T("場所", "Place")));
    CheckDialog(
        d,
        {
            {d.filterEdit, QAccessible::EditableText, d.filterCaption, T("絞り込み", "Filter")},
            {d.placeList, QAccessible::List, d.listCaption, T("場所の一覧", "Places")},
            {d.latitudeEdit, QAccessible::EditableText, d.latitudeCaption, T("緯度", "Latitude")},
            {d.longitudeEdit, QAccessible::EditableText, d.longitudeCaption,
             T("経度", "Longitude")},
            {d.timeZoneButton, QAccessible::Button, nullptr,
             T("タイムゾーンの場所", "From the time zone")},
            {d.okButton, QAccessible::Button, nullptr, "OK"},
            {d.cancelButton, QAccessible::Button, nullptr, T("キャンセル", "Cancel")},
        });
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogAccess, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });

// Tab reaches a swatch, which shows the focus and opens the colour picker
// on Space and on Enter; Enter elsewhere accepts the dialog.
TEST(DialogKeys, ColourWithoutTheMouse) {
    std::optional<GadgetSettings> applied;
    OptionsDialog dialog(nullptr, GadgetSettings::Defaults(),
                         [&](const GadgetSettings& s) { applied = s; });
    int picked = 0;
    WhenModal([&](QWidget*) {
        // On a failed step the dialog is cancelled, so that exec returns.
        auto focusIs = [&](QWidget* expected) {
            EXPECT_EQ(dialog.focusWidget(), expected)
                << (dialog.focusWidget() ? dialog.focusWidget()->metaObject()->className()
                                         : "none");
            if (dialog.focusWidget() != expected)
                dialog.reject();
            return dialog.focusWidget() == expected;
        };
        dialog.showAgeCheck->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 3; ++i) // size, top-most, window colour
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        if (!focusIs(dialog.formColorSwatch))
            return;
        // Space and Enter each open the picker; the second choice is kept.
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
            WhenModal([&, key](QWidget* modal) {
                auto* picker = qobject_cast<QColorDialog*>(modal);
                ASSERT_NE(picker, nullptr);
                ++picked;
                picker->setCurrentColor(key == Qt::Key_Space ? QColor(1, 2, 3)
                                                             : QColor(0x10, 0x20, 0x30));
                picker->accept();
            });
            QTest::keyClick(dialog.formColorSwatch, key);
        }
        QTest::keyClick(dialog.formColorSwatch, Qt::Key_Tab);
        QTest::keyClick(dialog.textColorSwatch, Qt::Key_Tab);
        if (!focusIs(dialog.okButton))
            return;
        // Back to the check box with its caption's key (keys go to the active
        // window), then Enter.
        dialog.activateWindow();
        if (!QTest::qWaitForWindowActive(&dialog)) {
            ADD_FAILURE() << "the dialog never became active";
            dialog.reject();
            return;
        }
        QTest::keyClick(dialog.okButton, Qt::Key_A, Qt::AltModifier);
        if (!focusIs(dialog.showAgeCheck))
            return;
        QTest::keyClick(dialog.showAgeCheck, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(picked, 2);
    ASSERT_TRUE(applied);
    EXPECT_EQ(applied->formColor, 0x302010);
}

// The focused swatch draws a focus frame inside its edge; unfocused, the
// face is one flat colour there.
TEST(DialogKeys, TheSwatchShowsTheFocus) {
    OptionsDialog dialog(nullptr, GadgetSettings::Defaults(), nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ShadedButton* swatch = dialog.formColorSwatch;
    auto insideEdge = [&] {
        const QImage shot = swatch->grab().toImage();
        QList<QRgb> colours;
        for (int x = 2; x < swatch->width() - 2; ++x)
            for (int y : {3, swatch->height() - 4})
                if (!colours.contains(shot.pixel(x, y)))
                    colours.append(shot.pixel(x, y));
        return colours.size();
    };
    EXPECT_EQ(insideEdge(), 1);
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    swatch->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(swatch->hasFocus());
    EXPECT_GT(insideEdge(), 1);
}

// Escape cancels the options dialog.
TEST(DialogKeys, EscapeCancels) {
    bool applied = false;
    OptionsDialog dialog(nullptr, GadgetSettings::Defaults(),
                         [&](const GadgetSettings&) { applied = true; });
    WhenModal([&](QWidget*) {
        dialog.sizeList->setFocus();
        QTest::keyClick(dialog.sizeList, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_FALSE(applied);
}

} // namespace
