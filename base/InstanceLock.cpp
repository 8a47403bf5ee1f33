#include "base/InstanceLock.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Paths.h"
#include "base/UserFolders.h"

namespace {

constexpr std::size_t kMaxPublished = 4096;

// The path with its deepest existing folder resolved, so that two spellings
// of one file (a linked folder, "//") share one lock.
std::string Canonical(const std::string& path) {
    std::string rest;
    std::string head = path;
    for (int i = 0; i < 64 && !head.empty(); ++i) {
        char resolved[PATH_MAX];
        if (::realpath(head.c_str(), resolved))
            return std::string(resolved) + rest;
        const std::string folder = FolderOf(head);
        if (folder == head || folder == ".")
            break;
        rest = "/" + FileNameOf(head) + rest;
        head = folder;
    }
    return path;
}

std::string Hex64(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

// The folder must be the user's alone: another user able to write there
// could hold or replace the lock.
std::string NotPrivate(const std::string& folder) {
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0)
        return folder + ": " + std::strerror(errno);
    if (!S_ISDIR(st.st_mode))
        return folder + " is not a folder";
    if (st.st_uid != ::geteuid())
        return folder + " belongs to another user";
    if ((st.st_mode & 022) != 0)
        return folder + " may be written by other users";
    return {};
}

} // namespace

std::string InstanceLock::LockPathFor(const std::string& settingsPath,
                                      const std::string& runtimeDir) {
    const std::string canonical = Canonical(settingsPath);
    return runtimeDir + "/qorva/" + BaseNameOf(canonical) + "-" + Hex64(canonical) + ".lock";
}

InstanceLock::InstanceLock(const std::string& lockPath) : path_(lockPath) {
    const std::string folder = FolderOf(lockPath);
    if (const Status made = MakeFolders(folder, 0700); !made) {
        reason_ = made.Reason();
        return;
    }
    // The runtime folder too: the fallback in /tmp could have been made by
    // anyone.
    for (const std::string& f : {FolderOf(folder), folder})
        if (std::string why = NotPrivate(f); !why.empty()) {
            reason_ = why;
            return;
        }
    fd_.Reset(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600));
    if (fd_.Get() < 0) {
        reason_ = lockPath + ": " + std::strerror(errno);
        return;
    }
    int r;
    do
        r = ::flock(fd_.Get(), LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r == 0) {
        state_ = State::Held;
        return;
    }
    if (errno == EWOULDBLOCK) {
        state_ = State::Busy;
        fd_.Close();
        return;
    }
    reason_ = lockPath + ": " + std::strerror(errno);
    fd_.Close();
}

bool InstanceLock::Publish(const std::string& text) {
    if (state_ != State::Held || text.size() > kMaxPublished)
        return false;
    if (::ftruncate(fd_.Get(), 0) != 0)
        return false;
    const std::string line = text + "\n";
    return ::pwrite(fd_.Get(), line.data(), line.size(), 0) == ssize_t(line.size());
}

std::string InstanceLock::ReadPublished(const std::string& lockPath) {
    FileDescriptor fd(::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY));
    if (fd.Get() < 0)
        return {};
    char buffer[kMaxPublished + 1];
    const ssize_t n = ::pread(fd.Get(), buffer, kMaxPublished + 1, 0);
    if (n <= 0)
        return {};
    const std::string text(buffer, std::size_t(n));
    // Only a whole line counts: the holder may be writing it.
    const std::size_t end = text.find('\n');
    return end == std::string::npos ? std::string() : text.substr(0, end);
}
