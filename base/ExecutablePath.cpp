#include "base/ExecutablePath.h"

#include <string_view>
#include <unistd.h>

std::string ExecutablePath() {
    // The link's length is not known ahead: grow until it fits.
    std::string p(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", p.data(), p.size());
        if (n < 0)
            return {};
        if (std::size_t(n) < p.size()) {
            p.resize(std::size_t(n));
            break;
        }
        if (p.size() >= (std::size_t(1) << 20))
            return {};
        p.resize(p.size() * 2);
    }
    // A binary replaced while running (an update, a rebuild) reads as
    // "<path> (deleted)"; the path is still where the program lives.
    constexpr std::string_view deleted = " (deleted)";
    if (p.size() > deleted.size() &&
        p.compare(p.size() - deleted.size(), deleted.size(), deleted) == 0)
        p.resize(p.size() - deleted.size());
    return p;
}
