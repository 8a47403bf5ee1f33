#pragma once
// Replaces a file's contents so that a crash or a kill at any moment leaves
// the old file or the new one, never half of one.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

// The system calls the writer makes, so a test can watch their order and make
// any of them fail. Each returns as the call it stands for (-1 and errno).
class FileOps {
public:
    virtual ~FileOps() = default;
    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Write(int fd, const void* data, size_t size);
    virtual int Fsync(int fd);
    virtual int Fchown(int fd, uid_t uid, gid_t gid);
    virtual int Fchmod(int fd, mode_t mode);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
    virtual int Unlink(const char* path);
    // Flushes the folder's entries (the rename) to disk.
    virtual int FsyncFolder(const char* folder);
};

// Writes bytes to a temporary file beside path, flushes it to disk and
// renames it over path. A file that is a symbolic link is written through the
// link, which stays, when the link and its file are the effective user's (or
// all root's); a link to nothing is refused, and so is a folder of another
// user's (OwnershipRefusal). A replaced file keeps its
// owner, group and mode as far as the process may set them, and a file
// without write permission for us is not replaced; a new file gets newMode
// when given, else 0666 less the umask. Throws FileError naming path and the
// reason; on failure the old file is untouched and no temporary file stays.
void WriteFileAtomically(const std::string& path, std::string_view bytes,
                         std::optional<mode_t> newMode = std::nullopt);
void WriteFileAtomically(const std::string& path, std::string_view bytes,
                         std::optional<mode_t> newMode, FileOps& ops);

// Removes the temporary files a killed writer left beside path: regular files
// of ours, named exactly as the writer names them for path, and older than
// age (a younger one may belong to a save in progress). Never throws.
void RemoveStaleTemporaryFiles(const std::string& path,
                               std::chrono::seconds age = std::chrono::minutes(1));

// A write past the file size limit (RLIMIT_FSIZE) then fails with EFBIG like
// any other failed write instead of ending the process with SIGXFSZ.
void LetFileSizeLimitFailWrites();
