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

// Where the locks may live, best first: $XDG_RUNTIME_DIR when it is
// absolute; then the user's state folder ($XDG_STATE_HOME, else
// ~/.local/state); then the state folder in the effective user's own home
// from the password database, for root run with another user's environment
// (sudo, su without -l). Never a shared folder such as /tmp, where another
// user could make the folder first.
struct LockBase {
    std::string path;
    bool runtime = false; // $XDG_RUNTIME_DIR: must be there, 0700
};
std::vector<LockBase> LockBases();

// folder + "/" + name without doubling the root's separator.
std::string JoinPath(const std::string& folder, const std::string& name);

// Creates path and its missing parents with mode (existing folders are left
// as they are). The failure names the folder and the reason.
Status MakeFolders(const std::string& path, unsigned mode = 0700);
