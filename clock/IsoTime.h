#pragma once
// ISO 8601 dates and times to instants and back, for the command line.
//
// Instants are Unix seconds: whole seconds since 1970-01-01 00:00:00 UTC, leap
// seconds not counted. UTC offsets are seconds east of UTC (+09:00 is 32400):
// a zone's local mean time of old (Amsterdam's +00:19:32 until 1937) is not
// whole minutes. Years are those of the proleptic Gregorian calendar, 0000 to
// 9999 in text (four digits, as ISO 8601 writes them without an agreement).
// Nothing here reads the clock or the machine's time zone: the local offset
// comes from the caller.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Parsed.h"

// The local offset in effect at a UTC instant, in seconds east of UTC.
using LocalOffsetFunction = std::function<int(std::int64_t unixSeconds)>;

// An instant and the UTC offset it was written with.
struct TimeWithOffset {
    std::int64_t unixSeconds = 0;
    int offsetSeconds = 0; // as written, or the local offset used
};

// Accepts YYYY-MM-DD, or that followed by T (or a space) and hh:mm or
// hh:mm:ss, then optionally a fraction of a second (dropped), and Z, ±hh:mm,
// ±hhmm or ±hh. Without an offset the time is local: localOffset is asked for
// the offset. A local time that a clock change skips is refused; one that
// occurs twice means the earlier. A date alone means the first instant of
// that local day: its midnight, or where the clock skips midnight, the
// instant it jumps. Dates that do not exist, fields out of range and
// anything left over are refused with a message that quotes the text; when
// refusal is given it also receives the reason as data, so that the caller
// can word it in the reader's language.
struct IsoTimeRefusal {
    enum class Why {
        YearOutOfRange,   // five digits or a sign
        NotATime,         // not of the form above
        NoSuchMonth,      // field
        NoSuchDay,        // field; year and month have daysInMonth days
        HourOutOfRange,   // field
        MinuteOutOfRange, // field
        SecondOutOfRange, // field
        OffsetOutOfRange, // beyond -23:59 to +23:59
        TextAfter,        // after: what is left over
        NoLocalOffset,    // local time without localOffset
        SkippedByClock,   // a local time a clock change skips
    };
    Why why = Why::NotATime;
    int field = 0;
    std::int64_t year = 0;
    int month = 0;
    int daysInMonth = 0;
    std::string after;
};
Parsed<TimeWithOffset> ParseIsoTime(std::string_view text, const LocalOffsetFunction& localOffset,
                                    IsoTimeRefusal* refusal = nullptr);

// The instant as local time at offsetSeconds, with seconds and the offset,
// e.g. 2026-12-24T14:28:07+09:00 (UTC as +00:00). An offset that is not whole
// minutes, or lies beyond ±23:59, has no ISO 8601 form: the instant is then
// written in UTC, 2026-12-24T05:28:07Z. Nothing when the year to write lies
// outside 0000 to 9999.
std::optional<std::string> FormatIsoTime(std::int64_t unixSeconds, int offsetSeconds);

// A proleptic Gregorian date (month 1-12) and its days since 1970-01-01.
struct CivilDate {
    std::int64_t year;
    int month, day;
};
std::int64_t DaysFromCivil(std::int64_t year, int month, int day);
CivilDate CivilFromDays(std::int64_t daysSince1970);
