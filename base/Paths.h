#pragma once
// The parts of a '/'-separated path, split on its last separator. Nothing is
// normalised: "a//b" has the folder "a/".

#include <string>

// Everything before the last '/'; the root keeps its separator ("/qorva" is in
// "/"), and a path without '/' is in ".".
std::string FolderOf(const std::string& path);
std::u16string FolderOf(const std::u16string& path);

// Everything after the last '/'; the whole path when it has none.
std::string FileNameOf(const std::string& path);
std::u16string FileNameOf(const std::u16string& path);

// FileNameOf without its last extension (from its last '.' on): "my.moon.bin"
// gives "my.moon", ".ini" gives "".
std::string BaseNameOf(const std::string& path);
std::u16string BaseNameOf(const std::u16string& path);
