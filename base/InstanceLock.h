#pragma once
// One writer per settings file: an exclusive flock on a lock file in a
// folder of the user's own. The system drops the lock when the process ends
// however it ends, so a crashed gadget never blocks the next start.

#include <string>
#include <vector>

#include "base/FileDescriptor.h"
#include "base/Status.h"
#include "base/UserFolders.h"

class InstanceLock {
public:
    enum class State {
        Held,        // ours until this object goes
        Busy,        // another process holds it
        Unavailable, // no lock file could be made (reason says why)
    };

    // The lock file's name for the settings file at settingsPath: its
    // canonical path's base name (at most 64 bytes of it, so that any name
    // fits in a folder) and a hash of the whole canonical path.
    static std::string LockFileNameFor(const std::string& settingsPath);
    // <runtimeDir>/qorva/<LockFileNameFor>.
    static std::string LockPathFor(const std::string& settingsPath, const std::string& runtimeDir);

    // Tries once, without waiting, at <base>/qorva/ for each base in turn
    // until one serves: a base, the qorva folder and the lock file must be
    // the effective user's and writable by no one else. Nothing is made or
    // entered through a link that another user (root aside) owns, and the
    // qorva folder and the lock file never through any link.
    InstanceLock(const std::string& settingsPath, const std::vector<LockBase>& bases);
    // The same at one given path, <base>/<folder>/<file>; the base is made
    // when missing.
    explicit InstanceLock(const std::string& lockPath);

    State GetState() const { return state_; }
    const std::string& Reason() const { return reason_; }
    // The lock file used (held or busy); the last one tried otherwise.
    const std::string& Path() const { return path_; }

    // While held: replaces the lock file's text with what a second start needs
    // to find the running one (one line). The failure names the file.
    Status Publish(const std::string& text);
    // The text the holder published; empty when none yet.
    static std::string ReadPublished(const std::string& lockPath);
    // The process holding an flock on the file at lockPath, from the
    // system's table of locks; 0 when none is found.
    static long HolderOf(const std::string& lockPath);

private:
    // One base: false when it cannot serve (reason_ says why).
    bool TryAt(const std::string& base, bool create, unsigned forbiddenBaseMode,
               const std::string& folder, const std::string& file);

    std::string path_;
    FileDescriptor fd_;
    State state_ = State::Unavailable;
    std::string reason_;
};
