/*
 * Writes iCalendar text: CalendarTime turns POSIX seconds into the basic UTC form, CalendarUid
 * keys an event to its UTC minute, EscapeCalendarText escapes TEXT values, and FormatCalendar
 * passes every content line through FoldCalendarLine, so each one ends in CR LF and is folded. One
 * DTSTAMP, taken from stamp, is shared by all events.
 */
#include "app/ICalendar.h"

#include "base/Product.h"
#include "clock/IsoTime.h"

namespace {

constexpr std::size_t kMaxOctets = 75;

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string CalendarTime(std::int64_t unixSeconds) {
    const std::optional<std::string> iso = FormatIsoTime(unixSeconds, 0);
    if (!iso)
        return {};
    // 2026-12-24T01:28:24+00:00
    std::string out;
    // The first 19 characters "2026-12-24T01:28:24" lose '-' and ':' to give "20261224T012824".
    for (const char c : iso->substr(0, 19))
        if (c != '-' && c != ':')
            out += c;
    return out + "Z";
}

std::string CalendarUid(std::string_view key, std::int64_t unixSeconds) {
    const std::int64_t minute =
        unixSeconds >= 0 ? unixSeconds / 60 * 60 : -((-unixSeconds + 59) / 60) * 60;
    const std::string t = CalendarTime(minute); // 20261224T012800Z
    // The first 13 characters drop the seconds: "20261224T0128".
    return std::string(key) + "-" + t.substr(0, 13) + "Z@moon.qorva.invalid";
}

std::string EscapeCalendarText(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '\\':
        case ';':
        case ',':
            out += '\\';
            out += c;
            break;
        case '\r':
            // CR LF counts as one break; a lone CR is one as well.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += "\\n";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            // Other control characters are not allowed in a TEXT value.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
                break;
            out += c;
        }
    }
    return out;
}

std::string FoldCalendarLine(std::string_view line) {
    std::string out;
    // The first line holds 75 octets; each further line a space and 74.
    std::size_t room = kMaxOctets;
    while (line.size() > room) {
        std::size_t cut = room;
        // Steps back over continuation bytes so the cut falls on a lead byte: with room 75 and a
        // three-byte character starting at octet 74, the cut is 74.
        while (cut > 0 && IsContinuationByte(line[cut]))
            --cut;
        if (cut == 0) // no character boundary: not UTF-8, cut anyway
            cut = room;
        out.append(line.substr(0, cut));
        out += "\r\n ";
        line.remove_prefix(cut);
        // Later lines hold 74 octets because the leading space takes one.
        room = kMaxOctets - 1;
    }
    out.append(line);
    out += "\r\n";
    return out;
}

std::string FormatCalendar(const std::vector<CalendarEntry>& entries, std::int64_t stamp) {
    std::string out;
    const auto line = [&out](const std::string& text) { out += FoldCalendarLine(text); };
    line("BEGIN:VCALENDAR");
    line("VERSION:2.0");
    std::string version;
    for (const char16_t* c = kVersionText; *c; ++c)
        version += static_cast<char>(*c); // digits and full stops
    line("PRODID:-//Qorva//Qorva " + version + "//EN");
    line("CALSCALE:GREGORIAN");
    const std::string dtstamp = CalendarTime(stamp);
    for (const CalendarEntry& e : entries) {
        line("BEGIN:VEVENT");
        line("UID:" + e.uid);
        line("DTSTAMP:" + dtstamp);
        line("DTSTART:" + CalendarTime(e.start));
        if (e.end)
            line("DTEND:" + CalendarTime(*e.end));
        line("SUMMARY:" + EscapeCalendarText(e.summary));
        if (!e.description.empty())
            line("DESCRIPTION:" + EscapeCalendarText(e.description));
        line("TRANSP:TRANSPARENT");
        line("END:VEVENT");
    }
    line("END:VCALENDAR");
    return out;
}
