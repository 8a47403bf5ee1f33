/*
 * Holds one descriptor, which can be moved but never copied, so only one object closes it. -1
 * marks an empty object; Close and Reset both leave nothing open behind them.
 */
#pragma once
// An owned file descriptor, closed when it goes.

#include <cerrno>
#include <unistd.h>

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        // Without this check, a self-move would close the descriptor it keeps.
        if (this != &other) {
            Close();
            fd_ = other.fd_;
            other.fd_ = -1;
        }
        return *this;
    }

    int Get() const { return fd_; }
    void Reset(int fd) {
        Close();
        fd_ = fd;
    }
    // Returns 0 or an errno value.
    int Close() {
        if (fd_ < 0)
            return 0;
        const int r = ::close(fd_);
        // Cleared whether close succeeds or not, so a second Close does nothing.
        fd_ = -1;
        return r == 0 ? 0 : errno;
    }

private:
    int fd_;
};
