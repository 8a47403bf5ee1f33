#pragma once
// The user's own folders, as the XDG base directory rules name them.

#include <string>

#include "base/Status.h"

// $XDG_CONFIG_HOME, or ~/.config when it is unset, empty or relative (the
// rules say a relative value is invalid); empty when there is no home.
std::string ConfigHome();

// Creates path and its missing parents with mode (existing folders are left
// as they are). The failure names the folder and the reason.
Status MakeFolders(const std::string& path, unsigned mode = 0700);
