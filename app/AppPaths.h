#pragma once
// Where the program's files are, derived from the running executable's path:
// the settings file is named after the executable and sits beside it, the help
// page keeps its own name.

#include <string>

struct AppPaths {
    std::string executable;
    std::string folder;   // "." when the path has no folder; the root keeps its "/"
    std::string fileName; // the executable's name
    std::string baseName; // the name without its last extension
    std::string settingsFile;
    std::string helpFile;

    static AppPaths ForExecutable(const std::string& executablePath);
};
