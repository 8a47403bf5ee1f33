#pragma once
// Where the program's files are, derived from the running executable's path:
// the settings file is named after the executable and sits beside it, the help
// page keeps its own name. Paths are the file system's bytes, never recoded.

#include <functional>
#include <string>
#include <vector>

#include "settings/GadgetSettings.h"

struct AppPaths {
    std::string executable;
    std::string folder;       // "." when the path has no folder; the root keeps its "/"
    std::string fileName;     // the executable's name
    std::string baseName;     // the name without its last extension
    std::string settingsFile; // beside the executable
    std::string helpFile;
    // Where an installation keeps the help pages (and any translation file
    // that replaces a built-in one): share/qorva under its prefix, found from
    // the executable's place in lib/qorva.
    std::string dataFolder;

    static AppPaths ForExecutable(const std::string& executablePath);
    // Beside the executable first (a portable copy), then the data folder.
    std::vector<std::string> DataFolders() const;
};

// Where the settings are read from and saved to.
struct SettingsPlaces {
    std::string read;
    std::string write;
    // Created (0700, with missing parents) before a save; empty when the file
    // stays beside the executable.
    std::string folderToCreate;
};

// What the choice asks of the file system.
struct PlaceChecks {
    // Anything is at the path, even a link to nothing.
    std::function<bool(const std::string&)> present;
    // We may create files in this folder, or replace this file.
    std::function<bool(const std::string&)> writable;
};

// The file beside the executable when it can be replaced there (its folder is
// writable, and the file, if present, too); else
// <configHome>/qorva/<base name>.ini. The read path is the write path once a
// file is there; until then a file beside the executable (an
// administrator's defaults) is read. An empty configHome keeps the file
// beside the executable.
SettingsPlaces ChooseSettingsPlaces(const AppPaths& paths, const std::string& configHome,
                                    const PlaceChecks& checks);
// The same on the real file system, with ConfigHome().
SettingsPlaces ChooseSettingsPlaces(const AppPaths& paths);

// Saves to places.write, first creating places.folderToCreate. Throws
// std::runtime_error (FileError for the file) naming the path and the reason.
void SaveSettingsTo(const SettingsPlaces& places, const GadgetSettings& settings);
