#pragma once
// A file that cannot be opened, read, created or written. The message names
// the path and the system's reason.

#include <stdexcept>
#include <string>

class FileError : public std::runtime_error {
public:
    // errnum is an errno value; the message reads "<action> <path>: <reason>".
    FileError(const std::string& action, const std::string& path, int errnum);
    // The same with a reason of our own in place of the system's text.
    FileError(const std::string& action, const std::string& path, int errnum,
              const std::string& reason);

    const std::string& Path() const { return path_; }
    int Errno() const { return errno_; }

private:
    std::string path_;
    int errno_;
};

// A file that is there but is not read: not a regular file, or larger than
// any file the program writes. Such a file is refused like a foreign one.
class FileRefused : public FileError {
public:
    using FileError::FileError;
};
