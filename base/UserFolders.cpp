/*
 * Derives the XDG folders from the environment, falling back to a home from $HOME or the password
 * database, and creates folders. A value from a variable counts only when absolute; otherwise it
 * is treated as unset. Trailing slashes are stripped so joined paths and the comparison in
 * LockBases see one spelling.
 */
#include "base/UserFolders.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "base/FileError.h"
#include "base/Paths.h"

namespace {

std::string StripTrailingSlashes(std::string s) {
    // size > 1 keeps the root: "///" gives "/".
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

std::string PasswdHome(uid_t uid) {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it knows no limit; 16384 bytes is used then. Any lookup failure,
    // missing entry or relative home gives an empty string.
    std::vector<char> buf(size > 0 ? std::size_t(size) : 16384);
    passwd pw;
    passwd* found = nullptr;
    if (getpwuid_r(uid, &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return found->pw_dir;
    return {};
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    // $HOME wins over the database here; the database is asked for the real user, not the
    // effective one.
    if (home && home[0] == '/')
        return home;
    return PasswdHome(getuid());
}

bool IsFolder(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

std::string ConfigHome() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/')
        return StripTrailingSlashes(config);
    const std::string home = HomeFolder();
    if (home.empty())
        return {};
    return StripTrailingSlashes(home) + "/.config";
}

std::vector<std::string> ConfigDirs() {
    std::vector<std::string> dirs;
    const char* value = std::getenv("XDG_CONFIG_DIRS");
    const std::string list = value ? value : "";
    std::size_t start = 0;
    // <= lets the part after the last ':' be read. "/a:rel::/b/" gives "/a" and "/b"; empty and
    // relative entries are skipped.
    while (start <= list.size()) {
        std::size_t end = list.find(':', start);
        if (end == std::string::npos)
            end = list.size();
        const std::string dir = list.substr(start, end - start);
        if (!dir.empty() && dir[0] == '/')
            dirs.push_back(StripTrailingSlashes(dir));
        start = end + 1;
    }
    // Also taken when every entry was relative.
    if (dirs.empty())
        dirs.push_back("/etc/xdg");
    return dirs;
}

std::vector<LockBase> LockBases() {
    std::vector<LockBase> bases;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/')
        bases.push_back({StripTrailingSlashes(runtime), true});
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    if (state && state[0] == '/')
        bases.push_back({StripTrailingSlashes(state), false});
    else if (home && home[0] == '/')
        bases.push_back({JoinPath(StripTrailingSlashes(home), ".local/state"), false});
    // The database entry of the effective user, whatever $HOME says.
    const std::string own = PasswdHome(::geteuid());
    if (!own.empty()) {
        const std::string ownState = JoinPath(StripTrailingSlashes(own), ".local/state");
        // Only the last entry is compared: with XDG_STATE_HOME unset and $HOME equal to the user's
        // own home, "/home/a/.local/state" appears once.
        if (bases.empty() || bases.back().path != ownState)
            bases.push_back({ownState, false});
    }
    return bases;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

Status MakeFolders(const std::string& path, unsigned mode) {
    // stat follows links, so a link to a folder also counts, and an existing folder's mode is left
    // alone.
    if (IsFolder(path))
        return Status::Ok();
    const std::string parent = FolderOf(path);
    // Recursion stops at "." and "/", which are taken to exist.
    if (parent != "." && parent != "/")
        if (Status made = MakeFolders(parent, mode); !made)
            return made;
    if (mkdir(path.c_str(), mode_t(mode)) == 0)
        return Status::Ok();
    const int err = errno;
    // Another process may have made it in between; EEXIST on a file is still a failure.
    if (err == EEXIST && IsFolder(path))
        return Status::Ok();
    return Status::Failure(FileError("Cannot create folder", path, err).what());
}
