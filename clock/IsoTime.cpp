/*
 * Turns ISO 8601 text into a Unix instant with its UTC offset, and writes an instant back as text.
 * ParseIsoTime reads the fields with Reader, checks their ranges, and builds the wall-clock
 * reading through DaysFromCivil. It then subtracts the written offset, or, for local time, tries
 * the offsets that localOffset reports near that reading. A date alone whose midnight is skipped
 * falls back to FirstInstantFrom. Every refusal passes through EnglishReason and Quote into the
 * Failure message, and FormatIsoTime uses FloorDiv and CivilFromDays to split an instant into date
 * and time.
 */
#include "clock/IsoTime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "base/Text.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// 86340 seconds, the largest offset ISO 8601 can write (±23:59).
constexpr int kMaxOffsetSeconds = 23 * 3600 + 59 * 60;

bool IsLeapYear(std::int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(std::int64_t y, int m) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // m must be 1 to 12; ParseIsoTime checks the month before it asks.
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// Rounds toward negative infinity, not toward zero: FloorDiv(-1, 86400) gives -1, so second -1
// falls on 1969-12-31.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// The text as it goes into a message: quoted, control characters escaped, so
// a stray byte cannot disturb the terminal.
std::string Quote(std::string_view text) {
    return "\"" + EscapeControls(text, "\"\\") + "\"";
}

std::string TwoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// A forward-only cursor over the text; pos never passes text.size(), and each failed Take or
// Digits leaves it where it was.
class Reader {
public:
    explicit Reader(std::string_view text) : text(text) {}

    bool AtEnd() const { return pos == text.size(); }
    std::string_view Rest() const { return text.substr(pos); }
    char Peek() const { return AtEnd() ? '\0' : text[pos]; }

    bool Take(char c) {
        if (AtEnd() || text[pos] != c)
            return false;
        ++pos;
        return true;
    }

    // Exactly n ASCII digits (the locale has no say).
    std::optional<int> Digits(std::size_t n) {
        // pos <= text.size() holds, so the subtraction cannot wrap.
        if (text.size() - pos < n)
            return std::nullopt;
        int v = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const char c = text[pos + i];
            if (c < '0' || c > '9')
                return std::nullopt;
            v = v * 10 + (c - '0');
        }
        pos += n;
        return v;
    }

    bool SkipDigits() {
        const std::size_t start = pos;
        while (!AtEnd() && text[pos] >= '0' && text[pos] <= '9')
            ++pos;
        // True only if at least one digit was consumed, so a bare "." after the seconds is
        // refused.
        return pos > start;
    }

private:
    std::string_view text;
    std::size_t pos = 0;
};

// The reason in English, for callers that do not word it themselves.
std::string EnglishReason(const IsoTimeRefusal& r) {
    using Why = IsoTimeRefusal::Why;
    // NotATime breaks out to the general message after the switch, which shows the accepted forms.
    switch (r.why) {
    case Why::YearOutOfRange:
        return "the year is outside 0000 to 9999";
    case Why::NotATime:
        break;
    case Why::NoSuchMonth:
        return "month " + TwoDigits(r.field) + " does not exist";
    case Why::NoSuchDay: {
        char buf[80];
        std::snprintf(buf, sizeof buf, "day %02d does not exist: %04lld-%02d has %d days", r.field,
                      static_cast<long long>(r.year), r.month, r.daysInMonth);
        return buf;
    }
    case Why::HourOutOfRange:
        return "hour " + TwoDigits(r.field) + " is out of range (00-23)";
    case Why::MinuteOutOfRange:
        return "minute " + TwoDigits(r.field) + " is out of range (00-59)";
    case Why::SecondOutOfRange:
        return "second " + TwoDigits(r.field) + " is out of range (00-59)";
    case Why::OffsetOutOfRange:
        return "UTC offset out of range (-23:59 to +23:59)";
    case Why::TextAfter:
        return "unexpected " + Quote(r.after) + " at the end";
    case Why::NoLocalOffset:
        return "no UTC offset given, and the local one is not known";
    case Why::SkippedByClock:
        return "that local time does not exist (the clock skips it)";
    }
    return "expected a date such as 2026-12-24, or a date and time such as 2026-12-24T14:28:07 "
           "followed by Z, +09:00 or nothing for local time";
}

// A day whose midnight the clock skips (it jumps from 23:59:59 to 01:00)
// starts at the jump: the first instant whose local reading is at or after
// wall (local time read as if UTC). The offsets a day either side bracket the
// jump; the search assumes one forward change between them.
std::optional<std::int64_t>
FirstInstantFrom(std::int64_t wall, const LocalOffsetFunction& localOffset, int* offsetSeconds) {
    // reading(u) is the local clock reading of instant u, written as if it were UTC.
    const auto reading = [&](std::int64_t u) { return u + localOffset(u); };
    std::int64_t lo = wall - localOffset(wall - kSecondsPerDay);
    std::int64_t hi = wall - localOffset(wall + kSecondsPerDay);
    if (lo > hi)
        std::swap(lo, hi);
    // Without reading(lo) < wall <= reading(hi), the two offsets do not bracket a forward jump
    // across wall, and nothing is returned.
    if (reading(lo) >= wall || reading(hi) < wall)
        return std::nullopt;
    // reading(lo) < wall <= reading(hi)
    while (hi - lo > 1) {
        // Halving keeps the bracket, so the loop ends with hi as the first instant whose reading
        // reaches wall.
        const std::int64_t mid = lo + (hi - lo) / 2;
        (reading(mid) >= wall ? hi : lo) = mid;
    }
    *offsetSeconds = localOffset(hi);
    return hi;
}

} // namespace

Parsed<TimeWithOffset> ParseIsoTime(std::string_view text, const LocalOffsetFunction& localOffset,
                                    IsoTimeRefusal* refusal) {
    using Why = IsoTimeRefusal::Why;
    const auto Failure = [text, refusal](IsoTimeRefusal r) {
        // The message is built before r is moved into *refusal, and it quotes the whole text, not
        // just the faulty field.
        const std::string reason = Quote(text) + ": " + EnglishReason(r);
        if (refusal)
            *refusal = std::move(r);
        return Parsed<TimeWithOffset>::Failure(reason);
    };
    const auto Refused = [&Failure](Why why, int field = 0) {
        IsoTimeRefusal r;
        r.why = why;
        r.field = field;
        return Failure(std::move(r));
    };
    // Years of five digits or with a sign (ISO 8601's expanded form) need an
    // agreement between the parties; output could not write them either.
    const std::size_t yearDigits = std::min(text.find_first_not_of("0123456789"), text.size());
    // With more than four leading digits followed by '-' ("12026-01-01"), or a sign followed by a
    // digit, the text is refused as an out-of-range year rather than as not a time. All digits and
    // no '-' ("20261") fall through and fail at Take('-').
    if ((yearDigits > 4 && yearDigits < text.size() && text[yearDigits] == '-') ||
        (text.size() > 1 && (text[0] == '+' || text[0] == '-') && text[1] >= '0' && text[1] <= '9'))
        return Refused(Why::YearOutOfRange);
    Reader in(text);
    const auto year = in.Digits(4);
    if (!year || !in.Take('-'))
        return Refused(Why::NotATime);
    const auto month = in.Digits(2);
    if (!month || !in.Take('-'))
        return Refused(Why::NotATime);
    const auto day = in.Digits(2);
    if (!day)
        return Refused(Why::NotATime);
    // Month and day are checked only after all three fields have been read, so malformed text
    // gives NotATime first.
    if (*month < 1 || *month > 12)
        return Refused(Why::NoSuchMonth, *month);
    if (*day < 1 || *day > DaysInMonth(*year, *month)) {
        IsoTimeRefusal r;
        r.why = Why::NoSuchDay;
        r.field = *day;
        r.year = *year;
        r.month = *month;
        r.daysInMonth = DaysInMonth(*year, *month);
        return Failure(std::move(r));
    }

    int hour = 0, minute = 0, second = 0;
    std::optional<int> offset; // seconds east of UTC
    // With nothing after the day, no time or offset is read: a date alone is always local.
    const bool dateOnly = in.AtEnd();
    if (!dateOnly) {
        if (!in.Take('T') && !in.Take('t') && !in.Take(' '))
            return Refused(Why::NotATime);
        const auto h = in.Digits(2);
        if (!h || !in.Take(':'))
            return Refused(Why::NotATime);
        const auto m = in.Digits(2);
        if (!m)
            return Refused(Why::NotATime);
        // Seconds default to 0, and a fraction is read only after seconds, so "14:28.5" is left
        // over and refused as TextAfter.
        std::optional<int> s = 0;
        if (in.Take(':')) {
            s = in.Digits(2);
            if (!s)
                return Refused(Why::NotATime);
            // Output is in whole seconds: a fraction is dropped.
            if ((in.Take('.') || in.Take(',')) && !in.SkipDigits())
                return Refused(Why::NotATime);
        }
        // Ranges are checked after the time fields have been read but before the offset is.
        if (*h > 23)
            return Refused(Why::HourOutOfRange, *h);
        if (*m > 59)
            return Refused(Why::MinuteOutOfRange, *m);
        if (*s > 59)
            return Refused(Why::SecondOutOfRange, *s);
        hour = *h;
        minute = *m;
        second = *s;

        // Neither Z nor a sign leaves offset empty, which means local time.
        if (in.Take('Z') || in.Take('z')) {
            offset = 0;
        } else if (in.Peek() == '+' || in.Peek() == '-') {
            const int sign = in.Peek() == '-' ? -1 : 1;
            in.Take(in.Peek());
            const auto oh = in.Digits(2);
            if (!oh)
                return Refused(Why::NotATime);
            std::optional<int> om = 0;
            if (in.Take(':')) {
                om = in.Digits(2);
                if (!om)
                    return Refused(Why::NotATime);
            } else if (!in.AtEnd()) {
                om = in.Digits(2);
                if (!om)
                    return Refused(Why::NotATime);
            }
            if (*oh > 23 || *om > 59)
                return Refused(Why::OffsetOutOfRange);
            offset = sign * (*oh * 3600 + *om * 60);
        }
    }
    if (!in.AtEnd()) {
        IsoTimeRefusal r;
        r.why = Why::TextAfter;
        r.after = std::string(in.Rest());
        return Failure(std::move(r));
    }

    // The wall-clock reading as if it were UTC.
    const std::int64_t wall =
        DaysFromCivil(*year, *month, *day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
    if (offset)
        return Parsed<TimeWithOffset>::Ok({wall - *offset, *offset});
    if (!localOffset)
        return Refused(Why::NoLocalOffset);
    // The offsets in effect a day either side cover any clock change near the
    // reading; keep those that map it back onto itself, the earliest first.
    std::optional<std::int64_t> best;
    int bestOffset = 0;
    // Each probe's offset o gives the candidate wall - o, which is kept only if o is in effect at
    // that candidate. Where 01:30 occurs twice, with +2h before the change and +1h after, both
    // wall - 7200 and wall - 3600 pass, and the earlier wins.
    for (const std::int64_t probe : {wall - kSecondsPerDay, wall, wall + kSecondsPerDay}) {
        const int o = localOffset(probe);
        const std::int64_t candidate = wall - o;
        if (localOffset(candidate) != o)
            continue;
        if (!best || candidate < *best) {
            best = candidate;
            bestOffset = o;
        }
    }
    // Only a date alone gets the search for the jump; a skipped time with a clock reading is
    // refused.
    if (!best && dateOnly)
        best = FirstInstantFrom(wall, localOffset, &bestOffset);
    if (!best)
        return Refused(Why::SkippedByClock);
    return Parsed<TimeWithOffset>::Ok({*best, bestOffset});
}

std::optional<std::string> FormatIsoTime(std::int64_t unixSeconds, int offsetSeconds) {
    // ISO 8601's offsets are hours and minutes, up to 23:59 either way.
    if (offsetSeconds % 60 != 0 || offsetSeconds > kMaxOffsetSeconds ||
        offsetSeconds < -kMaxOffsetSeconds) {
        // Offset 0 always has a form, so the recursion goes one level deep, and "+00:00" (the last
        // six characters) becomes "Z".
        std::optional<std::string> utc = FormatIsoTime(unixSeconds, 0);
        if (utc)
            utc->replace(utc->size() - 6, 6, "Z");
        return utc;
    }
    // Split before adding the offset, so no sum can overflow.
    std::int64_t days = FloorDiv(unixSeconds, kSecondsPerDay);
    // secs starts in [0, 86400) before the offset is added, so carry can only be -1, 0 or 1.
    std::int64_t secs = unixSeconds - days * kSecondsPerDay + offsetSeconds;
    const std::int64_t carry = FloorDiv(secs, kSecondsPerDay);
    days += carry;
    secs -= carry * kSecondsPerDay;
    const CivilDate date = CivilFromDays(days);
    // Years beyond four digits have no text here, matching what ParseIsoTime accepts.
    if (date.year < 0 || date.year > 9999)
        return std::nullopt;
    // E.g. -34200 gives 570 minutes, written -09:30.
    const int absMinutes = std::abs(offsetSeconds) / 60;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d",
                  static_cast<int>(date.year), date.month, date.day, static_cast<int>(secs / 3600),
                  static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60),
                  offsetSeconds < 0 ? '-' : '+', absMinutes / 60, absMinutes % 60);
    return std::string(buf);
}

// Counts from 0000-03-01 in 400-year eras of 146097 days, with years starting in March so the leap
// day falls last. 719468 moves the epoch to 1970-01-01: 1970-01-01 gives y = 1969, era 4, yoe 369,
// doy 306, doe 135080, and 4 * 146097 + 135080 - 719468 = 0.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil. The year is counted from March, so January and February add one.
CivilDate CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}
