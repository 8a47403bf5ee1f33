/*
 * Reads the [Desktop Entry] group of a desktop file and judges an Exec value the way a launcher
 * would. ReadEntryGroup yields the raw values and UnescapeValue undoes the string escapes.
 * SplitExec then splits the unescaped result into arguments, while ShellCommand keeps the line
 * whole and only expands "%%". Each checking function stops at the first broken rule and returns
 * nullopt rather than guess.
 */
#include "DesktopEntry.h"

#include <fstream>
#include <string_view>

namespace {

// Characters an argument may hold only inside double quotes. The space never reaches this check,
// because the unquoted loop stops at it first.
constexpr std::string_view Reserved = " \t\n\"'\\><~|&;$*?#()`";

// "%%" becomes "%"; any other field code is refused.
std::optional<std::string> ExpandPercent(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        // A lone '%' at the end or before any other character fails, so "%f" gives nullopt while
        // "a%%b" gives "a%b", the ++i below skipping the second '%'.
        if (i + 1 >= s.size() || s[i + 1] != '%')
            return std::nullopt;
        out += '%';
        ++i;
    }
    return out;
}

} // namespace

std::map<std::string, std::string> ReadEntryGroup(const std::string& path) {
    std::map<std::string, std::string> keys;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    bool inGroup = false;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] == '[') {
            // Only this exact header opens the group; any other header closes it again, so keys
            // under a later group are dropped.
            inGroup = line == "[Desktop Entry]";
            continue;
        }
        const auto eq = line.find('=');
        // The key is everything before the first '=', untrimmed, and a repeated key keeps its last
        // value.
        if (inGroup && eq != std::string::npos)
            keys[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return keys;
}

std::optional<std::string> UnescapeValue(const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            out += value[i];
            continue;
        }
        if (++i >= value.size())
            return std::nullopt;
        switch (value[i]) {
        case 's':
            out += ' ';
            break;
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

std::optional<std::vector<std::string>> SplitExec(const std::string& exec) {
    std::vector<std::string> args;
    std::size_t i = 0;
    const std::size_t n = exec.size();
    while (i < n) {
        if (exec[i] == ' ') {
            ++i;
            continue;
        }
        std::string arg;
        if (exec[i] == '"') {
            ++i;
            for (;;) {
                if (i >= n)
                    return std::nullopt; // unclosed quote
                const char c = exec[i++];
                if (c == '"')
                    break;
                if (c == '\\') {
                    if (i >= n)
                        return std::nullopt;
                    const char e = exec[i++];
                    if (e != '"' && e != '`' && e != '$' && e != '\\')
                        return std::nullopt;
                    arg += e;
                } else {
                    arg += c;
                }
            }
            if (i < n && exec[i] != ' ')
                return std::nullopt; // quotes enclose whole arguments only
        } else {
            while (i < n && exec[i] != ' ') {
                if (Reserved.find(exec[i]) != std::string_view::npos)
                    return std::nullopt;
                arg += exec[i++];
            }
        }
        // Expansion runs after unquoting, so a quoted "%%" also becomes "%"; for example, prog "a
        // b" 100%% gives prog, a b and 100%.
        const auto expanded = ExpandPercent(arg);
        if (!expanded)
            return std::nullopt;
        args.push_back(*expanded);
    }
    return args;
}

std::optional<std::string> ShellCommand(const std::string& exec) {
    return ExpandPercent(exec);
}
