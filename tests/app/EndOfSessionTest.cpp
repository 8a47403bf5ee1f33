// The saves that end a session without the window being closed: the one at
// process exit when the display goes away, and the session manager's request
// at log-off or shut-down.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "AppFixture.h"
#include "ui/OptionsDialog.h"
#include "ui/ShadedButton.h"

namespace {

// The user drags the window by its body: a place a save keeps.
void DragBy(QWidget* w, QPoint by) {
    auto send = [w](QEvent::Type type, QPoint global, Qt::MouseButton button,
                    Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(global - w->pos()), QPointF(global), button, buttons,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    };
    const QPoint from = w->pos() + QPoint(5, 5);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, from + by, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, from + by, Qt::LeftButton, Qt::NoButton);
}

class EndOfSession : public AppFixture {
protected:
    // Opens the options dialog from the menu and answers it with choose.
    void ChooseOptions(std::function<void(OptionsDialog*)> choose) {
        bool answered = false;
        QTimer::singleShot(0, [&] {
            auto* options = dynamic_cast<OptionsDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(options, nullptr);
            choose(options);
            options->okButton->click();
            answered = true;
        });
        window->Actions().options->trigger();
        ASSERT_TRUE(answered);
    }
};

// When the X server goes away the toolkit ends the process with exit(1) from
// deep inside its event handling. A copy of this process ends the same way,
// so what it leaves in the file is what such an exit would write.
int ExitStatusOfACopyEndingWithExitOne() {
    std::fflush(nullptr); // the copy must not print this process's buffered output again
    const pid_t pid = ::fork();
    if (pid == 0)
        std::exit(1);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return -1;
    return status;
}

// Written as the program writes it: MoonHeight 16 without the label at 300, 200.
const char kSmallWithoutLabel[] = "Qorva=0.3\r\nTop=200\r\nLeft=300\r\nMoonHeight=16\r\n"
                                  "DispMoonAge=0\r\n";

TEST_F(EndOfSession, TheDisplayGoingAwayAfterAnOptionsChangeWritesTheNewValues) {
    WriteIni(kSmallWithoutLabel);
    Start();
    window->show();
    // One step down the size list is 24; 0x112233 is 1122867 in decimal.
    ChooseOptions([](OptionsDialog* options) {
        options->sizeList->setCurrentIndex(1);
        options->formColorSwatch->SetFaceColor(0x112233);
    });
    // 24 without the label: 2 * (26 div 4) + 26 = 38 wide, 30 high.
    ASSERT_EQ(window->size(), QSize(38, 30));
    ASSERT_EQ(ReadIniBytes(), kSmallWithoutLabel); // nothing written yet

    const int status = ExitStatusOfACopyEndingWithExitOne();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(ReadIniBytes(),
              SavedFileBytes({u"Qorva=0.3", u"Top=200", u"Left=300", u"MoonHeight=24",
                              u"DispMoonAge=0", u"FormColor=1122867", u"MoonColor=65535",
                              u"MoonShadowColor=3158064", u"TimeColor=14215660", u"TopMost=1"}));
}

// The exit save reads the gadget's state as it is at exit: whatever path a
// change takes (the options dialog, a menu item, the notifications'
// submenu, a drag), the display going away writes it. The small file's
// other values as the program writes them follow in every case.
QAction* MenuItem(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions()) {
        if (a->text() == text)
            return a;
        if (a->menu())
            if (QAction* item = MenuItem(a->menu(), text))
                return item;
    }
    return nullptr;
}

struct ExitCase {
    const char* name;
    std::function<void(MoonWindow*)> change;
    std::vector<std::u16string> expected;
};

TEST_F(EndOfSession, EveryChangeThroughTheWindowReachesTheExitSave) {
    const std::vector<std::u16string> small = {
        u"Qorva=0.3",          u"Top=200",           u"Left=300",        u"MoonHeight=16",
        u"DispMoonAge=0",      u"FormColor=9981440", u"MoonColor=65535", u"MoonShadowColor=3158064",
        u"TimeColor=14215660", u"TopMost=1"};
    auto with = [&](std::initializer_list<std::u16string> more) {
        std::vector<std::u16string> lines = small;
        lines.insert(lines.end(), more);
        return lines;
    };
    auto trigger = [](const char* caption) {
        return [caption](MoonWindow* w) {
            QAction* a = MenuItem(w->Menu(), QString::fromUtf8(caption));
            ASSERT_NE(a, nullptr) << caption;
            a->trigger();
        };
    };
    std::vector<std::u16string> dragged = small;
    dragged[1] = u"Top=320";
    dragged[2] = u"Left=410";
    const ExitCase cases[] = {
        {"nothing changed: the file's own bytes", [](MoonWindow*) {}, small},
        {"the southern view from the menu", trigger("南半球から見る(&S)"), with({u"Hemisphere=1"})},
        {"the turn as seen from the menu", trigger("見たままの向き(&V)"), with({u"Orientation=1"})},
        {"a notification picked in the submenu", trigger("満月(&F)"), with({u"Notify=full-moon"})},
        {"a drag", [](MoonWindow* w) { DragBy(w, QPoint(110, 120)); }, dragged},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteIni(std::string(SavedFileBytes(small)));
        const std::string before = ReadIniBytes();
        Start();
        window->show();
        c.change(window.get());
        ASSERT_EQ(ReadIniBytes(), before); // nothing written yet
        const int status = ExitStatusOfACopyEndingWithExitOne();
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(ReadIniBytes(), SavedFileBytes(c.expected));
        Close();
    }
}

TEST_F(EndOfSession, TheSessionManagersSaveWritesTheNewValuesAndTheWindowStaysOpen) {
    WriteIni(kSmallWithoutLabel);
    Start();
    window->show();
    ChooseOptions([](OptionsDialog* options) { options->sizeList->setCurrentIndex(8); });
    DragBy(window.get(), QPoint(110, 120)); // from 300,200
    ASSERT_EQ(window->pos(), QPoint(410, 320));
    window->SaveForSessionEnd();
    EXPECT_EQ(ReadIniBytes(),
              SavedFileBytes({u"Qorva=0.3", u"Top=320", u"Left=410", u"MoonHeight=80",
                              u"DispMoonAge=0", u"FormColor=9981440", u"MoonColor=65535",
                              u"MoonShadowColor=3158064", u"TimeColor=14215660", u"TopMost=1"}));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->HelpersReleased());
    EXPECT_TRUE(messages.empty());

    // A second request (the log-off was cancelled, then came again) writes
    // what changed in between.
    ChooseOptions([](OptionsDialog* options) { options->showAgeCheck->setChecked(true); });
    window->SaveForSessionEnd();
    EXPECT_EQ(ReadIniBytes(),
              SavedFileBytes({u"Qorva=0.3", u"Top=320", u"Left=410", u"MoonHeight=80",
                              u"DispMoonAge=1", u"FormColor=9981440", u"MoonColor=65535",
                              u"MoonShadowColor=3158064", u"TimeColor=14215660", u"TopMost=1"}));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(EndOfSession, AFailedSessionEndSaveGoesToTheErrorStreamNotABox) {
    // Nobody may be there to answer a box while the session ends.
    Start();
    window->show();
    const std::string unwritable = dir + "/missing/qorva.ini";
    window->Places().write = unwritable;
    ::testing::internal::CaptureStderr();
    window->SaveForSessionEnd();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("qorva: "), std::string::npos) << err;
    EXPECT_NE(err.find(unwritable), std::string::npos) << err;
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->HelpersReleased());
    window->Paths().settingsFile = iniPath;
}

} // namespace
