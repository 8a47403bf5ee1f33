#pragma once
// What a launcher does with a desktop entry, written from the freedesktop
// rules and independent of the code that writes entries.

#include <map>
#include <optional>
#include <string>
#include <vector>

// The keys of the [Desktop Entry] group with their values as written.
std::map<std::string, std::string> ReadEntryGroup(const std::string& path);

// Undoes the string escapes \s \n \t \r and \\; nullopt for any other escape
// or a trailing backslash.
std::optional<std::string> UnescapeValue(const std::string& value);

// Splits an unescaped Exec value into arguments: quoting is undone first,
// then "%%" becomes "%". nullopt when the value breaks a rule: an unclosed
// quote, a quote inside an argument, an escape other than \" \` \$ \\ inside
// quotes, a reserved character outside quotes, or any other field code.
std::optional<std::vector<std::string>> SplitExec(const std::string& exec);

// The command line of a launcher that expands field codes and hands the
// result to a shell; nullopt for a field code other than "%%".
std::optional<std::string> ShellCommand(const std::string& exec);
