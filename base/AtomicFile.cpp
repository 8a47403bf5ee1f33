#include "base/AtomicFile.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "base/FileDescriptor.h"
#include "base/FileError.h"
#include "base/Ownership.h"
#include "base/Paths.h"

namespace {

constexpr std::size_t kMaxTempBaseBytes = 200; // keeps the temporary name under NAME_MAX
constexpr int kMaxLinkHops = 40;               // as the kernel's own limit

// Follows symbolic links to the file they name, so that the rename replaces
// that file and not the link.
std::string ResolveLinks(std::string path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
        if (n <= 0)
            return path;
        const std::string link(target, std::size_t(n));
        path = link.front() == '/' ? link : FolderOf(path) + "/" + link;
    }
    throw FileError("Cannot create file", path, ELOOP);
}

// Returns 0 or an errno value. A write may be short (a full disk, a file size
// limit): the rest is written, or the next write says why it cannot be.
int WriteAll(FileOps& ops, int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ops.Write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return ENOSPC;
        bytes.remove_prefix(std::size_t(n));
    }
    return 0;
}

// 0 when we may write to the file at path, else the errno value to report.
// Root may write anything, yet a file without any write bit was made
// read-only on purpose and is kept.
int WriteDenied(const std::string& path, const struct stat& st) {
    if (::geteuid() == 0)
        return (st.st_mode & 0222) != 0 ? 0 : EACCES;
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0)
        return 0;
    return errno == EACCES || errno == EROFS ? errno : 0;
}

std::string TempPrefix(const std::string& base) {
    return "." + base.substr(0, kMaxTempBaseBytes) + ".";
}

constexpr std::size_t kTempSuffixLength = 8;
constexpr char kTempSuffixDigits[] = "abcdefghijklmnopqrstuvwxyz0123456789";

std::string TempSuffix(unsigned attempt) {
    static unsigned counter = 0;
    const auto ticks = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    unsigned long long v = ticks * 6364136223846793005ULL + ++counter * 1442695040888963407ULL +
                           static_cast<unsigned long long>(::getpid()) + attempt;
    std::string s;
    for (std::size_t i = 0; i < kTempSuffixLength; ++i, v /= 36)
        s.push_back(kTempSuffixDigits[v % 36]);
    return s;
}

} // namespace

int FileOps::Open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}
ssize_t FileOps::Write(int fd, const void* data, size_t size) {
    return ::write(fd, data, size);
}
int FileOps::Fsync(int fd) {
    return ::fsync(fd);
}
int FileOps::Fchown(int fd, uid_t uid, gid_t gid) {
    return ::fchown(fd, uid, gid);
}
int FileOps::Fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}
int FileOps::Close(int fd) {
    return ::close(fd);
}
int FileOps::Rename(const char* from, const char* to) {
    return ::rename(from, to);
}
int FileOps::Unlink(const char* path) {
    return ::unlink(path);
}
int FileOps::FsyncFolder(const char* folder) {
    FileDescriptor fd(::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0)
        return -1;
    return ::fsync(fd.Get());
}

void WriteFileAtomically(const std::string& target, std::string_view bytes,
                         std::optional<mode_t> newMode) {
    FileOps ops;
    WriteFileAtomically(target, bytes, newMode, ops);
}

void WriteFileAtomically(const std::string& target, std::string_view bytes,
                         std::optional<mode_t> newMode, FileOps& ops) {
    if (const std::string why = OwnershipRefusal(target); !why.empty())
        throw FileError("Cannot write file", target, EPERM, why);
    const std::string path = ResolveLinks(target);
    const std::string dir = FolderOf(path);
    const std::string base = FileNameOf(path);
    if (base.empty())
        throw FileError("Cannot create file", target, path.empty() ? ENOENT : EISDIR);

    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    // A link to nothing could point anywhere; a save creates no file there.
    if (!exists && errno == ENOENT && path != target)
        throw FileError("Cannot create file", target, ENOENT,
                        "symbolic link to a missing file " + path);
    const bool replacing = exists && S_ISREG(old.st_mode);
    if (replacing)
        if (const int err = WriteDenied(path, old))
            throw FileError("Cannot write file", target, err);

    // The temporary name starts with a dot and ends in a random suffix, so no
    // program that looks for the real name's extension takes it for a file.
    // It is private until it has the old file's owner and mode.
    std::string temp;
    int fd = -1;
    for (unsigned attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = dir + "/" + TempPrefix(base) + TempSuffix(attempt);
        fd = ops.Open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                      replacing ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        throw FileError("Cannot create file", target, errno);

    auto fail = [&](const char* action, int err) {
        if (fd >= 0)
            ops.Close(fd);
        ops.Unlink(temp.c_str());
        throw FileError(action, target, err);
    };
    if (replacing) {
        // Owner first: a change of owner clears the set-id bits. Only root
        // may give a file away; anyone else's copy becomes their own.
        if (ops.Fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM && errno != EINVAL)
            fail("Cannot write file", errno);
        // A mode that cannot be set leaves the private one.
        (void)ops.Fchmod(fd, old.st_mode & 07777);
    } else if (newMode) {
        (void)ops.Fchmod(fd, *newMode);
    }
    if (const int err = WriteAll(ops, fd, bytes))
        fail("Cannot write file", err);
    if (ops.Fsync(fd) != 0)
        fail("Cannot write file", errno);
    const int closed = ops.Close(fd);
    fd = -1;
    if (closed != 0)
        fail("Cannot write file", errno);
    if (ops.Rename(temp.c_str(), path.c_str()) != 0)
        fail("Cannot create file", errno);

    // Make the rename itself durable; the new file is in place either way.
    (void)ops.FsyncFolder(dir.c_str());
}

void RemoveStaleTemporaryFiles(const std::string& target, std::chrono::seconds age) {
    try {
        const std::string path = ResolveLinks(target);
        const std::size_t slash = path.rfind('/');
        const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
        if (base.empty())
            return;
        const std::string prefix = TempPrefix(base);
        const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(FolderOf(path).c_str()),
                                                         &::closedir);
        if (!folder)
            return;
        const int dirFd = ::dirfd(folder.get());
        const time_t before = ::time(nullptr) - time_t(age.count());
        while (const dirent* entry = ::readdir(folder.get())) {
            const std::string_view name = entry->d_name;
            if (name.size() != prefix.size() + kTempSuffixLength || !name.starts_with(prefix) ||
                name.substr(prefix.size()).find_first_not_of(kTempSuffixDigits) !=
                    std::string_view::npos)
                continue;
            struct stat st {};
            if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
                !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_mtime > before)
                continue;
            (void)::unlinkat(dirFd, entry->d_name, 0);
        }
    } catch (...) {
        // Nothing here is worth failing the start for.
    }
}

void LetFileSizeLimitFailWrites() {
    ::signal(SIGXFSZ, SIG_IGN);
}
