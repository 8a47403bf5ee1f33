#pragma once
// A file that cannot be opened, read, created or written. The message names
// the path and the system's reason.

#include <stdexcept>
#include <string>

class FileError : public std::runtime_error {
public:
    // errnum is an errno value; the message reads "<action> <path>: <reason>".
    FileError(const std::string& action, const std::string& path, int errnum);

    const std::string& Path() const { return path_; }
    int Errno() const { return errno_; }

private:
    std::string path_;
    int errno_;
};
