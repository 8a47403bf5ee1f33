#include "desktop/Autostart.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <pwd.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "base/AtomicFile.h"
#include "base/ExecutablePath.h"
#include "base/FileError.h"
#include "base/Paths.h"
#include "base/Text.h"

namespace {

constexpr const char* EntryExtension = ".desktop";

// Characters that force quoting of an Exec argument.
constexpr std::string_view ReservedInExec = " \t\n\r\"'\\><~|&;$*?#()`";

std::string StripTrailingSlashes(std::string s) {
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buf(size > 0 ? std::size_t(size) : 16384);
    passwd pw;
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return found->pw_dir;
    return {};
}

// $XDG_CONFIG_HOME, or ~/.config when it is unset, empty or relative (the
// base directory rules say a relative value is invalid).
std::string ConfigHome() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/')
        return StripTrailingSlashes(config);
    const std::string home = HomeFolder();
    if (home.empty())
        return {};
    return StripTrailingSlashes(home) + "/.config";
}

// The executable's name with its extension (from the last dot on) replaced.
std::string EntryName(const std::string& executable) {
    return BaseNameOf(executable) + EntryExtension;
}

// Tab, newline and carriage return have string escapes; other control
// characters cannot appear in a desktop entry at all.
bool Representable(const std::string& s) {
    return std::none_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\t' && c != '\n' && c != '\r') || u == 0x7F;
    });
}

// One Exec argument: quoted when it holds a reserved character, with '"',
// '`', '$' and '\' escaped inside the quotes; '%' doubled as a literal.
std::string QuoteArgument(const std::string& arg) {
    const bool quote = arg.empty() || arg.find_first_of(ReservedInExec) != std::string::npos;
    std::string out;
    if (quote)
        out += '"';
    for (char c : arg) {
        if (c == '%') {
            out += "%%";
            continue;
        }
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\'))
            out += '\\';
        out += c;
    }
    if (quote)
        out += '"';
    return out;
}

// The string escapes of a desktop entry value, applied over the quoting.
std::string EscapeValue(const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        case ' ':
            out += i == 0 ? "\\s" : " ";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string ExecLine(const std::string& executable) {
    if (executable.find('%') == std::string::npos)
        return QuoteArgument(executable);
    // A "%%" in the program's own position trips launchers that look the
    // program up before expanding it, so the program becomes an argument.
    // env would take a path holding '=' for a variable assignment.
    if (executable.find('=') == std::string::npos)
        return "/usr/bin/env " + QuoteArgument(executable);
    return "/bin/sh -c " + QuoteArgument("exec \"$0\"") + " " + QuoteArgument(executable);
}

// Why no entry can start executable; empty when one can.
std::string Unstartable(const std::string& executable) {
    if (executable[0] != '/')
        return "the path is not absolute";
    if (!Representable(executable))
        return "the path holds a control character";
    // A path that is not UTF-8 cannot be written into an entry that would
    // start it; refuse instead of writing one that points elsewhere.
    if (Utf16ToUtf8(Utf8ToUtf16(executable)) != executable)
        return "the path is not UTF-8";
    return {};
}

// The entry for an executable Unstartable accepts.
std::string EntryText(const std::string& executable) {
    // Version 1.4: the newest one every desktop-file-validate in use accepts.
    return "[Desktop Entry]\n"
           "Version=1.4\n"
           "Type=Application\n"
           "Name=Qorva\n"
           "Exec=" +
           EscapeValue(ExecLine(executable)) + "\n" + "Path=" + EscapeValue(FolderOf(executable)) +
           "\n";
}

bool IsFolder(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Creates the missing folders of path, private to the user as the base
// directory rules ask.
Status MakeFolders(const std::string& path) {
    if (IsFolder(path))
        return Status::Ok();
    const std::string parent = FolderOf(path);
    if (parent != "." && parent != "/")
        if (Status made = MakeFolders(parent); !made)
            return made;
    if (mkdir(path.c_str(), 0700) == 0)
        return Status::Ok();
    const int err = errno;
    if (err == EEXIST && IsFolder(path))
        return Status::Ok();
    return Status::Failure(FileError("Cannot create folder", path, err).what());
}

// The autostart folder as the file system spells it; empty when there is no
// home to put it in.
std::string AutostartFolder() {
    const std::string config = ConfigHome();
    return config.empty() ? std::string() : config + "/autostart";
}

// The entry's path in the autostart folder; empty when either is unknown.
std::string EntryPathOf(const std::string& executable) {
    const std::string folder = AutostartFolder();
    if (executable.empty() || folder.empty())
        return {};
    return folder + "/" + EntryName(executable);
}

// Why EntryPathOf(executable) is empty.
Status NoEntryPath(const std::string& executable) {
    if (executable.empty())
        return Status::Failure("Cannot find the path of the running program");
    return Status::Failure("Cannot find the autostart folder: there is no home folder");
}

} // namespace

Autostart::Autostart(std::string executablePath) : executablePath_(std::move(executablePath)) {}

std::string Autostart::Executable() const {
    return executablePath_.empty() ? ExecutablePath() : executablePath_;
}

std::string Autostart::EntryPath() const {
    return EntryPathOf(Executable());
}

std::string Autostart::Folder() const {
    return AutostartFolder();
}

Status Autostart::Register() {
    try {
        const std::string executable = Executable();
        const std::string entry = EntryPathOf(executable);
        if (entry.empty())
            return NoEntryPath(executable);
        if (const std::string why = Unstartable(executable); !why.empty())
            return Status::Failure("Cannot start " + executable + " at login: " + why);
        if (Status made = MakeFolders(FolderOf(entry)); !made)
            return made;
        // Replaced atomically: a crash leaves the old entry or the new one,
        // never half of one.
        WriteFileAtomically(entry, EntryText(executable), 0644);
        return Status::Ok();
    } catch (const std::exception& e) {
        // FileError's message names the entry and the system's reason.
        return Status::Failure(e.what());
    }
}

Status Autostart::Unregister() {
    const std::string executable = Executable();
    const std::string entry = EntryPathOf(executable);
    if (entry.empty())
        return NoEntryPath(executable);
    struct stat st;
    if (lstat(entry.c_str(), &st) != 0 || std::remove(entry.c_str()) != 0)
        return Status::Failure(FileError("Cannot delete file", entry, errno).what());
    return Status::Ok();
}

bool Autostart::IsRegistered() const {
    const std::string entry = EntryPath();
    struct stat st;
    return !entry.empty() && lstat(entry.c_str(), &st) == 0;
}
