#include "desktop/Autostart.h"

#include "base/AtomicFile.h"
#include "base/FileError.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "base/ExecutablePath.h"
#include "base/Text.h"

namespace {

// Window classes of the maker's desktop gadgets, this program's own included.
constexpr std::array<std::u16string_view, 8> SiblingClasses = {
    u"TFDorix",  u"TFPalvet", u"TFQorva", u"TFBrel",
    u"TFFenlow", u"TFZib",    u"TFMurel", u"TFTovarind",
};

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

std::string FileName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The folder part of a path; the root keeps its slash.
std::string Folder(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file name with its extension (from the last dot on) replaced.
std::string EntryName(const std::string& executable) {
    std::string name = FileName(executable);
    const auto dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name + EntryExtension;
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

std::optional<std::string> EntryText(const std::string& executable) {
    if (executable.empty() || executable[0] != '/' || !Representable(executable))
        return std::nullopt;
    // Version 1.4: the newest one every desktop-file-validate in use accepts.
    return "[Desktop Entry]\n"
           "Version=1.4\n"
           "Type=Application\n"
           "Name=Qorva\n"
           "Exec=" +
           EscapeValue(ExecLine(executable)) + "\n" + "Path=" + EscapeValue(Folder(executable)) +
           "\n";
}

bool IsFolder(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Creates the missing folders of path, private to the user as the base
// directory rules ask.
bool MakeFolders(const std::string& path) {
    if (IsFolder(path))
        return true;
    const auto slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0 && !MakeFolders(path.substr(0, slash)))
        return false;
    return mkdir(path.c_str(), 0700) == 0 || (errno == EEXIST && IsFolder(path));
}

// The entry is replaced atomically: a crash leaves the old entry or the new
// one, never half of one.
bool WriteAtomically(const std::string& path, const std::string& text) {
    try {
        WriteFileAtomically(path, text, 0644);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

bool Exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// The autostart folder as the file system spells it; empty when there is no
// home to put it in.
std::string AutostartFolder() {
    const std::string config = ConfigHome();
    return config.empty() ? std::string() : config + "/autostart";
}

std::string Executable(const std::string& chosen) {
    return chosen.empty() ? ExecutablePath() : chosen;
}

// The entry's path in the autostart folder; empty when either is unknown.
std::string EntryPath(const std::string& executable) {
    const std::string folder = AutostartFolder();
    if (executable.empty() || folder.empty())
        return {};
    return folder + "/" + EntryName(executable);
}

// 1 when the entry starting executable was written at path, else 0.
int WriteEntry(const std::string& executable, const std::string& path) {
    try {
        const auto text = EntryText(executable);
        if (path.empty() || !text || !MakeFolders(Folder(path)))
            return 0;
        return WriteAtomically(path, *text) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

} // namespace

DesktopHelper::DesktopHelper(WindowSystem* windows, std::string executablePath)
    : windows_(windows), executablePath_(std::move(executablePath)) {}

std::u16string DesktopHelper::GetSpecialFolder(int folder) {
    return folder == StartupFolder ? Utf8ToUtf16(AutostartFolder()) : std::u16string();
}

int DesktopHelper::CreateShortcut(const std::u16string& target, const std::u16string& link) {
    return WriteEntry(Utf16ToUtf8(target), Utf16ToUtf8(link));
}

int DesktopHelper::RegisterStartup() {
    const std::string executable = Executable(executablePath_);
    // A path that is not UTF-8 cannot be written into an entry that would
    // start it; refuse instead of writing one that points elsewhere.
    if (Utf16ToUtf8(Utf8ToUtf16(executable)) != executable)
        return 0;
    return WriteEntry(executable, EntryPath(executable));
}

int DesktopHelper::UnregisterStartup() {
    const std::string entry = EntryPath(Executable(executablePath_));
    if (entry.empty() || !Exists(entry))
        return 0;
    return std::remove(entry.c_str()) == 0 ? 1 : 0;
}

int DesktopHelper::IsStartupRegistered() {
    const std::string entry = EntryPath(Executable(executablePath_));
    return !entry.empty() && Exists(entry) ? 1 : 0;
}

int DesktopHelper::DockToSibling(WindowId window) {
    if (!windows_)
        return 0;
    WindowRect own;
    if (!windows_->GetWindowRect(window, own))
        return 0;
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;

    // The pixel diagonally above and left of the corner; only the row is kept
    // on screen, so a window at the left edge finds nothing.
    const int probeX = own.left - 1;
    const int probeY = std::max(own.top - 1, 0);
    const WindowId hit = windows_->WindowFromPoint(probeX, probeY, SiblingClasses);
    if (!hit)
        return 0;

    // One step up only: a control directly on a sibling counts, one inside a
    // further container does not.
    const WindowId parent = windows_->GetParent(hit);
    const WindowId candidate = parent ? parent : hit;
    const std::u16string name = windows_->GetClassName(candidate);
    if (std::find(SiblingClasses.begin(), SiblingClasses.end(), name) == SiblingClasses.end())
        return 0;

    WindowRect sibling;
    if (!windows_->GetWindowRect(candidate, sibling))
        return 0;
    const int middle = sibling.top + (sibling.bottom - sibling.top) / 2;
    if (middle >= own.top)
        windows_->MoveWindow(window, sibling.right, sibling.top, width, height);
    else
        windows_->MoveWindow(window, sibling.left, sibling.bottom, width, height);
    return 1;
}
