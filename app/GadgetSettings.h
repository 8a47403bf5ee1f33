#pragma once
// The settings record: the paths of the executable, its settings file and its
// help file, the seven display settings, and the operations that apply them
// to the main window.

#include <cstdint>
#include <string>

#include "base/ExecutablePath.h"
#include "app/SettingsFile.h"

class GadgetSettings {
public:
    // Paths come from the running executable; tests pass another path.
    explicit GadgetSettings(const std::string& exePath = ExecutablePath());

    std::u16string ExeFileName;
    std::u16string ExeDir;
    std::u16string IniPath;
    std::u16string ExeBaseName;
    // The help document beside the executable; its name does not follow the
    // executable's.
    std::u16string HelpFile;

    std::int32_t MoonHeight = 0;
    std::int32_t DispMoonAge = 0;
    std::int32_t FormColor = 0;
    std::int32_t MoonColor = 0;
    std::int32_t MoonShadowColor = 0;
    std::int32_t TimeColor = 0;
    std::int32_t TopMost = 0;

    void ApplyTopMost();
    // 1 when loaded (from the file or as defaults), 0 when an existing file is
    // not one of ours.
    int LoadSettings();
    // Throws FileError when the file cannot be written; the old file stays.
    void SaveSettings();
    void LayoutWindow();
    void RefreshMoon();

    // The fields and the main window's place, as a save writes them.
    SettingsRecord Record() const;
};
