// Any text either parses or is refused with a message; what parses formats
// back to text that parses to the same instant.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "clock/IsoTime.h"

namespace {

// Summer time by a simple rule, so gaps and repeats occur.
int Zone(std::int64_t u) {
    return (u / 86400) % 365 < 180 ? 60 : 120;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const IsoTimeResult r = ParseIsoTime(text, &Zone);
    if (!r) {
        if (r.error.empty())
            std::abort();
        return 0;
    }
    const IsoTimeResult back = ParseIsoTime(FormatIsoTime(r.unixSeconds, r.offsetMinutes), nullptr);
    if (!back || back.unixSeconds != r.unixSeconds || back.offsetMinutes != r.offsetMinutes)
        std::abort();
    return 0;
}
