/*
 * Takes an exclusive lock for each settings file in a private folder and lets other processes find
 * its holder. The lock file is named from a hash of the canonical settings path. TryAt walks to
 * each candidate base with OpenFolder and uses NotPrivate to check that the base, the qorva folder
 * and the file are the effective user's and closed to others. It then takes a non-blocking flock.
 * Publish writes one line into the held file, ReadPublished reads that line from another process,
 * and HolderOf finds the holding pid in /proc/locks. The lock lasts while fd_ stays open.
 */
#include "base/InstanceLock.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "base/Paths.h"

namespace {

// Publish refuses longer text. ReadPublished reads one byte more than this, so a line of full
// length still shows its newline.
constexpr std::size_t kMaxPublished = 4096;
constexpr std::size_t kMaxNamePart = 64; // bytes of the settings file's name
constexpr int kMaxLinkHops = 40;         // as the kernel's own limit
constexpr const char* kLockFolder = "qorva";

// The path with its deepest existing folder resolved, so that two spellings
// of one file (a linked folder, "//") share one lock.
std::string Canonical(const std::string& path) {
    std::string rest;
    std::string head = path;
    // realpath needs the file to exist, so missing trailing parts move into rest until some folder
    // resolves. For example, /home/u/ln/new.ini with new.ini missing tries /home/u/ln, which
    // resolves to /data/x, and returns /data/x/new.ini.
    for (int i = 0; i < 64 && !head.empty(); ++i) {
        char resolved[PATH_MAX];
        if (::realpath(head.c_str(), resolved))
            return std::string(resolved) + rest;
        const std::string folder = FolderOf(head);
        // Stops when FolderOf no longer shortens the path or gives '.'; the path is then returned
        // as given.
        if (folder == head || folder == ".")
            break;
        rest = "/" + FileNameOf(head) + rest;
        head = folder;
    }
    return path;
}

std::string Hex64(const std::string& text) {
    // Prints a 64-bit FNV-1a hash as 16 hex digits, so two files with the same base name get
    // different lock files.
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

// At most max bytes, not cutting a UTF-8 character in two.
std::string Shortened(std::string name, std::size_t max) {
    if (name.size() <= max)
        return name;
    std::size_t end = max;
    // Moves the cut back over UTF-8 continuation bytes. With max 64 and a two-byte character at
    // bytes 63 and 64, byte 64 is a continuation byte, so 63 bytes are kept.
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    name.resize(end);
    return name;
}

std::string UserText(uid_t uid) {
    return "user " + std::to_string(uid);
}

// Why the folder open at fd cannot hold a lock: another user could hold or
// replace the lock there. Empty when it can.
std::string NotPrivate(int fd, const std::string& name, unsigned forbiddenMode) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return name + ": " + std::strerror(errno);
    if (!S_ISDIR(st.st_mode))
        return name + " is not a folder";
    if (st.st_uid != ::geteuid())
        return name + " belongs to " + UserText(st.st_uid);
    // A runtime base passes 077, which forbids all group and other access; other callers pass 022,
    // which forbids only write. A runtime base of 0755 leaves 055 and reads as open to other
    // users. A folder of 0775 against 022 leaves 020 and reads as writable by others.
    if ((st.st_mode & forbiddenMode) != 0)
        return name + ((forbiddenMode & 044) != 0 ? " is open to other users"
                                                  : " may be written by other users");
    return {};
}

std::deque<std::string> Components(const std::string& path) {
    std::deque<std::string> parts;
    std::size_t start = 0;
    // Splits on '/' and drops empty and '.' parts, so '//a/./b/' gives a and b.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        std::string part = path.substr(start, end - start);
        if (!part.empty() && part != ".")
            parts.push_back(std::move(part));
        start = end + 1;
    }
    return parts;
}

// Opens the folder at an absolute path one component at a time. A symbolic
// link on the way is followed only when it is the user's or root's (the
// system's own, such as /home to elsewhere): one of another user could lead
// anywhere. Missing folders are made, 0700, when create is set, each in a
// folder that is the user's alone and entered without following links.
FileDescriptor OpenFolder(const std::string& path, bool create, std::string& reason) {
    const uid_t me = ::geteuid();
    std::deque<std::string> parts = Components(path);
    // The walk keeps only a descriptor to the folder reached so far, so each part is looked up
    // inside a folder already opened, not by its whole path again.
    FileDescriptor fd(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::string walked = "/";
    int hops = 0;
    while (!parts.empty() && fd.Get() >= 0) {
        const std::string part = parts.front();
        const std::string here = JoinPath(walked, part);
        struct stat st {};
        // A link here is seen as a link, not followed. When create is set, a missing part ends
        // this loop, and the parts left are made below.
        if (::fstatat(fd.Get(), part.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT && create)
                break;
            reason = here + ": " + std::strerror(errno);
            return FileDescriptor();
        }
        parts.pop_front();
        if (S_ISLNK(st.st_mode)) {
            if (st.st_uid != me && st.st_uid != 0) {
                reason = here + " is a symbolic link that " + UserText(st.st_uid) + " controls";
                return FileDescriptor();
            }
            char target[PATH_MAX];
            const ssize_t n = ::readlinkat(fd.Get(), part.c_str(), target, sizeof target - 1);
            // Every link followed counts; past 40 the walk fails with ELOOP. A length of 0 or less
            // means the link could not be read.
            if (n <= 0 || ++hops > kMaxLinkHops) {
                reason = here + ": " + std::strerror(n <= 0 ? errno : ELOOP);
                return FileDescriptor();
            }
            const std::string link(target, std::size_t(n));
            std::deque<std::string> linked = Components(link);
            // The link's parts go in front of those left, so the walk goes on through the target.
            // An absolute target restarts from /, and a relative one resolves in the folder that
            // holds the link. For example, /home as a root's link to /usr/home turns [home, u]
            // into [usr, home, u], walked from /.
            parts.insert(parts.begin(), linked.begin(), linked.end());
            if (link.front() == '/') {
                fd.Reset(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
                walked = "/";
            }
            continue;
        }
        // O_NOFOLLOW makes this fail if the part became a link after fstatat looked at it.
        fd.Reset(::openat(fd.Get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (fd.Get() < 0) {
            reason = here + ": " + std::strerror(errno);
            return FileDescriptor();
        }
        walked = here;
    }
    // Reached when opening / failed.
    if (fd.Get() < 0) {
        reason = walked + ": " + std::strerror(errno);
        return FileDescriptor();
    }
    while (!parts.empty()) {
        // Made only inside a folder of the user's alone.
        if (std::string why = NotPrivate(fd.Get(), walked, 022); !why.empty()) {
            reason = why;
            return FileDescriptor();
        }
        const std::string part = parts.front();
        parts.pop_front();
        const std::string here = JoinPath(walked, part);
        // An existing folder is accepted, since it is still entered with O_NOFOLLOW.
        if (::mkdirat(fd.Get(), part.c_str(), 0700) != 0 && errno != EEXIST) {
            reason = "cannot create folder " + here + ": " + std::strerror(errno);
            return FileDescriptor();
        }
        fd.Reset(::openat(fd.Get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (fd.Get() < 0) {
            reason = here + ": " + std::strerror(errno);
            return FileDescriptor();
        }
        walked = here;
    }
    return fd;
}

} // namespace

// The name has the form "settings.ini-<16 hex digits>.lock".
std::string InstanceLock::LockFileNameFor(const std::string& settingsPath) {
    const std::string canonical = Canonical(settingsPath);
    return Shortened(BaseNameOf(canonical), kMaxNamePart) + "-" + Hex64(canonical) + ".lock";
}

std::string InstanceLock::LockPathFor(const std::string& settingsPath,
                                      const std::string& runtimeDir) {
    return JoinPath(JoinPath(runtimeDir, kLockFolder), LockFileNameFor(settingsPath));
}

InstanceLock::InstanceLock(const std::string& settingsPath, const std::vector<LockBase>& bases) {
    const std::string file = LockFileNameFor(settingsPath);
    std::string reasons;
    // Busy also ends the search, because TryAt returns true for it; going on would take a
    // different lock file for the same settings in a later base. Runtime bases are never created
    // and must forbid all group and other access (077). State bases are created when missing and
    // must forbid only group and other write (022).
    for (const LockBase& base : bases) {
        // The runtime folder is the session's to make, 0700 by the rules;
        // a state folder is made when missing.
        if (TryAt(base.path, !base.runtime, base.runtime ? 077 : 022, kLockFolder, file))
            return;
        // Each base's failure is kept, joined with "; ", to form the Unavailable reason.
        reasons += (reasons.empty() ? "" : "; ") + reason_;
    }
    reason_ = bases.empty() ? "no folder of the user's own (no HOME)" : reasons;
}

InstanceLock::InstanceLock(const std::string& lockPath) {
    // For example, /run/user/1000/qorva/x.lock gives base /run/user/1000, folder qorva and file
    // x.lock. state_ stays Unavailable when TryAt fails.
    const std::string folder = FolderOf(lockPath);
    TryAt(FolderOf(folder), true, 022, FileNameOf(folder), FileNameOf(lockPath));
}

bool InstanceLock::TryAt(const std::string& base, bool create, unsigned forbiddenBaseMode,
                         const std::string& folder, const std::string& file) {
    const std::string folderPath = JoinPath(base, folder);
    // Set before anything can fail, so Path() names this attempt even when it fails.
    path_ = JoinPath(folderPath, file);
    FileDescriptor baseFd = OpenFolder(base, create, reason_);
    if (baseFd.Get() < 0)
        return false;
    if (reason_ = NotPrivate(baseFd.Get(), base, forbiddenBaseMode); !reason_.empty())
        return false;
    // An existing qorva folder is accepted here; it is checked once it is open.
    if (::mkdirat(baseFd.Get(), folder.c_str(), 0700) != 0 && errno != EEXIST) {
        reason_ = "cannot create folder " + folderPath + ": " + std::strerror(errno);
        return false;
    }
    // Entered without following a link, and checked once open: what was
    // checked is what is used.
    FileDescriptor dir(
        ::openat(baseFd.Get(), folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (dir.Get() < 0) {
        // O_NOFOLLOW turns a link at this name into ELOOP, and O_DIRECTORY turns any other
        // non-folder into ENOTDIR. Both are reported as not a folder.
        reason_ = folderPath + (errno == ELOOP || errno == ENOTDIR
                                    ? " is not a folder"
                                    : ": " + std::string(std::strerror(errno)));
        return false;
    }
    if (reason_ = NotPrivate(dir.Get(), folderPath, 022); !reason_.empty())
        return false;
    // O_NOFOLLOW refuses a link in place of the file, and O_NONBLOCK keeps a FIFO at this name
    // from blocking the open. The mode 0600 applies only when the file is new.
    fd_.Reset(::openat(dir.Get(), file.c_str(),
                       O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0600));
    if (fd_.Get() < 0) {
        reason_ = path_ + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    // The open may have found an entry that already existed, so its type and owner are checked on
    // the descriptor that will carry the lock.
    if (::fstat(fd_.Get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        reason_ = path_ + " is not a file of the user's own";
        fd_.Close();
        return false;
    }
    int r;
    // LOCK_NB returns at once; only a call interrupted by a signal is retried.
    do
        r = ::flock(fd_.Get(), LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r == 0) {
        state_ = State::Held;
        reason_.clear();
        return true;
    }
    // Another process holds the lock. The file is closed, and returning true ends the search over
    // bases.
    if (errno == EWOULDBLOCK) {
        state_ = State::Busy;
        reason_.clear();
        fd_.Close();
        return true;
    }
    reason_ = path_ + ": " + std::strerror(errno);
    fd_.Close();
    return false;
}

Status InstanceLock::Publish(const std::string& text) {
    if (state_ != State::Held || text.size() > kMaxPublished)
        return Status::Failure(path_ + ": the lock is not held");
    // Truncating before writing at offset 0 means an older, longer line leaves nothing behind.
    if (::ftruncate(fd_.Get(), 0) != 0)
        return Status::Failure(path_ + ": " + std::strerror(errno));
    const std::string line = text + "\n";
    const ssize_t n = ::pwrite(fd_.Get(), line.data(), line.size(), 0);
    if (n == ssize_t(line.size()))
        return Status::Ok();
    // A short write sets no errno, so it is reported as ENOSPC.
    const int err = n < 0 ? errno : ENOSPC;
    // Half a line would be read as none; leave none.
    (void)!::ftruncate(fd_.Get(), 0);
    return Status::Failure(path_ + ": " + std::strerror(err));
}

std::string InstanceLock::ReadPublished(const std::string& lockPath) {
    FileDescriptor fd(::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY));
    if (fd.Get() < 0)
        return {};
    // kMaxPublished + 1 bytes hold the longest published text together with its newline.
    char buffer[kMaxPublished + 1];
    const ssize_t n = ::pread(fd.Get(), buffer, kMaxPublished + 1, 0);
    if (n <= 0)
        return {};
    const std::string text(buffer, std::size_t(n));
    // Only a whole line counts: the holder may be writing it.
    const std::size_t end = text.find('\n');
    // No newline means an empty or half-written line, which reads as nothing.
    return end == std::string::npos ? std::string() : text.substr(0, end);
}

long InstanceLock::HolderOf(const std::string& lockPath) {
    struct stat st {};
    // stat follows links, so the inode compared below is that of the file the lock is on. A
    // missing file gives 0.
    if (::stat(lockPath.c_str(), &st) != 0)
        return 0;
    // Lines such as "1: FLOCK  ADVISORY  WRITE 1234 00:2f:5678 0 EOF".
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        std::istringstream in(line);
        std::string number, kind, advisory, mode, device;
        long pid = 0;
        // Lines for processes waiting on a lock have "->" after the number; they are skipped
        // because they do not hold it.
        if (!(in >> number >> kind) || kind == "->")
            continue;
        if (!(in >> advisory >> mode >> pid >> device) || kind != "FLOCK")
            continue;
        unsigned major = 0, minor = 0;
        unsigned long long inode = 0;
        // The device field is major:minor:inode, with major and minor in hex and the inode in
        // decimal: 00:2f:5678 is major 0, minor 47, inode 5678. All three must match the stat of
        // lockPath.
        if (std::sscanf(device.c_str(), "%x:%x:%llu", &major, &minor, &inode) == 3 &&
            inode == st.st_ino && major == ::major(st.st_dev) && minor == ::minor(st.st_dev) &&
            pid > 0)
            return pid;
    }
    return 0;
}
