#pragma once
// The autostart entry: a desktop entry in the user's autostart folder that
// starts the program when the user's session starts.

#include <string>

#include "base/Status.h"

class Autostart {
public:
    // executablePath replaces the running executable's path when not empty.
    explicit Autostart(std::string executablePath = {});

    // Writes (or rewrites) the entry that starts the executable in its folder.
    Status Register();
    // Deletes the entry; a failure when there is none.
    Status Unregister();
    // Whether any file is at the entry's path.
    bool IsRegistered() const;

    // The entry's path, named after the executable; empty when the executable
    // or the autostart folder is unknown.
    std::string EntryPath() const;
    // $XDG_CONFIG_HOME/autostart (or ~/.config/autostart); empty when there
    // is no home to put it in.
    std::string Folder() const;

private:
    std::string Executable() const;

    std::string executablePath_;
};
