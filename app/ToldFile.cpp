/*
 * Keeps, for each settings file, a record of the notice ids already told, in a private folder
 * under the user's state home. ClaimNotice checks that folder, takes an exclusive flock on a lock
 * file beside the record, and reads the record. It answers AlreadyTold when the id is there;
 * otherwise it writes the recent ids plus the new one to a temporary file, fsyncs it and renames
 * it over the record. Every failure returns Unrecorded with its cause in reason_, and success
 * clears reason_. An empty state home leaves folder_ empty, so each claim is then unrecorded.
 */
#include "app/ToldFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "base/FileDescriptor.h"
#include "base/InstanceLock.h"
#include "base/UserFolders.h"
#include "clock/IsoTime.h"

namespace {

// A record larger than this (1,048,576 bytes) is refused instead of being read whole.
constexpr std::size_t kMaxRecordBytes = 1 << 20;

std::string Why(const std::string& path, int err) {
    return path + ": " + std::strerror(err);
}

// The minute an id names ("full-moon-20261224T0128Z"); nothing when it
// names none.
std::optional<std::int64_t> IdTime(const std::string& id) {
    // The last 14 characters must read YYYYMMDDTHHMMZ; for "full-moon-20261224T0128Z" that part is
    // "20261224T0128Z", and every position except 8 (the 'T') must be a digit.
    if (id.size() < 14 || id.back() != 'Z')
        return std::nullopt;
    const std::string s = id.substr(id.size() - 14);
    for (std::size_t i = 0; i < 13; ++i)
        if (i != 8 && (s[i] < '0' || s[i] > '9'))
            return std::nullopt;
    if (s[8] != 'T')
        return std::nullopt;
    const auto number = [&s](std::size_t at, std::size_t n) {
        return std::atoi(s.substr(at, n).c_str());
    };
    // For 20261224T0128Z: the days to 2026-12-24 times 86400, plus 1*3600 + 28*60 = 5280 seconds.
    return DaysFromCivil(number(0, 4), number(4, 2), number(6, 2)) * 86400 + number(9, 2) * 3600 +
           number(11, 2) * 60;
}

// The folder must be a folder of ours that nobody else may write, and not
// a link: the record must not be written where another user points it.
std::string NotPrivate(const std::string& folder) {
    struct stat st {};
    // lstat reports a link itself, so the link test below can see it.
    if (::lstat(folder.c_str(), &st) != 0)
        return Why(folder, errno);
    if (S_ISLNK(st.st_mode))
        return folder + " is a symbolic link";
    if (!S_ISDIR(st.st_mode))
        return folder + " is not a folder";
    if (st.st_uid != ::geteuid())
        return folder + " belongs to another user";
    // 022 holds the group and other write bits.
    if ((st.st_mode & 022) != 0)
        return folder + " may be written by other users";
    return {};
}

} // namespace

std::string StateHome() {
    const char* state = std::getenv("XDG_STATE_HOME");
    std::string home;
    // Only absolute paths are taken; a relative XDG_STATE_HOME falls back to HOME, and then to the
    // password entry.
    if (state && state[0] == '/') {
        home = state;
    } else {
        const char* h = std::getenv("HOME");
        if (h && h[0] == '/') {
            home = std::string(h) + "/.local/state";
        } else {
            const passwd* pw = ::getpwuid(::getuid());
            if (!pw || !pw->pw_dir || pw->pw_dir[0] != '/')
                return {};
            home = std::string(pw->pw_dir) + "/.local/state";
        }
    }
    while (home.size() > 1 && home.back() == '/')
        home.pop_back();
    return home;
}

ToldFile::ToldFile(const std::string& settingsPath, const std::string& stateHome) {
    if (stateHome.empty())
        return;
    folder_ = stateHome + "/qorva";
    // Named as the settings file's lock is: its base name and a hash of its
    // canonical path.
    lockPath_ = InstanceLock::LockPathFor(settingsPath, stateHome);
    // Drops the lock path's last five characters and adds ".told", so the record shares the lock
    // file's stem.
    path_ = lockPath_.substr(0, lockPath_.size() - 5) + ".told";
}

ToldRecord::Claim ToldFile::ClaimNotice(const std::string& id, std::int64_t now) {
    const auto unrecorded = [this](std::string why) {
        reason_ = "cannot keep the record of notices told: " + why;
        return Claim::Unrecorded;
    };
    if (folder_.empty())
        return unrecorded("no home folder");
    if (const Status made = MakeFolders(folder_, 0700); !made)
        return unrecorded(made.Reason());
    if (const std::string why = NotPrivate(folder_); !why.empty())
        return unrecorded(why);

    // The lock is held until this descriptor closes on return, so two claims never read and
    // replace the record at once.
    FileDescriptor lock(
        ::open(lockPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600));
    if (lock.Get() < 0)
        return unrecorded(Why(lockPath_, errno));
    int r;
    do
        r = ::flock(lock.Get(), LOCK_EX);
    while (r != 0 && errno == EINTR);
    if (r != 0)
        return unrecorded(Why(lockPath_, errno));

    std::string text;
    {
        FileDescriptor in(::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY));
        // A missing record (ENOENT) counts as an empty one.
        if (in.Get() < 0 && errno != ENOENT)
            return unrecorded(Why(path_, errno));
        if (in.Get() >= 0) {
            struct stat st {};
            if (::fstat(in.Get(), &st) != 0)
                return unrecorded(Why(path_, errno));
            if (!S_ISREG(st.st_mode) || st.st_size > off_t(kMaxRecordBytes))
                return unrecorded(path_ + " is not a record of notices");
            char buffer[65536];
            for (;;) {
                const ssize_t n = ::read(in.Get(), buffer, sizeof buffer);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0)
                    return unrecorded(Why(path_, errno));
                if (n == 0)
                    break;
                text.append(buffer, std::size_t(n));
                // Checked again while reading, since the file may grow after fstat.
                if (text.size() > kMaxRecordBytes)
                    return unrecorded(path_ + " is not a record of notices");
            }
        }
    }

    // One id a line; only whole lines count.
    std::vector<std::string> kept;
    std::size_t start = 0;
    // A final piece without a newline is ignored. Lines whose time cannot be read, or that are
    // older than kKeepSeconds (400 days, 34,560,000 seconds), are not written back.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = text.substr(start, end - start);
        if (line == id)
            return Claim::AlreadyTold;
        const std::optional<std::int64_t> t = IdTime(line);
        if (t && *t >= now - kKeepSeconds)
            kept.push_back(line);
    }
    std::string out;
    for (const std::string& line : kept)
        out += line + "\n";
    out += id + "\n";

    std::string temporary = path_ + ".XXXXXX";
    // The temporary file sits in the record's own folder, so rename replaces the record in one
    // step.
    FileDescriptor tmp(::mkostemp(temporary.data(), O_CLOEXEC));
    if (tmp.Get() < 0)
        return unrecorded(Why(temporary, errno));
    // Removes the temporary file, so a failed claim leaves no stray file behind.
    const auto fail = [&](int err) {
        ::unlink(temporary.c_str());
        return unrecorded(Why(path_, err));
    };
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::write(tmp.Get(), out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(errno);
        done += std::size_t(n);
    }
    // Synced before the rename, so the record's name never points at unwritten data.
    if (::fsync(tmp.Get()) != 0)
        return fail(errno);
    if (const int err = tmp.Close(); err != 0)
        return fail(err);
    if (::rename(temporary.c_str(), path_.c_str()) != 0)
        return fail(errno);
    reason_.clear();
    return Claim::Claimed;
}
