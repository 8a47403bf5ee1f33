#include "app/AppPaths.h"

namespace {

constexpr char kHelpFileName[] = "qorva.html";

} // namespace

AppPaths AppPaths::ForExecutable(const std::string& executablePath) {
    AppPaths p;
    p.executable = executablePath;
    const auto slash = executablePath.rfind('/');
    p.fileName = slash == std::string::npos ? executablePath : executablePath.substr(slash + 1);
    const auto dot = p.fileName.rfind('.');
    p.baseName = dot == std::string::npos ? p.fileName : p.fileName.substr(0, dot);
    // The root keeps its separator, so joined paths may hold two in a row,
    // which the file system accepts.
    if (slash == std::string::npos)
        p.folder = ".";
    else
        p.folder.assign(executablePath, 0, slash == 0 ? 1 : slash);
    p.settingsFile = p.folder + "/" + p.baseName + ".ini";
    p.helpFile = p.folder + "/" + kHelpFileName;
    return p;
}
