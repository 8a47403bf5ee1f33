/*
 * Walks argv once, removing each instance option in place and moving the other arguments forward
 * with out, keeping argv[0]. Once an error is recorded, further instance options are still removed
 * but no longer checked, so the first error is the one reported.
 */
#include "app/Instance.h"

#include <algorithm>
#include <utility>

#include "base/Text.h"

namespace {

constexpr std::string_view kOption = "--instance";

bool NameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}

} // namespace

bool IsInstanceName(std::string_view name) {
    // Not "-" first: such a name reads as an option to other programs.
    return !name.empty() && name.size() <= kMaxInstanceNameLength && name[0] != '-' &&
           std::all_of(name.begin(), name.end(), NameCharacter);
}

Parsed<std::string> TakeInstanceOption(int& argc, char** argv, InstanceRefusal* refusal) {
    std::string name, error;
    InstanceRefusal why;
    bool seen = false;
    // Starts after the program name; for argc 0 the loop does not run and argv[0] is set to null.
    int out = std::min(argc, 1);
    for (int i = out; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string_view value;
        if (arg == kOption) {
            if (i + 1 >= argc) {
                error = "--instance: a name is needed (letters, digits, - and _)";
                why = {InstanceRefusal::Why::NoName, {}};
                // A trailing "--instance" with nothing after it is refused as having no name.
                continue;
            }
            value = argv[++i];
        } else if (arg.starts_with(kOption) && arg[kOption.size()] == '=') {
            value = arg.substr(kOption.size() + 1);
        } else {
            argv[out++] = argv[i];
            continue;
        }
        if (!error.empty())
            continue;
        if (seen) {
            error = "--instance: given twice";
            why = {InstanceRefusal::Why::Twice, {}};
        } else if (!IsInstanceName(value)) {
            error = "--instance: \"" + EscapeControls(std::string(value)) +
                    "\" is not a plain name: letters, digits, - and _, not starting with -, at "
                    "most 64";
            why = {InstanceRefusal::Why::NotAName, std::string(value)};
        } else {
            name = std::string(value);
        }
        // Set for an invalid value too, so any later instance option is skipped as well.
        seen = true;
    }
    argv[out] = nullptr;
    argc = out;
    if (!error.empty()) {
        if (refusal)
            *refusal = std::move(why);
        return Parsed<std::string>::Failure(std::move(error));
    }
    return Parsed<std::string>::Ok(std::move(name));
}
