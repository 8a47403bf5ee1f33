#include "desktop/Autostart.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "base/AtomicFile.h"
#include "base/ExecutablePath.h"
#include "base/FileDescriptor.h"
#include "base/FileError.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "base/UserFolders.h"

namespace {

constexpr const char* EntryExtension = ".desktop";

// Characters that force quoting of an Exec argument.
constexpr std::string_view ReservedInExec = " \t\n\r\"'\\><~|&;$*?#()`";

std::string PathHash(const std::string& executable) {
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (const char c : executable)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", unsigned(hash));
    return hex;
}

// The longest file name (NAME_MAX on Linux file systems), and the part of
// it kept for a longer executable name: room for two hashes and the
// extension, not cutting a UTF-8 character in two.
constexpr std::size_t kMaxFileName = 255;
constexpr std::size_t kKeptName = kMaxFileName - 2 * 9 - 8;

// The entry's name: the executable's name with its extension (from the last
// dot on) replaced, and the instance after a hyphen when it has a name. A
// name too long for a file keeps its start and takes the path's hash.
std::string EntryName(const std::string& executable, const std::string& instance) {
    std::string base =
        instance.empty() ? BaseNameOf(executable) : BaseNameOf(executable) + "-" + instance;
    if (base.size() > kKeptName + 9) {
        std::size_t end = kKeptName;
        while (end > 0 && (static_cast<unsigned char>(base[end]) & 0xC0) == 0x80)
            --end;
        base = base.substr(0, end) + "-" + PathHash(executable);
    }
    return base + EntryExtension;
}

// The name taken when another program holds EntryName: the same with a short
// hash of the executable's path, so each copy has a name of its own.
std::string SecondEntryName(const std::string& executable, const std::string& instance) {
    const std::string name = EntryName(executable, instance);
    return name.substr(0, name.size() - std::strlen(EntryExtension)) + "-" + PathHash(executable) +
           EntryExtension;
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

constexpr std::string_view kInstanceOption = "--instance";
constexpr std::string_view kShellExec = "exec \"$0\"";
constexpr std::string_view kShellExecWithArguments = "exec \"$0\" \"$@\"";

// The arguments that start the instance: none for the default one.
std::vector<std::string> InstanceArguments(const std::string& instance) {
    if (instance.empty())
        return {};
    return {std::string(kInstanceOption), instance};
}

std::string ExecLine(const std::string& executable, const std::string& instance) {
    std::string arguments;
    for (const std::string& a : InstanceArguments(instance))
        arguments += " " + QuoteArgument(a);
    if (executable.find('%') == std::string::npos)
        return QuoteArgument(executable) + arguments;
    // A "%%" in the program's own position trips launchers that look the
    // program up before expanding it, so the program becomes an argument.
    // env would take a path holding '=' for a variable assignment.
    if (executable.find('=') == std::string::npos)
        return "/usr/bin/env " + QuoteArgument(executable) + arguments;
    const std::string_view script = arguments.empty() ? kShellExec : kShellExecWithArguments;
    return "/bin/sh -c " + QuoteArgument(std::string(script)) + " " + QuoteArgument(executable) +
           arguments;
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
std::string EntryText(const std::string& executable, const std::string& instance) {
    // Version 1.4: the newest one every desktop-file-validate in use accepts.
    return "[Desktop Entry]\n"
           "Version=1.4\n"
           "Type=Application\n"
           "Name=Qorva\n"
           "Exec=" +
           EscapeValue(ExecLine(executable, instance)) + "\n" +
           "Path=" + EscapeValue(FolderOf(executable)) + "\n";
}

// The autostart folder as the file system spells it; empty when there is no
// home to put it in.
std::string AutostartFolder() {
    const std::string config = ConfigHome();
    return config.empty() ? std::string() : config + "/autostart";
}

// Why there is no entry path for executable.
Status NoEntryPath(const std::string& executable) {
    if (executable.empty())
        return Status::Failure("Cannot find the path of the running program");
    return Status::Failure("Cannot find the autostart folder: there is no home folder");
}

// Undoes the string escapes of a desktop entry value; nullopt for an unknown
// escape.
std::optional<std::string> Unescape(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            out += value[i];
            continue;
        }
        if (++i == value.size())
            return std::nullopt;
        switch (value[i]) {
        case 's':
            out += ' ';
            break;
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

// The arguments of an unescaped Exec value: double quotes group, and inside
// them a backslash takes the next character literally; "%%" is a '%'.
// nullopt for an unclosed quote.
std::optional<std::vector<std::string>> SplitExec(std::string_view exec) {
    std::vector<std::string> args;
    std::size_t i = 0;
    while (i < exec.size()) {
        if (exec[i] == ' ') {
            ++i;
            continue;
        }
        std::string arg;
        while (i < exec.size() && exec[i] != ' ') {
            if (exec[i] == '"') {
                for (++i; i < exec.size() && exec[i] != '"'; ++i) {
                    if (exec[i] == '\\' && i + 1 < exec.size())
                        ++i;
                    arg += exec[i];
                }
                if (i == exec.size())
                    return std::nullopt;
                ++i;
            } else {
                arg += exec[i++];
            }
        }
        // Field codes are expanded after the quoting is undone.
        std::string expanded;
        for (std::size_t k = 0; k < arg.size(); ++k) {
            expanded += arg[k];
            if (arg[k] == '%' && k + 1 < arg.size() && arg[k + 1] == '%')
                ++k;
        }
        args.push_back(std::move(expanded));
    }
    return args;
}

// The program an Exec value starts and the instance it names (empty for the
// default one), seen through the two wrappers ExecLine writes; an empty
// program when it cannot be told.
struct StartedCommand {
    std::string program;
    std::string instance;
};
StartedCommand StartedProgram(std::string_view execValue) {
    const auto exec = Unescape(execValue);
    if (!exec)
        return {};
    const auto args = SplitExec(*exec);
    if (!args || args->empty())
        return {};
    const std::vector<std::string>& a = *args;
    std::size_t program = 0;
    if (a.size() >= 2 && a[0] == "/usr/bin/env")
        program = 1;
    else if (a.size() == 4 && a[0] == "/bin/sh" && a[1] == "-c" && a[2] == kShellExec)
        program = 3;
    else if (a.size() >= 4 && a[0] == "/bin/sh" && a[1] == "-c" && a[2] == kShellExecWithArguments)
        program = 3;
    StartedCommand started{a[program], {}};
    for (std::size_t i = program + 1; i + 1 < a.size(); ++i)
        if (a[i] == kInstanceOption)
            started.instance = a[i + 1];
    for (std::size_t i = program + 1; i < a.size(); ++i)
        if (a[i].starts_with(std::string(kInstanceOption) + "="))
            started.instance = a[i].substr(kInstanceOption.size() + 1);
    return started;
}

// The Exec value of the [Desktop Entry] group of a regular file of at most
// 64 KiB; nullopt when there is none or the file cannot be read.
std::optional<std::string> ReadExec(const std::string& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat st;
    if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > 65536)
        return std::nullopt;
    std::string text(std::size_t(st.st_size), '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd.Get(), text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += std::size_t(n);
    }
    text.resize(got);
    bool inGroup = false;
    std::optional<std::string> exec;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;
        if (line.starts_with('['))
            inGroup = line == "[Desktop Entry]";
        else if (inGroup && !exec && line.starts_with("Exec")) {
            std::string_view rest = line.substr(4);
            while (rest.starts_with(' '))
                rest.remove_prefix(1);
            if (!rest.starts_with('='))
                continue;
            rest.remove_prefix(1);
            while (rest.starts_with(' '))
                rest.remove_prefix(1);
            exec = std::string(rest);
        }
    }
    return exec;
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

enum class EntryState {
    Absent,
    Ours,     // its Exec starts this executable
    Foreign,  // a regular file that starts something else: never touched
    NotAFile, // a folder, a device, a link to nothing: the writer says why
};

EntryState StateOf(const std::string& entry, const std::string& executable,
                   const std::string& instance) {
    struct stat st;
    if (::lstat(entry.c_str(), &st) != 0)
        return EntryState::Absent;
    if (::stat(entry.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return EntryState::NotAFile;
    const auto exec = ReadExec(entry);
    if (!exec)
        return EntryState::Foreign;
    const StartedCommand started = StartedProgram(*exec);
    const std::string& program = started.program;
    if (!program.empty() && started.instance == instance &&
        (program == executable || SameFile(program, executable)))
        return EntryState::Ours;
    return EntryState::Foreign;
}

// Whether executable is the program thisProgram names (the running one for
// /proc/self/exe); empty when it is.
std::string NotThisProgram(const std::string& executable, const std::string& thisProgram) {
    struct stat exe, self;
    if (::stat(executable.c_str(), &exe) != 0)
        return std::string("the file is not there (") + std::strerror(errno) +
               "); the program was moved or deleted while it ran";
    if (::stat(thisProgram.c_str(), &self) != 0)
        return "the running program cannot be found: " + thisProgram + ": " + std::strerror(errno);
    if (exe.st_dev != self.st_dev || exe.st_ino != self.st_ino)
        return "the file there is no longer this program (it was replaced while running)";
    return {};
}

} // namespace

Autostart::Autostart(std::string executablePath, std::string thisProgram, std::string instance)
    : executablePath_(std::move(executablePath)), thisProgram_(std::move(thisProgram)),
      instance_(std::move(instance)) {
    if (executablePath_.empty() && thisProgram_.empty())
        thisProgram_ = "/proc/self/exe";
}

std::string Autostart::Executable() const {
    return executablePath_.empty() ? ExecutablePath() : executablePath_;
}

std::string Autostart::Folder() const {
    return AutostartFolder();
}

std::vector<std::string> Autostart::Candidates(const std::string& executable) const {
    const std::string folder = AutostartFolder();
    if (executable.empty() || folder.empty())
        return {};
    return {folder + "/" + EntryName(executable, instance_),
            folder + "/" + SecondEntryName(executable, instance_)};
}

std::string Autostart::EntryPath() const {
    const std::string executable = Executable();
    const std::vector<std::string> names = Candidates(executable);
    if (names.empty())
        return {};
    EntryState states[2];
    for (int i = 0; i < 2; ++i)
        states[i] = StateOf(names[i], executable, instance_);
    for (int i = 0; i < 2; ++i)
        if (states[i] == EntryState::Ours)
            return names[i];
    for (int i = 0; i < 2; ++i)
        if (states[i] != EntryState::Foreign)
            return names[i];
    return {};
}

Status Autostart::Register() {
    try {
        const std::string executable = Executable();
        const std::vector<std::string> names = Candidates(executable);
        if (names.empty())
            return NoEntryPath(executable);
        if (const std::string why = Unstartable(executable); !why.empty())
            return Status::Failure("Cannot start " + executable + " at login: " + why);
        if (!thisProgram_.empty())
            if (const std::string why = NotThisProgram(executable, thisProgram_); !why.empty())
                return Status::Failure("Cannot start " + executable + " at login: " + why);
        const std::string entry = EntryPath();
        if (entry.empty())
            return Status::Failure("Cannot register " + executable + ": " + names[0] + " and " +
                                   names[1] + " start other programs");
        if (Status made = MakeFolders(FolderOf(entry)); !made)
            return made;
        // Replaced atomically: a crash leaves the old entry or the new one,
        // never half of one.
        WriteFileAtomically(entry, EntryText(executable, instance_), 0644);
        return Status::Ok();
    } catch (const std::exception& e) {
        // FileError's message names the entry and the system's reason.
        return Status::Failure(e.what());
    }
}

Status Autostart::Unregister() {
    const std::string executable = Executable();
    const std::vector<std::string> names = Candidates(executable);
    if (names.empty())
        return NoEntryPath(executable);
    bool found = false;
    for (const std::string& entry : names) {
        if (StateOf(entry, executable, instance_) != EntryState::Ours)
            continue;
        found = true;
        if (std::remove(entry.c_str()) != 0)
            return Status::Failure(FileError("Cannot delete file", entry, errno).what());
    }
    if (found)
        return Status::Ok();
    struct stat st;
    if (::lstat(names[0].c_str(), &st) != 0)
        return Status::Failure(FileError("Cannot delete file", names[0], errno).what());
    return Status::Failure(
        FileError("Cannot delete file", names[0], EPERM, "it does not start this program").what());
}

bool Autostart::IsRegistered() const {
    const std::string executable = Executable();
    for (const std::string& entry : Candidates(executable))
        if (StateOf(entry, executable, instance_) == EntryState::Ours)
            return true;
    return false;
}
