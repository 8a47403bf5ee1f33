/*
 * Keeps a list of UTF-16 lines with name=value lookup, and loads and saves that list as files.
 * Loading reads the whole file, decodes its bytes and splits them into lines. Saving builds UTF-16
 * bytes in memory, writes them to a temporary file beside the target, flushes that file and
 * renames it over the target. Every file failure surfaces as a FileError carrying the action, the
 * path and an errno value.
 */
#include "StringList.h"

#include "CaseCompare.h"
#include "Codepage.h"
#include "FileError.h"
#include "Text.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t maxTempBaseBytes = 200; // keeps the temporary name under NAME_MAX

// Each pair of bytes becomes one code unit; with bigEndian the first byte is the high one. So
// bytes 0x41 0x00 give u'A' when little endian and 0x4100 when big endian.
std::u16string Utf16FromBytes(std::string_view bytes, bool bigEndian) {
    std::u16string out;
    out.reserve(bytes.size() / 2);
    // An odd last byte is half a code unit and is dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const unsigned b0 = static_cast<unsigned char>(bytes[i]);
        const unsigned b1 = static_cast<unsigned char>(bytes[i + 1]);
        out.push_back(char16_t(bigEndian ? (b0 << 8) | b1 : (b1 << 8) | b0));
    }
    return out;
}

// Owns at most one descriptor, with -1 meaning none. Closing on destruction releases it on every
// early throw in the helpers below, and forbidding copies keeps it from being closed twice.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    // The held descriptor is closed first and that close's error is discarded; the new value may
    // be -1 from a failed open.
    void Reset(int fd) {
        Close();
        fd_ = fd;
    }
    // Returns 0 or an errno value.
    int Close() {
        if (fd_ < 0)
            return 0;
        const int r = ::close(fd_);
        fd_ = -1;
        return r == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

// The file system's name for fileName. A NUL would cut the name short and
// reach another file, so such a name is refused.
std::string FileSystemPath(std::u16string_view fileName, const char* action) {
    // The conversion comes first so that the error can show the name up to the NUL.
    std::string path = Utf16ToUtf8(fileName);
    if (fileName.find(u'\0') != std::u16string_view::npos)
        throw FileError(action, path.substr(0, path.find('\0')), EINVAL);
    return path;
}

std::string ReadWholeFile(const std::string& path) {
    // Non-blocking, so a FIFO of that name cannot hang the program.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.Get() < 0)
        throw FileError("Cannot open file", path, errno);
    // A directory opens read-only without error, so it is refused by its mode here.
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0)
        throw FileError("Cannot open file", path, errno);
    if (S_ISDIR(st.st_mode))
        throw FileError("Cannot open file", path, EISDIR);
    std::string bytes;
    char buf[65536];
    // Reads to end of file in 64 KiB pieces and retries reads interrupted by a signal. Any other
    // failure throws, and the bytes read so far are dropped.
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buf, sizeof buf);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw FileError("Cannot read file", path, errno);
        }
        bytes.append(buf, std::size_t(n));
    }
    return bytes;
}

// Returns 0 or an errno value.
int WriteAll(int fd, std::string_view bytes) {
    // A short write removes only what was written and loops for the rest; EINTR retries the same
    // bytes.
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

// Eight characters from a 36-character alphabet, mixed from the steady clock, a per-process
// counter, the process id and the attempt number. This makes name clashes between tries and
// between processes unlikely; O_EXCL in the caller catches any that still happen.
std::string TempSuffix(unsigned attempt) {
    static unsigned counter = 0;
    const auto ticks = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    unsigned long long v = ticks * 6364136223846793005ULL + ++counter * 1442695040888963407ULL +
                           static_cast<unsigned long long>(::getpid()) + attempt;
    static constexpr char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string s;
    // Each step takes the lowest base-36 digit, least significant first.
    for (int i = 0; i < 8; ++i, v /= 36)
        s.push_back(digits[v % 36]);
    return s;
}

// Write a temporary file beside the target, flush it to disk and rename it
// over the target: a crash leaves the old file or the new one, never half.
void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    // "notes.txt" gives dir "." and base "notes.txt", "/a" gives "/" and "a", and "d/sub/f" gives
    // "d/sub" and "f". A trailing slash leaves base empty.
    const std::size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "."
                            : slash == 0               ? "/"
                                                       : path.substr(0, slash);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    // An empty path reports ENOENT; a path ending in a slash reports EISDIR.
    if (base.empty())
        throw FileError("Cannot create file", path, path.empty() ? ENOENT : EISDIR);

    struct stat old {};
    // The mode is copied only from an existing regular file. A missing target, or one that is not
    // a regular file, leaves the new file with the mode from open.
    const bool keepMode = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);

    std::string temp;
    FileDescriptor fd;
    // Up to 100 names are tried, and only EEXIST moves on to another name. Any other open error
    // stops at once and is reported below with its errno; after 100 clashes the errno is EEXIST.
    for (unsigned attempt = 0; attempt < 100 && fd.Get() < 0; ++attempt) {
        // A dot-prefixed name in the target's own directory, so the rename stays within one file
        // system.
        temp = dir + "/." + base.substr(0, maxTempBaseBytes) + "." + TempSuffix(attempt);
        fd.Reset(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.Get() < 0 && errno != EEXIST)
            break;
    }
    if (fd.Get() < 0)
        throw FileError("Cannot create file", path, errno);

    // Each failure after the temporary file exists closes and unlinks it before throwing, which
    // leaves the target as it was.
    auto fail = [&](const char* action, int err) {
        fd.Close();
        ::unlink(temp.c_str());
        throw FileError(action, path, err);
    };
    // A new file gets 0666 less the umask from open; a replaced one keeps its
    // mode. Failing to keep it is not worth losing the save.
    if (keepMode)
        (void)::fchmod(fd.Get(), old.st_mode & 07777);
    if (const int err = WriteAll(fd.Get(), bytes))
        fail("Cannot write file", err);
    // The data is flushed before the rename, so a crash cannot leave the new name over data not
    // yet on disk.
    if (::fsync(fd.Get()) != 0)
        fail("Cannot write file", errno);
    // close can report a write error that was deferred, so its result is checked like the others.
    if (const int err = fd.Close())
        fail("Cannot write file", err);
    if (::rename(temp.c_str(), path.c_str()) != 0)
        fail("Cannot create file", errno);

    // Make the rename itself durable; the new file is in place either way.
    FileDescriptor dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Failing to open or sync the directory is ignored, since the rename has already taken effect.
    if (dirFd.Get() >= 0)
        (void)::fsync(dirFd.Get());
}

} // namespace

void StringList::Add(std::u16string_view line) {
    lines_.emplace_back(line);
}

void StringList::Put(int index, std::u16string_view line) {
    // at throws std::out_of_range for an index past the end. A negative index converts to a huge
    // size and is refused the same way.
    lines_.at(std::size_t(index)) = std::u16string(line);
}

void StringList::Clear() {
    lines_.clear();
}

// Returns the text before the first '=', so "a=b=c" gives "a"; a line without '=' gives empty.
std::u16string StringList::Name(int index) const {
    const std::u16string& line = (*this)[index];
    const std::size_t eq = line.find(u'=');
    return eq == std::u16string::npos ? std::u16string() : line.substr(0, eq);
}

// Returns everything after the first '=', so "a=b=c" gives "b=c"; a line without '=' gives empty.
std::u16string StringList::ValueFromIndex(int index) const {
    const std::u16string& line = (*this)[index];
    const std::size_t eq = line.find(u'=');
    return eq == std::u16string::npos ? std::u16string() : line.substr(eq + 1);
}

// Returns the first line whose name matches, ignoring case, or -1 when none does. A line without
// '=' never matches, not even an empty name.
int StringList::IndexOfName(std::u16string_view name) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::u16string_view line = lines_[i];
        const std::size_t eq = line.find(u'=');
        if (eq != std::u16string_view::npos && SameTextIgnoringCase(line.substr(0, eq), name))
            return int(i);
    }
    return -1;
}

void StringList::SetText(std::u16string_view text) {
    // Text from the first NUL on is ignored.
    text = text.substr(0, text.find(u'\0'));
    std::vector<std::u16string> lines;
    std::size_t i = 0;
    // Each line ends at CR, LF or CRLF, so "a\r\n\nb" gives "a", "" and "b". A final line end adds
    // no empty line, and empty text gives no lines.
    while (i < text.size()) {
        const std::size_t start = i;
        while (i < text.size() && text[i] != u'\r' && text[i] != u'\n')
            ++i;
        lines.emplace_back(text.substr(start, i - start));
        if (i < text.size() && text[i] == u'\r')
            ++i;
        if (i < text.size() && text[i] == u'\n')
            ++i;
    }
    // The lines are built aside and swapped in, so the old lines are replaced in one step.
    lines_.swap(lines);
}

// A UTF-16 little-endian, UTF-16 big-endian or UTF-8 byte order mark picks the decoding and is
// stripped. Bytes without a mark are read in the ANSI code page.
std::u16string StringList::DecodeFileBytes(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE"))
        return Utf16FromBytes(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF"))
        return Utf16FromBytes(bytes.substr(2), true);
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return Utf8ToUtf16(bytes.substr(3));
    return AnsiToUtf16(bytes);
}

// Always writes UTF-16 little endian: the byte order mark, then each code unit low byte first,
// with CRLF after every line including the last. An empty list gives just the mark.
std::string StringList::FileBytes() const {
    std::string out = "\xFF\xFE";
    auto put = [&out](char16_t u) {
        out.push_back(char(u & 0xFF));
        out.push_back(char(u >> 8));
    };
    for (const std::u16string& line : lines_) {
        for (const char16_t u : line)
            put(u);
        put(u'\r');
        put(u'\n');
    }
    return out;
}

// The name is checked before any open. If reading or decoding fails, the current lines stay as
// they were, because SetText runs only on success.
void StringList::LoadFromFile(std::u16string_view fileName) {
    SetText(DecodeFileBytes(ReadWholeFile(FileSystemPath(fileName, "Cannot open file"))));
}

// The bytes are built in full before the temporary file is created.
void StringList::SaveToFile(std::u16string_view fileName) const {
    WriteFileAtomically(FileSystemPath(fileName, "Cannot create file"), FileBytes());
}
