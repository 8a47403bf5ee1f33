#pragma once
// --instance NAME: a gadget with a settings file, an autostart entry and a
// lock of its own, so that one installation can show several.

#include <string>
#include <string_view>

#include "base/Parsed.h"

constexpr std::size_t kMaxInstanceNameLength = 64;

// Letters, digits, '-' and '_' (ASCII), 1 to 64 of them, not starting with
// '-': a name that is a file name everywhere, needs no quoting in a desktop
// entry and never reads as an option.
bool IsInstanceName(std::string_view name);

// Takes "--instance NAME" and "--instance=NAME" out of argv (argc shrinks,
// argv[argc] stays null), leaving the rest in order for the other options,
// and answers the name: empty for the default instance. A missing, empty,
// repeated or invalid name is refused with a reason naming it; refusal, when
// given, receives it as data, for a message in the reader's language.
struct InstanceRefusal {
    enum class Why { NoName, Twice, NotAName };
    Why why = Why::NoName;
    std::string value; // NotAName: the value given
};
Parsed<std::string> TakeInstanceOption(int& argc, char** argv, InstanceRefusal* refusal = nullptr);
