/*
 * Tests the options dialog opened from the window's menu: OK applies its choices to the window
 * before the dialog has gone, Cancel applies none, and dialogs get the right owner. Each case arms
 * WhenModal with a callback before triggering the menu action. The trigger runs the dialog modally
 * and returns only after the callback clicks a button. Changed settings reach the file only when
 * Close saves them.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "AppFixture.h"
#include "Modal.h"
#include "app/Dialogs.h"
#include "ui/OptionsDialog.h"
#include "ui/ShadedButton.h"

namespace {

// An options dialog still among the top-level widgets, else null.
OptionsDialog* OpenOptionsDialog() {
    // Returns the first top-level widget that is an OptionsDialog, so a null result means no such
    // dialog survives.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = dynamic_cast<OptionsDialog*>(w))
            return d;
    return nullptr;
}

class OptionsFromTheMenu : public AppFixture {};

TEST_F(OptionsFromTheMenu, OkChangesTheWindowAtOnceAndCancelChangesNothing) {
    WriteIni("Qorva=0.3\r\nMoonHeight=40\r\nDispMoonAge=0\r\n");
    Start();
    EXPECT_EQ(window->size(), QSize(62, 46));
    // Registered before the trigger, since the trigger blocks in the dialog's modal loop until
    // this callback closes it.
    WhenModal([&](QWidget* modal) {
        auto* options = dynamic_cast<OptionsDialog*>(modal);
        ASSERT_NE(options, nullptr);
        options->sizeList->setCurrentIndex(8);
        options->topMostCheck->setChecked(false);
        options->cancelButton->click();
    });
    window->Actions().options->trigger();
    EXPECT_EQ(OpenOptionsDialog(), nullptr);
    EXPECT_EQ(window->Settings().moonHeight, 40);
    EXPECT_EQ(window->Settings().topMost, 1);
    EXPECT_EQ(window->size(), QSize(62, 46));

    QSize sizeWhileOpen;
    WhenModal([&](QWidget* modal) {
        auto* options = dynamic_cast<OptionsDialog*>(modal);
        ASSERT_NE(options, nullptr);
        options->sizeList->setCurrentIndex(8); // 80
        options->topMostCheck->setChecked(false);
        options->formColorSwatch->SetFaceColor(0x112233);
        options->okButton->click();
        // Read inside the callback right after the click, so the size proves OK resized the window
        // before the modal loop returned.
        sizeWhileOpen = window->size();
    });
    window->Actions().options->trigger();
    // Index 8 chooses height 80 (up from 40), and the window grows from 62x46 to 122x91.
    EXPECT_EQ(sizeWhileOpen, QSize(122, 91));
    EXPECT_EQ(window->Settings().moonHeight, 80);
    EXPECT_EQ(window->Settings().topMost, 0);
    EXPECT_EQ(window->Settings().formColor, 0x112233);
    EXPECT_EQ(window->FormColor(), 0x112233);
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The file is written only at the next save.
    EXPECT_EQ(ReadIniBytes(), "Qorva=0.3\r\nMoonHeight=40\r\nDispMoonAge=0\r\n");
    Close();
    EXPECT_NE(ReadIniBytes().find(SavedFileBytes({u"MoonHeight=80"}).substr(2)), std::string::npos);
}

// The options dialog belongs to the shown gadget, so the window manager keeps
// it above the program's other windows; a box opened from it belongs to it.
TEST_F(OptionsFromTheMenu, TheDialogBelongsToTheGadgetAndABoxToTheDialog) {
    Start();
    EXPECT_EQ(DialogParent(), nullptr) << "nothing to belong to before the gadget shows";
    window->show();
    EXPECT_EQ(DialogParent(), window.get());
    QWidget* parent = nullptr;
    QWidget* boxParent = nullptr;
    WhenModal([&](QWidget* modal) {
        parent = modal->parentWidget();
        // While the dialog runs, DialogParent is the dialog itself, so a box opened from it would
        // belong to it.
        boxParent = DialogParent();
        EXPECT_EQ(boxParent, modal);
        dynamic_cast<OptionsDialog*>(modal)->cancelButton->click();
    });
    window->Actions().options->trigger();
    EXPECT_EQ(parent, window.get());
    EXPECT_NE(boxParent, nullptr);
    // Destroying the gadget must clear the owner rather than leave DialogParent pointing at a
    // deleted window.
    window.reset();
    EXPECT_EQ(DialogParent(), nullptr) << "the gadget that went is no owner";
}

} // namespace
