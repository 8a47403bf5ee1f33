#include "base/StringList.h"

#include "base/AtomicFile.h"
#include "base/CaseCompare.h"
#include "base/Codepage.h"
#include "base/FileDescriptor.h"
#include "base/FileError.h"
#include "base/Text.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

// A NUL would cut the name short and reach another file, so such a name is
// refused.
const std::string& CheckedPath(const std::string& path, const char* action) {
    if (path.find('\0') != std::string::npos)
        throw FileError(action, path.substr(0, path.find('\0')), EINVAL);
    return path;
}

// No file the program writes comes near this; a larger one is not ours.
constexpr std::size_t kMaxFileBytes = std::size_t(1) << 20;

// Only a regular file is read: a device could never end, a FIFO never come.
// Links to regular files are followed as usual. Nothing for a file that is not
// there when missingIsNothing: a first start has no settings yet, and that is
// no error worth unwinding for.
std::optional<std::string> ReadWholeFile(const std::string& path, bool missingIsNothing) {
    // Non-blocking, so a FIFO of that name cannot hang the program.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.Get() < 0) {
        if (missingIsNothing && (errno == ENOENT || errno == ENOTDIR))
            return std::nullopt;
        throw FileError("Cannot open file", path, errno);
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0)
        throw FileError("Cannot open file", path, errno);
    if (S_ISDIR(st.st_mode))
        throw FileRefused("Cannot open file", path, EISDIR);
    if (!S_ISREG(st.st_mode))
        throw FileRefused("Cannot open file", path, EINVAL, "not a regular file");
    const std::string tooLarge = "larger than 1 MiB";
    if (std::size_t(st.st_size) > kMaxFileBytes)
        throw FileRefused("Cannot open file", path, EFBIG, tooLarge);
    std::string bytes;
    char buf[65536];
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
        // The file may grow while it is read, or not report its size (/proc).
        if (bytes.size() > kMaxFileBytes)
            throw FileRefused("Cannot read file", path, EFBIG, tooLarge);
    }
    return bytes;
}

} // namespace

void StringList::Add(std::u16string_view line) {
    lines_.emplace_back(line);
}

void StringList::Put(int index, std::u16string_view line) {
    lines_.at(std::size_t(index)) = std::u16string(line);
}

void StringList::Clear() {
    lines_.clear();
}

std::u16string StringList::Name(int index) const {
    const std::u16string& line = (*this)[index];
    const std::size_t eq = line.find(u'=');
    return eq == std::u16string::npos ? std::u16string() : line.substr(0, eq);
}

std::u16string StringList::ValueFromIndex(int index) const {
    const std::u16string& line = (*this)[index];
    const std::size_t eq = line.find(u'=');
    return eq == std::u16string::npos ? std::u16string() : line.substr(eq + 1);
}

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
    text = text.substr(0, text.find(u'\0'));
    std::vector<std::u16string> lines;
    std::size_t i = 0;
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
    lines_.swap(lines);
}

std::u16string StringList::DecodeFileBytes(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE"))
        return Utf16FromBytes(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF"))
        return Utf16FromBytes(bytes.substr(2), true);
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return Utf8ToUtf16(bytes.substr(3));
    return AnsiToUtf16(bytes);
}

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

void StringList::LoadFromFile(const std::string& path) {
    SetText(DecodeFileBytes(*ReadWholeFile(CheckedPath(path, "Cannot open file"), false)));
}

bool StringList::LoadFromFileIfPresent(const std::string& path) {
    const std::optional<std::string> bytes =
        ReadWholeFile(CheckedPath(path, "Cannot open file"), true);
    if (!bytes)
        return false;
    SetText(DecodeFileBytes(*bytes));
    return true;
}

void StringList::LoadFromFile(std::u16string_view fileName) {
    LoadFromFile(Utf16ToUtf8(fileName));
}

void StringList::SaveToFile(const std::string& path) const {
    WriteFileAtomically(CheckedPath(path, "Cannot create file"), FileBytes());
}

void StringList::SaveToFile(std::u16string_view fileName) const {
    SaveToFile(Utf16ToUtf8(fileName));
}
