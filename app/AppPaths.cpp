#include "app/AppPaths.h"

#include "base/Paths.h"

namespace {

constexpr char kHelpFileName[] = "qorva.html";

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
    return p;
}
