/*
 * Reads the running program's path from /proc/self/exe, or returns empty when that fails.
 */
#include "ExecutablePath.h"

#include <filesystem>
#include <system_error>

std::string ExecutablePath() {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}
