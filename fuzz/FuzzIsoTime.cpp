// Any text either parses or is refused with a message; what parses formats
// back to text that parses to the same instant.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "clock/IsoTime.h"

namespace {

// Summer time by a simple rule, so gaps and repeats occur.
int Zone(std::int64_t u) {
    return (u / 86400) % 365 < 180 ? 3600 : 7200;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Parsed<TimeWithOffset> r = ParseIsoTime(text, &Zone);
    if (!r) {
        if (r.Reason().empty())
            std::abort();
        return 0;
    }
    // Written at its own offset, a time that parsed has a year that can be written.
    const std::optional<std::string> written =
        FormatIsoTime(r.Value().unixSeconds, r.Value().offsetSeconds);
    if (!written)
        std::abort();
    const Parsed<TimeWithOffset> back = ParseIsoTime(*written, nullptr);
    if (!back || back.Value().unixSeconds != r.Value().unixSeconds ||
        back.Value().offsetSeconds != r.Value().offsetSeconds)
        std::abort();
    return 0;
}
