#include "base/FileError.h"

#include <cstring>

namespace {

std::string Reason(int errnum) {
    char buf[256];
    // GNU strerror_r returns the message, which may not be in buf.
    return strerror_r(errnum, buf, sizeof buf);
}

} // namespace

FileError::FileError(const std::string& action, const std::string& path, int errnum)
    : FileError(action, path, errnum, Reason(errnum)) {}

FileError::FileError(const std::string& action, const std::string& path, int errnum,
                     const std::string& reason)
    : std::runtime_error(action + " " + path + ": " + reason), path_(path), errno_(errnum) {}
