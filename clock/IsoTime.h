#pragma once
// ISO 8601 dates and times to instants and back, for the command line.
//
// Instants are Unix seconds: whole seconds since 1970-01-01 00:00:00 UTC, leap
// seconds not counted. UTC offsets are whole minutes east of UTC (+09:00 is
// 540). Nothing here reads the clock or the machine's time zone: the local
// offset comes from the caller.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The local offset in effect at a UTC instant, in minutes east of UTC.
using LocalOffsetFunction = std::function<int(std::int64_t unixSeconds)>;

struct IsoTimeResult {
    std::int64_t unixSeconds = 0;
    int offsetMinutes = 0; // as written, or the local offset used
    std::string error;     // empty on success
    explicit operator bool() const { return error.empty(); }
};

// Accepts YYYY-MM-DD, or that followed by T (or a space) and hh:mm or
// hh:mm:ss, then optionally a fraction of a second (dropped), and Z, ±hh:mm,
// ±hhmm or ±hh. Without an offset, and for a date alone (its midnight), the
// time is local: localOffset is asked for the offset. A local time that a
// clock change skips is refused; one that occurs twice means the earlier.
// Dates that do not exist, fields out of range and anything left over are
// refused with a message that quotes the text.
IsoTimeResult ParseIsoTime(std::string_view text, const LocalOffsetFunction& localOffset);

// The instant as local time at offsetMinutes with seconds and the offset,
// e.g. 2026-12-24T14:28:07+09:00 (UTC as +00:00).
std::string FormatIsoTime(std::int64_t unixSeconds, int offsetMinutes);
