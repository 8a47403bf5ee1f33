#pragma once
// Replaces a file's contents so that a crash or a kill at any moment leaves
// the old file or the new one, never half of one.

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

// Writes bytes to a temporary file beside path, flushes it to disk and
// renames it over path. A file that is a symbolic link is written through the
// link, which stays. A replaced file keeps its mode; a new one gets newMode
// when given, else 0666 less the umask. Throws FileError naming path and the
// reason; on failure the old file is untouched and no temporary file stays.
void WriteFileAtomically(const std::string& path, std::string_view bytes,
                         std::optional<mode_t> newMode = std::nullopt);
