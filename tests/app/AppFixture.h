#pragma once
// A main window on the offscreen platform in a temporary executable folder,
// with a fixed clock and message boxes answered by the test.

#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "app/Dialogs.h"
#include "app/MoonWindow.h"
#include "clock/WallClock.h"

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the settings file as plain UTF-8 text (a hand-edited file).
    void WriteIni(const std::string& text);
    // Creates the window; it loads the settings at once.
    void Start();
    // Closes the window (which saves) and forgets it.
    void Close();
    std::string ReadIniBytes() const;

    // Sets the clock to an instant given in Japan Standard Time.
    static void SetClock(int year, int month, int day, int hour, int minute, int second);

    std::string dir;
    std::string exePath;
    std::string iniPath;
    std::unique_ptr<MoonWindow> window;
    std::vector<std::pair<MessageKind, QString>> messages;
    bool answerYes = false;
};

// The bytes of a saved settings file: FF FE, then each line in UTF-16LE
// followed by CR LF.
std::string SavedFileBytes(const std::vector<std::u16string>& lines);
