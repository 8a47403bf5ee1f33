/*
 * Tests the options dialog: its texts and layout, the controls' starting values taken from the
 * settings, what OK passes to the apply callback, that Cancel and the close box pass nothing, and
 * how the colour swatches use the colour picker. Tests that run the dialog modally first give
 * WhenModal the steps to take, then call exec. Those steps end the dialog themselves, or exec
 * would not return.
 */
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "Modal.h"
#include "settings/GadgetSettings.h"
#include "ui/OptionsDialog.h"
#include "ui/ShadedButton.h"

namespace {

GadgetSettings Defaults() {
    return GadgetSettings::Defaults();
}

TEST(OptionsDialog, ControlsTextsAndPlaces) {
    OptionsDialog dialog(nullptr, Defaults(), nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("オプション"));
    EXPECT_EQ(dialog.size(), QSize(229, 277));
    EXPECT_EQ(dialog.productLabel->text(), QStringLiteral("Qorva"));
    EXPECT_EQ(dialog.versionLabel->text(), QStringLiteral("Version 0.3"));
    EXPECT_FALSE(dialog.noticeLabel->text().isEmpty());
    EXPECT_EQ(dialog.okButton->text(), QStringLiteral("&OK"));
    EXPECT_EQ(dialog.cancelButton->text(), QStringLiteral("キャンセル(&C)"));
    EXPECT_EQ(dialog.showAgeCheck->text(), QStringLiteral("月齢を表示する(&A)"));
    EXPECT_EQ(dialog.topMostCheck->text(), QStringLiteral("最前面表示を行う(&T)"));
    EXPECT_EQ(dialog.sizeCaption->text(), QStringLiteral("高さ(&H):"));
    EXPECT_EQ(dialog.generalCaption->text(), QStringLiteral("設定"));
    EXPECT_EQ(dialog.colorCaption->text(), QStringLiteral("色"));
    EXPECT_EQ(dialog.formColorCaption->text(), QStringLiteral("背景(&W)"));
    EXPECT_EQ(dialog.textColorCaption->text(), QStringLiteral("文字(&X)"));
    // isVisibleTo checks that the font controls would stay hidden once the dialog is shown,
    // without showing it.
    EXPECT_FALSE(dialog.fontCaption->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.fontList->isVisibleTo(&dialog));

    struct Place {
        QWidget* w;
        QWidget* parent;
        // A width of 0 means only the position, the parent and staying inside the parent are
        // checked.
        int left, top, width, height; // 0: sized by its text
    };
    const Place places[] = {
        {dialog.productLabel, &dialog, 19, 8, 0, 0},
        {dialog.versionLabel, &dialog, 91, 16, 0, 0},
        {dialog.noticeLabel, &dialog, 19, 32, 0, 0},
        {dialog.generalPanel, &dialog, 8, 58, 213, 123},
        {dialog.generalCaption, dialog.generalPanel, 8, 0, 0, 0},
        {dialog.generalRule, dialog.generalPanel, 40, 5, 170, 2},
        {dialog.showAgeCheck, dialog.generalPanel, 12, 20, 124, 17},
        {dialog.sizeCaption, dialog.generalPanel, 12, 72, 0, 0},
        {dialog.sizeList, dialog.generalPanel, 70, 70, 47, 21},
        {dialog.topMostCheck, dialog.generalPanel, 12, 97, 117, 17},
        {dialog.colorPanel, &dialog, 7, 187, 214, 53},
        {dialog.colorCaption, dialog.colorPanel, 8, 0, 0, 0},
        {dialog.colorRule, dialog.colorPanel, 30, 5, 180, 2},
        {dialog.formColorCaption, dialog.colorPanel, 12, 24, 0, 0},
        {dialog.formColorSwatch, dialog.colorPanel, 60, 20, 50, 22},
        {dialog.textColorCaption, dialog.colorPanel, 122, 24, 0, 0},
        {dialog.textColorSwatch, dialog.colorPanel, 160, 20, 50, 22},
        {dialog.okButton, &dialog, 57, 246, 75, 25},
        {dialog.cancelButton, &dialog, 142, 246, 75, 25},
    };
    for (const Place& p : places) {
        // Widgets without an object name are traced by place, as left × 1000 + top; sizeList at
        // (70, 70) shows 70070. Named widgets trace 0.
        SCOPED_TRACE(p.w->objectName().isEmpty() ? p.left * 1000 + p.top : 0);
        EXPECT_EQ(p.w->parentWidget(), p.parent);
        EXPECT_EQ(p.w->pos(), QPoint(p.left, p.top));
        // The designed width is a lower bound, but the height must match exactly.
        if (p.width) {
            // Never smaller than designed; wider only where the text needs it.
            EXPECT_GE(p.w->width(), p.width);
            EXPECT_EQ(p.w->height(), p.height);
        }
        // Nothing reaches past its parent.
        EXPECT_LE(p.w->x() + p.w->width(), p.parent->width());
        EXPECT_LE(p.w->y() + p.w->height(), p.parent->height());
    }
    QStringList items;
    for (int i = 0; i < dialog.sizeList->count(); ++i)
        items << dialog.sizeList->itemText(i);
    // The nine heights rise in steps of 8 from 16, so item i stands for 16 + 8 × i.
    EXPECT_EQ(items, QStringList({"16", "24", "32", "40", "48", "56", "64", "72", "80"}));
    // Enter accepts; a focused button takes Enter itself.
    EXPECT_TRUE(dialog.okButton->isDefault());
    // With autoDefault on both buttons, Enter presses whichever button has the focus; elsewhere it
    // presses OK as the default.
    EXPECT_TRUE(dialog.okButton->autoDefault());
    EXPECT_TRUE(dialog.cancelButton->autoDefault());
    // The swatches are reached with Tab.
    EXPECT_EQ(dialog.formColorSwatch->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(dialog.formColorSwatch->Style(), ButtonStyle::Single);
    EXPECT_EQ(dialog.formColorSwatch->Enter(), ButtonHover::Single);
    EXPECT_EQ(dialog.formColorSwatch->Tag, 0);
    EXPECT_EQ(dialog.textColorSwatch->Tag, 1);
}

// Initial values and what OK writes back for them.
TEST(OptionsDialog, InitialValuesAndWhatOkWrites) {
    // Each row gives the stored values, what the controls should show, and what OK should write.
    // In these rows the index is the step of 8 above 16, rounded down, and -1 past either end; the
    // written height is 16 + 8 × index. So 44 gives index 3 and writes 40, while 100 and 10 both
    // give -1 and write 8. Any nonzero age or top-most flag shows as checked and is written back
    // as 1.
    struct Case {
        std::int32_t moonHeight, dispMoonAge, topMost;
        int index;
        bool ageChecked, topChecked;
        std::int32_t writtenHeight, writtenAge, writtenTop;
    };
    const Case cases[] = {
        {40, 1, 1, 3, true, true, 40, 1, 1},  {44, 0, 0, 3, false, false, 40, 0, 0},
        {100, 5, 2, -1, true, true, 8, 1, 1}, {10, 1, 1, -1, true, true, 8, 1, 1},
        {16, 1, 1, 0, true, true, 16, 1, 1},  {87, 1, 1, 8, true, true, 80, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moonHeight);
        GadgetSettings in;
        in.moonHeight = c.moonHeight;
        in.showAge = c.dispMoonAge;
        in.topMost = c.topMost;
        in.formColor = 0x123456;
        in.timeColor = 0x654321;
        std::optional<GadgetSettings> out;
        bool visibleDuringApply = false;
        OptionsDialog dialog(nullptr, in, [&](const GadgetSettings& s) {
            out = s;
            // Read inside the callback, so it records whether the dialog was still on screen when
            // the settings were applied.
            visibleDuringApply = dialog.isVisible();
        });
        EXPECT_EQ(dialog.sizeList->currentIndex(), c.index);
        EXPECT_EQ(dialog.showAgeCheck->isChecked(), c.ageChecked);
        EXPECT_EQ(dialog.topMostCheck->isChecked(), c.topChecked);
        EXPECT_EQ(dialog.formColorSwatch->FaceColor(), 0x123456);
        EXPECT_EQ(dialog.textColorSwatch->FaceColor(), 0x654321);
        WhenModal([&](QWidget*) { dialog.okButton->click(); });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        ASSERT_TRUE(out.has_value());
        EXPECT_TRUE(visibleDuringApply); // applied before the dialog went away
        EXPECT_EQ(out->moonHeight, c.writtenHeight);
        EXPECT_EQ(out->showAge, c.writtenAge);
        EXPECT_EQ(out->topMost, c.writtenTop);
        EXPECT_EQ(out->formColor, 0x123456);
        EXPECT_EQ(out->timeColor, 0x654321);
        // The swatches go when the dialog closes.
        EXPECT_EQ(dialog.formColorSwatch, nullptr);
        EXPECT_EQ(dialog.textColorSwatch, nullptr);
    }
}

TEST(OptionsDialog, CancelAndTheCloseBoxApplyNothing) {
    // Both paths first change two controls, so any apply would show those changes in the result.
    for (bool closeBox : {false, true}) {
        bool applied = false;
        OptionsDialog dialog(nullptr, Defaults(), [&](const GadgetSettings&) { applied = true; });
        WhenModal([&](QWidget*) {
            dialog.showAgeCheck->setChecked(false);
            dialog.sizeList->setCurrentIndex(8);
            if (closeBox)
                dialog.close();
            else
                dialog.cancelButton->click();
        });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        EXPECT_FALSE(applied) << closeBox;
    }
}

QColor Rgb(Color c) {
    // Color keeps red in its low byte and blue in bits 16 to 23, so 0x984E00 becomes QColor(0x00,
    // 0x4E, 0x98).
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TEST(OptionsDialog, ColourPickerStartsAtTheSwatchWithTheTwoPresetsEveryTime) {
    OptionsDialog dialog(nullptr, Defaults(), nullptr);
    dialog.show();
    ShadedButton* swatch = dialog.formColorSwatch;
    int openings = 0;
    // Each call sets up one picker answer and opens the picker with a click. The lambda captures
    // accept and choose by value, so they match this opening.
    auto checkAndAnswer = [&](bool accept, QColor choose) {
        WhenModal([&, accept, choose](QWidget* modal) {
            auto* picker = qobject_cast<QColorDialog*>(modal);
            ASSERT_NE(picker, nullptr);
            ++openings;
            EXPECT_TRUE(picker->testOption(QColorDialog::DontUseNativeDialog));
            EXPECT_EQ(picker->currentColor(), Rgb(swatch->FaceColor()));
            // Slot 0 is the default window colour and slot 1 the default text colour (see the
            // later checks); all other slots are white.
            EXPECT_EQ(QColorDialog::customColor(0), Rgb(0x984E00));
            EXPECT_EQ(QColorDialog::customColor(1), Rgb(0xD8E9EC));
            for (int i = 2; i < 16; ++i)
                EXPECT_EQ(QColorDialog::customColor(i), QColor(Qt::white)) << i;
            // What the user does to the custom colours lasts only this opening.
            QColorDialog::setCustomColor(0, Qt::red);
            // These changes must be gone at the next opening, which this same check runs on again.
            QColorDialog::setCustomColor(5, Qt::green);
            picker->setCurrentColor(choose);
            if (accept)
                picker->accept();
            else
                picker->reject();
        });
        // (25, 11) is the centre of the 50 × 22 swatch.
        QTest::mouseClick(swatch, Qt::LeftButton, Qt::NoModifier, QPoint(25, 11));
    };
    checkAndAnswer(false, QColor(1, 2, 3));
    // 0x984E00 is the default window colour.
    EXPECT_EQ(swatch->FaceColor(), 0x984E00); // cancelled: unchanged
    checkAndAnswer(true, QColor(0x10, 0x20, 0x30));
    // QColor(0x10, 0x20, 0x30) packs to 0x302010, red in the low byte.
    EXPECT_EQ(swatch->FaceColor(), 0x302010);
    // A third opening confirms that the presets came back after the first two openings changed
    // them.
    checkAndAnswer(false, QColor(9, 9, 9));
    EXPECT_EQ(openings, 3);
    // The other swatch opens the picker at its own colour.
    swatch = dialog.textColorSwatch;
    checkAndAnswer(false, QColor(9, 9, 9));
    // 0xD8E9EC, the default text colour, matches preset slot 1.
    EXPECT_EQ(swatch->FaceColor(), 0xD8E9EC);
    EXPECT_EQ(openings, 4);
}

} // namespace
