#include "base/AtomicFile.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/FileDescriptor.h"
#include "base/FileError.h"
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

// Returns 0 or an errno value.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(std::size_t(n));
    }
    return 0;
}

std::string TempSuffix(unsigned attempt) {
    static unsigned counter = 0;
    const auto ticks = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    unsigned long long v = ticks * 6364136223846793005ULL + ++counter * 1442695040888963407ULL +
                           static_cast<unsigned long long>(::getpid()) + attempt;
    static constexpr char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string s;
    for (int i = 0; i < 8; ++i, v /= 36)
        s.push_back(digits[v % 36]);
    return s;
}

} // namespace

void WriteFileAtomically(const std::string& target, std::string_view bytes,
                         std::optional<mode_t> newMode) {
    const std::string path = ResolveLinks(target);
    const std::string dir = FolderOf(path);
    const std::string base = FileNameOf(path);
    if (base.empty())
        throw FileError("Cannot create file", target, path.empty() ? ENOENT : EISDIR);

    struct stat old {};
    const bool replacing = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);

    // The temporary name starts with a dot and ends in a random suffix, so no
    // program that looks for the real name's extension takes it for a file.
    std::string temp;
    FileDescriptor fd;
    for (unsigned attempt = 0; attempt < 100 && fd.Get() < 0; ++attempt) {
        temp = dir + "/." + base.substr(0, kMaxTempBaseBytes) + "." + TempSuffix(attempt);
        fd.Reset(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.Get() < 0 && errno != EEXIST)
            break;
    }
    if (fd.Get() < 0)
        throw FileError("Cannot create file", target, errno);

    auto fail = [&](const char* action, int err) {
        fd.Close();
        ::unlink(temp.c_str());
        throw FileError(action, target, err);
    };
    // Failing to set the mode is not worth losing the save.
    if (replacing)
        (void)::fchmod(fd.Get(), old.st_mode & 07777);
    else if (newMode)
        (void)::fchmod(fd.Get(), *newMode);
    if (const int err = WriteAll(fd.Get(), bytes))
        fail("Cannot write file", err);
    if (::fsync(fd.Get()) != 0)
        fail("Cannot write file", errno);
    if (const int err = fd.Close())
        fail("Cannot write file", err);
    if (::rename(temp.c_str(), path.c_str()) != 0)
        fail("Cannot create file", errno);

    // Make the rename itself durable; the new file is in place either way.
    FileDescriptor dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dirFd.Get() >= 0)
        (void)::fsync(dirFd.Get());
}
