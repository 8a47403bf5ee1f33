#include "app/AppPaths.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Paths.h"
#include "base/UserFolders.h"

namespace {

constexpr char kHelpFileName[] = "qorva.html";
constexpr char kUserFolderName[] = "qorva";

bool Present(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// As the atomic writer decides: root may write anything, yet a file without
// any write bit was made read-only on purpose. A link to nothing is not
// avoided here; the save reports it.
bool Writable(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT;
    const int access = S_ISDIR(st.st_mode) ? W_OK | X_OK : W_OK;
    if (::faccessat(AT_FDCWD, path.c_str(), access, AT_EACCESS) != 0)
        return false;
    return ::geteuid() != 0 || S_ISDIR(st.st_mode) || (st.st_mode & 0222) != 0;
}

} // namespace

AppPaths AppPaths::ForExecutable(const std::string& executablePath) {
    AppPaths p;
    p.executable = executablePath;
    p.folder = FolderOf(executablePath);
    p.fileName = FileNameOf(executablePath);
    p.baseName = BaseNameOf(executablePath);
    // The root keeps its separator, so joined paths may hold two in a row,
    // which the file system accepts.
    p.settingsFile = p.folder + "/" + p.baseName + ".ini";
    p.helpFile = p.folder + "/" + kHelpFileName;
    // <prefix>/lib/qorva/qorva -> <prefix>/share/qorva
    const std::string prefix = FolderOf(FolderOf(p.folder));
    p.dataFolder = (prefix == "/" ? "" : prefix) + "/share/qorva";
    return p;
}

std::vector<std::string> AppPaths::DataFolders() const {
    return {folder, dataFolder};
}

SettingsPlaces ChooseSettingsPlaces(const AppPaths& paths, const std::string& configHome,
                                    const PlaceChecks& checks) {
    const std::string& beside = paths.settingsFile;
    const bool besideReplaceable =
        checks.writable(paths.folder) && (!checks.present(beside) || checks.writable(beside));
    if (besideReplaceable || configHome.empty())
        return {beside, beside, {}};
    SettingsPlaces p;
    p.folderToCreate = configHome + "/" + kUserFolderName;
    p.write = p.folderToCreate + "/" + paths.baseName + ".ini";
    p.read = !checks.present(p.write) && checks.present(beside) ? beside : p.write;
    return p;
}

SettingsPlaces ChooseSettingsPlaces(const AppPaths& paths) {
    return ChooseSettingsPlaces(paths, ConfigHome(), {&Present, &Writable});
}

void SaveSettingsTo(const SettingsPlaces& places, const GadgetSettings& settings) {
    if (!places.folderToCreate.empty())
        if (const Status made = MakeFolders(places.folderToCreate, 0700); !made)
            throw std::runtime_error(made.Reason());
    SaveSettings(places.write, settings);
}
