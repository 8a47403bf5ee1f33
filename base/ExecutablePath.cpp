#include "base/ExecutablePath.h"

#include <filesystem>
#include <string_view>
#include <system_error>

std::string ExecutablePath() {
    std::error_code ec;
    std::string p = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    if (ec)
        return {};
    // A binary replaced while running (an update, a rebuild) reads as
    // "<path> (deleted)"; the path is still where the program lives.
    constexpr std::string_view deleted = " (deleted)";
    if (p.size() > deleted.size() &&
        p.compare(p.size() - deleted.size(), deleted.size(), deleted) == 0)
        p.resize(p.size() - deleted.size());
    return p;
}
