#pragma once
// One writer per settings file: an exclusive flock on a lock file in the
// user's runtime folder. The system drops the lock when the process ends
// however it ends, so a crashed gadget never blocks the next start.

#include <string>

#include "base/FileDescriptor.h"

class InstanceLock {
public:
    enum class State {
        Held,        // ours until this object goes
        Busy,        // another process holds it
        Unavailable, // no lock file could be made (reason says why)
    };

    // The lock for the settings file at settingsPath, named after its
    // canonical path in <runtimeDir>/qorva, a folder private to the user.
    static std::string LockPathFor(const std::string& settingsPath, const std::string& runtimeDir);

    // Tries once, without waiting.
    explicit InstanceLock(const std::string& lockPath);

    State GetState() const { return state_; }
    const std::string& Reason() const { return reason_; }
    const std::string& Path() const { return path_; }

    // While held: replaces the lock file's text with what a second start needs
    // to find the running one (one line). Returns false when it cannot.
    bool Publish(const std::string& text);
    // The text the holder published; empty when none yet.
    static std::string ReadPublished(const std::string& lockPath);

private:
    std::string path_;
    FileDescriptor fd_;
    State state_ = State::Unavailable;
    std::string reason_;
};
