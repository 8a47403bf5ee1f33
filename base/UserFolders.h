#pragma once
// The user's own folders, as the XDG base directory rules name them.

#include <string>
#include <vector>

#include "base/Status.h"

// $XDG_CONFIG_HOME, or ~/.config when it is unset, empty or relative (the
// rules say a relative value is invalid); empty when there is no home.
std::string ConfigHome();

// $XDG_CONFIG_DIRS, the administrators' configuration folders, most
// important first: its absolute entries, or /etc/xdg when it has none.
std::vector<std::string> ConfigDirs();

// $XDG_RUNTIME_DIR when it is absolute; else a folder of our own in the
// temporary folder (/tmp/qorva-<effective uid>), as the rules ask for one of
// similar use.
std::string RuntimeDir();

// Creates path and its missing parents with mode (existing folders are left
// as they are). The failure names the folder and the reason.
Status MakeFolders(const std::string& path, unsigned mode = 0700);
