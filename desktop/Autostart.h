#pragma once
// The autostart entry: a desktop entry in the user's autostart folder that
// starts the program when the user's session starts.

#include <string>
#include <vector>

#include "base/Status.h"

class Autostart {
public:
    // executablePath replaces the running executable's path when not empty.
    // thisProgram names this very program (/proc/self/exe for the running
    // one, the default without executablePath): only an executable that is
    // that file is registered. Empty skips the check. A named instance (a
    // plain name: letters, digits, '-', '_') has an entry of its own,
    // "<base name>-<instance>.desktop", whose Exec adds "--instance NAME".
    explicit Autostart(std::string executablePath = {}, std::string thisProgram = {},
                       std::string instance = {});

    // Writes (or rewrites) the entry that starts the executable in its folder.
    // An entry counts as ours only when its Exec starts this executable
    // (and this instance);
    // another program's entry is never replaced: ours then takes a second
    // name, "<base name>-<8 hex digits of a hash of the path>.desktop".
    Status Register();
    // Deletes our entries; a failure when there is none (another program's
    // entry under our name stays).
    Status Unregister();
    // Whether an entry of ours is there.
    bool IsRegistered() const;

    // Where Register writes: our entry when there is one, else the first name
    // no other program holds ("<base name>.desktop", then the second name);
    // empty when both are taken or the executable or the autostart folder is
    // unknown.
    std::string EntryPath() const;
    // $XDG_CONFIG_HOME/autostart (or ~/.config/autostart); empty when there
    // is no home to put it in.
    std::string Folder() const;

private:
    std::string Executable() const;
    // The two names an entry for executable may have, in order.
    std::vector<std::string> Candidates(const std::string& executable) const;

    std::string executablePath_;
    std::string thisProgram_;
    std::string instance_;
};
