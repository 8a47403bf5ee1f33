/*
 * Splits paths on their last '/' with one template per rule; each exported overload only
 * instantiates it for UTF-8 or UTF-16 strings, so both encodings behave identically.
 */
#include "base/Paths.h"

namespace {

// The separators are ASCII, so one rule serves UTF-8 and UTF-16 alike.
template <typename String> String Folder(const String& path) {
    using Char = typename String::value_type;
    const auto slash = path.rfind(Char('/'));
    if (slash == String::npos)
        return String(1, Char('.'));
    // A slash at index 0 is the leading separator alone: "/x" gives "/" rather than an empty
    // folder, while "a/b" gives "a".
    return path.substr(0, slash == 0 ? 1 : slash);
}

template <typename String> String FileName(const String& path) {
    using Char = typename String::value_type;
    const auto slash = path.rfind(Char('/'));
    return slash == String::npos ? path : path.substr(slash + 1);
}

template <typename String> String BaseName(const String& path) {
    using Char = typename String::value_type;
    String name = FileName(path);
    // The dot is sought only after the name is cut out, so in "d.x/f" the folder's dot is never
    // taken and "f" stays whole.
    const auto dot = name.rfind(Char('.'));
    if (dot != String::npos)
        name.erase(dot);
    return name;
}

} // namespace

std::string FolderOf(const std::string& path) {
    return Folder(path);
}
std::u16string FolderOf(const std::u16string& path) {
    return Folder(path);
}
std::string FileNameOf(const std::string& path) {
    return FileName(path);
}
std::u16string FileNameOf(const std::u16string& path) {
    return FileName(path);
}
std::string BaseNameOf(const std::string& path) {
    return BaseName(path);
}
std::u16string BaseNameOf(const std::u16string& path) {
    return BaseName(path);
}
