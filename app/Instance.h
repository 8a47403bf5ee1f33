#pragma once
// --instance NAME: a gadget with a settings file, an autostart entry and a
// lock of its own, so that one installation can show several.

#include <string>
#include <string_view>

constexpr std::size_t kMaxInstanceNameLength = 64;

// Letters, digits, '-' and '_' (ASCII), 1 to 64 of them, not starting with
// '-': a name that is a file name everywhere, needs no quoting in a desktop
// entry and never reads as an option.
bool IsInstanceName(std::string_view name);

struct InstanceOption {
    std::string name;  // empty: the default instance
    std::string error; // empty when the arguments were fine
};

// Takes "--instance NAME" and "--instance=NAME" out of argv (argc shrinks,
// argv[argc] stays null), leaving the rest in order for the other options.
// A missing, empty, repeated or invalid name is an error naming it.
InstanceOption TakeInstanceOption(int& argc, char** argv);
