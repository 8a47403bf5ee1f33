#pragma once
// Where the program's files are, derived from the running executable's path
// and the instance: the settings file is named after the instance (the
// executable's base name unless --instance names another) and sits beside a
// portable copy or in the user's folder; the help page keeps its own name.
// Paths are the file system's bytes, never recoded.

#include <functional>
#include <string>
#include <vector>

#include "base/Status.h"
#include "settings/GadgetSettings.h"

// A copy run from a folder of its own, or the program as an installation put
// it (make install, the package), which never writes into its folder.
enum class Layout { Portable, Installed };

struct AppPaths {
    std::string executable;
    std::string folder;       // "." when the path has no folder; the root keeps its "/"
    std::string fileName;     // the executable's name
    std::string baseName;     // the name without its last extension
    std::string instance;     // the settings file's name without ".ini"
    std::string settingsFile; // beside the executable
    std::string helpFile;
    // Where an installation keeps the help pages (and any translation file
    // that replaces a built-in one): share/qorva under its prefix, found from
    // the executable's place in lib/qorva.
    std::string dataFolder;

    // An empty instance is the default one, named after the executable.
    static AppPaths ForExecutable(const std::string& executablePath,
                                  const std::string& instance = {});
    // Beside the executable first (a portable copy), then the data folder.
    std::vector<std::string> DataFolders() const;
};

// Where the settings are read from and saved to.
struct SettingsPlaces {
    // The file read at start: the user's own file (write) when it is there,
    // else the first administrator's file that is there, else write.
    std::string read;
    // Empty when there is nowhere to save (an installed program without a
    // home folder).
    std::string write;
    // Created (0700, with missing parents) before a save; empty when the file
    // stays beside the executable.
    std::string folderToCreate;
    // The administrators' defaults, most important first, read while the user
    // has no file of their own and never written.
    std::vector<std::string> defaults;

    bool ReadsDefaults() const { return read != write; }
};

// What the choice asks of the file system.
struct PlaceChecks {
    // Anything is at the path, even a link to nothing.
    std::function<bool(const std::string&)> present;
    // We may create files in this folder, or replace this file.
    std::function<bool(const std::string&)> writable;
};

// Portable: the file beside the executable when it can be replaced there (its
// folder is writable and ours, and the file, if present, too); else, and
// always when installed, <configHome>/qorva/<instance>.ini. The defaults are
// the file beside a portable copy (when it is not the one written) and
// <dir>/qorva/<base name>.ini for each of configDirs. An empty configHome
// keeps a portable copy's file beside it and leaves an installed one nowhere
// to save.
SettingsPlaces ChooseSettingsPlaces(const AppPaths& paths, Layout layout,
                                    const std::string& configHome,
                                    const std::vector<std::string>& configDirs,
                                    const PlaceChecks& checks);
// The same on the real file system, with ConfigHome() and ConfigDirs().
SettingsPlaces ChooseSettingsPlaces(const AppPaths& paths, Layout layout = Layout::Portable);

// Reads the settings as places says. The user's own file keeps its rules:
// LoadSettings' errors and its Foreign answer go to the caller, and so does a
// file another user controls (FileRefused, see OwnershipRefusal). An
// administrator's file that cannot be read, is not a regular file or is not
// ours is skipped with one line for skipped (the file and the reason) and the
// next one tried; the built-in defaults stay when none serves.
LoadResult LoadSettingsFromPlaces(const SettingsPlaces& places, GadgetSettings& settings,
                                  const std::function<void(const std::string&)>& skipped);

// The settings as a gadget on these places starts with them: the rule above,
// each administrator's file that cannot serve named on stderr (once, with
// the reason). The gadget and every print command that needs a setting
// read them this one way.
LoadResult ReadSettingsAsAtStart(const SettingsPlaces& places, GadgetSettings& settings);

// Saves to places.write, first creating places.folderToCreate. A failure
// names the path and the reason; the old file is then untouched.
Status SaveSettingsTo(const SettingsPlaces& places, const GadgetSettings& settings);
