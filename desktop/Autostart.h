#pragma once
// Desktop integration: the autostart entry that starts the program at login,
// and docking the gadget window beside a sibling gadget.

#include <string>

#include "desktop/WindowSystem.h"

class DesktopHelper {
public:
    // CSIDL_STARTUP: the folder whose entries start with the user's session.
    static constexpr int StartupFolder = 7;

    // windows may be null (no X11 connection): docking then never happens.
    // executablePath replaces the running executable's path when not empty.
    explicit DesktopHelper(WindowSystem* windows = nullptr, std::string executablePath = {});

    // The folder's path; empty for a folder this platform does not have.
    std::u16string GetSpecialFolder(int folder);

    // Writes a desktop entry at link that starts target in target's directory.
    // 1 when the entry was written, else 0.
    int CreateShortcut(const std::u16string& target, const std::u16string& link);

    int RegisterStartup();     // 1 when the entry was written, else 0
    int UnregisterStartup();   // 1 when the entry was deleted, else 0
    int IsStartupRegistered(); // 1 when a file is at the entry's path, else 0

    // Snaps window against the sibling gadget under the pixel above and left
    // of its top-left corner. 1 when the window was moved, else 0.
    int DockToSibling(WindowId window);

private:
    WindowSystem* windows_;
    std::string executablePath_;
};
