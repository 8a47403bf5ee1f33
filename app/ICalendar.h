#pragma once
// Calendar files (RFC 5545 iCalendar): events as a VCALENDAR that calendar
// programs import. Plain code: the texts come from the caller, in UTF-8.
//
// Instants are POSIX seconds of UTC and are written in UTC
// (19970714T173000Z). Lines end with CR LF and are folded at 75 octets,
// never inside a UTF-8 sequence; text values escape '\', ';', ',' and line
// breaks.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CalendarEntry {
    std::string uid; // the same for the same event on every run and machine
    std::int64_t start = 0;
    std::optional<std::int64_t> end; // none: the event is an instant
    std::string summary;
    std::string description; // lines separated by '\n'
};

// The UID of an event: its fixed key and its minute in UTC, at a domain of
// the program's own: "full-moon-20261224T0128Z@moon.qorva.invalid". The
// minute, not the second, so a later version whose search moves the instant
// by a few seconds keeps the UID.
std::string CalendarUid(std::string_view key, std::int64_t unixSeconds);

// 20261224T012824Z; empty for a year outside 0000 to 9999.
std::string CalendarTime(std::int64_t unixSeconds);

// A TEXT value with '\\', ';', ',' and line breaks escaped.
std::string EscapeCalendarText(std::string_view text);

// One content line (without its line end) folded into lines of at most 75
// octets, each but the first starting with a space, joined with CR LF, and
// ending with CR LF.
std::string FoldCalendarLine(std::string_view line);

// The whole calendar; stamp is DTSTAMP, the instant the file is made.
std::string FormatCalendar(const std::vector<CalendarEntry>& entries, std::int64_t stamp);
