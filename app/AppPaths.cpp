#include "app/AppPaths.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/FileError.h"
#include "base/Ownership.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "base/UserFolders.h"

namespace {

constexpr char kHelpFileName[] = "qorva.html";
constexpr char kUserFolderName[] = "qorva";

bool Present(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// As the atomic writer decides: root may write anything, yet a file without
// any write bit was made read-only on purpose, and nothing is written into a
// folder or through a link that another user controls. A link to nothing is
// not avoided here; the save reports it.
bool Writable(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT;
    const int access = S_ISDIR(st.st_mode) ? W_OK | X_OK : W_OK;
    if (::faccessat(AT_FDCWD, path.c_str(), access, AT_EACCESS) != 0)
        return false;
    const std::string checked = S_ISDIR(st.st_mode) ? path + "/." : path;
    if (!OwnershipRefusal(checked).empty())
        return false;
    return ::geteuid() != 0 || S_ISDIR(st.st_mode) || (st.st_mode & 0222) != 0;
}

} // namespace

AppPaths AppPaths::ForExecutable(const std::string& executablePath, const std::string& instance) {
    AppPaths p;
    p.executable = executablePath;
    p.folder = FolderOf(executablePath);
    p.fileName = FileNameOf(executablePath);
    p.baseName = BaseNameOf(executablePath);
    p.instance = instance.empty() ? p.baseName : instance;
    // The root keeps its separator, so joined paths may hold two in a row,
    // which the file system accepts.
    p.settingsFile = p.folder + "/" + p.instance + ".ini";
    p.helpFile = p.folder + "/" + kHelpFileName;
    // <prefix>/lib/qorva/qorva -> <prefix>/share/qorva
    const std::string prefix = FolderOf(FolderOf(p.folder));
    p.dataFolder = (prefix == "/" ? "" : prefix) + "/share/qorva";
    return p;
}

std::vector<std::string> AppPaths::DataFolders() const {
    return {folder, dataFolder};
}

SettingsPlaces ChooseSettingsPlaces(const AppPaths& paths, Layout layout,
                                    const std::string& configHome,
                                    const std::vector<std::string>& configDirs,
                                    const PlaceChecks& checks) {
    SettingsPlaces p;
    const std::string& beside = paths.settingsFile;
    const bool besideReplaceable =
        checks.writable(paths.folder) && (!checks.present(beside) || checks.writable(beside));
    if (layout == Layout::Portable && (besideReplaceable || configHome.empty())) {
        p.write = beside;
    } else {
        if (layout == Layout::Portable)
            p.defaults.push_back(beside);
        if (!configHome.empty()) {
            p.folderToCreate = configHome + "/" + kUserFolderName;
            p.write = p.folderToCreate + "/" + paths.instance + ".ini";
        }
    }
    for (const std::string& dir : configDirs)
        p.defaults.push_back(dir + "/" + kUserFolderName + "/" + paths.baseName + ".ini");
    p.read = p.write;
    if (p.write.empty() || !checks.present(p.write))
        for (const std::string& d : p.defaults)
            if (checks.present(d)) {
                p.read = d;
                break;
            }
    return p;
}

SettingsPlaces ChooseSettingsPlaces(const AppPaths& paths, Layout layout) {
    return ChooseSettingsPlaces(paths, layout, ConfigHome(), ConfigDirs(), {&Present, &Writable});
}

LoadResult LoadSettingsFromPlaces(const SettingsPlaces& places, GadgetSettings& settings,
                                  const std::function<void(const std::string&)>& skipped) {
    if (!places.ReadsDefaults()) {
        if (places.read.empty())
            return LoadResult::Loaded;
        // A file that another user controls is not read as ours either.
        if (Present(places.read))
            if (const std::string why = OwnershipRefusal(places.read); !why.empty())
                throw FileRefused("Cannot open file", places.read, EPERM, why);
        return LoadSettings(places.read, settings);
    }
    bool reached = false;
    for (const std::string& file : places.defaults) {
        // Those before read were not there when the places were chosen.
        reached = reached || file == places.read;
        if (!reached || !Present(file))
            continue;
        try {
            GadgetSettings loaded = settings;
            if (LoadSettings(file, loaded) == LoadResult::Foreign) {
                skipped(file + ": not a Qorva settings file (no Qorva= line)");
                continue;
            }
            settings = loaded;
            return LoadResult::Loaded;
        } catch (const FileError& e) {
            skipped(e.what());
        }
    }
    return LoadResult::Loaded;
}

LoadResult ReadSettingsAsAtStart(const SettingsPlaces& places, GadgetSettings& settings) {
    // An administrator's file that cannot serve never stops the user.
    return LoadSettingsFromPlaces(places, settings, [](const std::string& why) {
        std::fprintf(stderr, "qorva: administrator's defaults skipped: %s\n",
                     EscapeControls(why).c_str());
    });
}

Status SaveSettingsTo(const SettingsPlaces& places, const GadgetSettings& settings) {
    if (places.write.empty())
        return Status::Failure(
            "Cannot save the settings: there is no home folder to keep them in (set HOME or "
            "XDG_CONFIG_HOME)");
    if (!places.folderToCreate.empty())
        if (Status made = MakeFolders(places.folderToCreate, 0700); !made)
            return made;
    try {
        SaveSettings(places.write, settings);
    } catch (const std::exception& e) {
        // FileError names the file and the reason; running out of memory
        // while composing the file must not end a close either.
        return Status::Failure(e.what());
    }
    return Status::Ok();
}
