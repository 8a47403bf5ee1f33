#include "sky/TimeZonePlace.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/Text.h"

namespace sky {

namespace {

std::string_view Trim(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// A decimal number and nothing else; from_chars reads no '+', so a leading
// one is dropped first.
std::optional<double> ParseNumber(std::string_view s) {
    s = Trim(s);
    if (s.size() > 1 && s.front() == '+' && s[1] != '-')
        s.remove_prefix(1);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// One ISO 6709 component of the zone table: sign, then degrees of degreeDigits
// digits, minutes and optionally seconds, two digits each.
std::optional<double> ParseSexagesimal(std::string_view s, std::size_t degreeDigits) {
    if (s.size() != 1 + degreeDigits + 2 && s.size() != 1 + degreeDigits + 4)
        return std::nullopt;
    if (s[0] != '+' && s[0] != '-')
        return std::nullopt;
    int fields[3] = {0, 0, 0};
    std::size_t at = 1;
    for (int i = 0; at < s.size(); ++i) {
        const std::size_t width = i == 0 ? degreeDigits : 2;
        const auto [end, ec] = std::from_chars(s.data() + at, s.data() + at + width, fields[i]);
        if (ec != std::errc() || end != s.data() + at + width)
            return std::nullopt;
        at += width;
    }
    if (fields[1] >= 60 || fields[2] >= 60)
        return std::nullopt;
    const double degrees = fields[0] + fields[1] / 60.0 + fields[2] / 3600.0;
    return s[0] == '-' ? -degrees : degrees;
}

// "+353916+1394441" (or without seconds): latitude then longitude.
std::optional<Place> ParseIso6709(std::string_view s) {
    const std::size_t split = s.find_first_of("+-", 1);
    if (split == std::string_view::npos)
        return std::nullopt;
    const std::string_view latText = s.substr(0, split);
    const auto lat = ParseSexagesimal(latText, 2);
    const auto lon = ParseSexagesimal(s.substr(split), 3);
    if (!lat || !lon)
        return std::nullopt;
    const Place place{*lat, *lon};
    if (!IsValidPlace(place))
        return std::nullopt;
    return place;
}

// The part of a path below a folder named "zoneinfo" ("Asia/Tokyo"), or
// empty.
std::string BelowZoneinfo(const std::string& path) {
    constexpr std::string_view marker = "zoneinfo/";
    const std::size_t at = path.rfind(marker);
    if (at == std::string::npos || (at > 0 && path[at - 1] != '/'))
        return {};
    return path.substr(at + marker.size());
}

// The zone a path to a zone file names: the part below a zoneinfo folder as
// written, else where its links lead (TZ=:/etc/localtime, a link of the
// user's own), when that is inside the zoneinfo folder.
std::string ZoneOfPath(const std::string& path, const ZoneFiles& files) {
    if (std::string below = BelowZoneinfo(path); !below.empty())
        return below;
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::canonical(files.zoneinfo, ec);
    if (ec)
        return {};
    const std::filesystem::path real = std::filesystem::canonical(path, ec);
    if (ec)
        return {};
    const std::string relative = real.lexically_relative(folder).generic_string();
    if (relative.empty() || relative == "." || relative.starts_with(".."))
        return BelowZoneinfo(real.string());
    return relative;
}

// The zone a name in the "posix/" and "right/" copies of the database
// stands for: the same place, with or without leap seconds.
std::string_view WithoutCopyPrefix(std::string_view zone) {
    for (const std::string_view prefix : {"posix/", "right/"})
        if (zone.starts_with(prefix))
            return zone.substr(prefix.size());
    return zone;
}

// A zone name made of the table's characters only, so that it cannot lead
// out of the zoneinfo folder when its link is resolved.
bool IsPlainZoneName(std::string_view zone) {
    if (zone.empty() || zone.front() == '/' || zone.find("..") != std::string_view::npos)
        return false;
    for (const char c : zone)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_' || c == '-' ||
              c == '+'))
            return false;
    return true;
}

std::optional<Place> TableLine(std::string_view zone, const std::string& tablePath) {
    std::ifstream table(tablePath);
    std::string line;
    while (std::getline(table, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        // codes \t coordinates \t zone [\t comment]
        const std::size_t tab1 = line.find('\t');
        if (tab1 == std::string::npos)
            continue;
        const std::size_t tab2 = line.find('\t', tab1 + 1);
        if (tab2 == std::string::npos)
            continue;
        std::size_t tab3 = line.find('\t', tab2 + 1);
        if (tab3 == std::string::npos)
            tab3 = line.size();
        const std::string_view lineView(line);
        if (Trim(lineView.substr(tab2 + 1, tab3 - tab2 - 1)) == zone)
            return ParseIso6709(lineView.substr(tab1 + 1, tab2 - tab1 - 1));
    }
    return std::nullopt;
}

} // namespace

bool IsValidPlace(const Place& place) {
    return std::isfinite(place.latitudeDegrees) && std::isfinite(place.longitudeDegrees) &&
           std::fabs(place.latitudeDegrees) <= 90.0 && std::fabs(place.longitudeDegrees) <= 180.0;
}

Parsed<Place> ParsePlace(std::string_view text) {
    const auto refused = [text] {
        return Parsed<Place>::Failure(
            "\"" + EscapeControls(text) +
            "\" is not LAT,LON: two numbers with a full stop, latitude -90 to 90 and longitude "
            "-180 to 180 (north and east positive)");
    };
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return refused();
    const auto lat = ParseNumber(text.substr(0, comma));
    const auto lon = ParseNumber(text.substr(comma + 1));
    if (!lat || !lon)
        return refused();
    const Place place{*lat, *lon};
    if (!IsValidPlace(place))
        return refused();
    return Parsed<Place>::Ok(place);
}

std::string FormatDegrees(double degrees) {
    char digits[32];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, degrees);
    if (ec != std::errc())
        return "0";
    return std::string(digits, end);
}

std::string SystemZoneName(const char* tz, const ZoneFiles& files) {
    if (tz) {
        std::string_view name(tz);
        if (!name.empty() && name.front() == ':')
            name.remove_prefix(1);
        if (name.empty())
            return {}; // an empty TZ is UTC
        if (name.front() == '/')
            return ZoneOfPath(std::string(name), files);
        return std::string(name);
    }
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::read_symlink(files.localtime, ec);
    if (!ec) {
        const std::string zone = BelowZoneinfo(target.string());
        return zone.empty() ? ZoneOfPath(files.localtime, files) : zone;
    }
    std::ifstream timezone(files.timezone);
    std::string line;
    if (std::getline(timezone, line))
        return std::string(Trim(line));
    return {};
}

std::optional<Place> ZonePlace(std::string_view zone, const ZoneFiles& files) {
    zone = WithoutCopyPrefix(zone);
    if (!IsPlainZoneName(zone))
        return std::nullopt;
    // zone1970.tab lists one zone for zones alike since 1970; zones it folded
    // into another (Europe/Oslo into Europe/Berlin), which Debian still
    // ships as zones of their own, keep their city in zone.tab.
    const auto line = [&files](std::string_view name) {
        if (auto place = TableLine(name, files.zoneinfo + "/zone1970.tab"))
            return place;
        return TableLine(name, files.zoneinfo + "/zone.tab");
    };
    if (auto place = line(zone))
        return place;
    // Old names are links to the zone that has the line.
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::canonical(files.zoneinfo, ec);
    if (ec)
        return std::nullopt;
    const std::filesystem::path real = std::filesystem::canonical(folder / std::string(zone), ec);
    if (ec)
        return std::nullopt;
    const std::filesystem::path relative = real.lexically_relative(folder);
    const std::string target = relative.generic_string();
    if (target.empty() || target == std::string(zone) || !IsPlainZoneName(target))
        return std::nullopt;
    return line(target);
}

std::optional<Place> TimeZonePlace(const char* tz, const ZoneFiles& files) {
    return ZonePlace(SystemZoneName(tz, files), files);
}

std::vector<ZoneTableLine> ZoneTable(const ZoneFiles& files) {
    std::vector<ZoneTableLine> lines;
    std::ifstream table(files.zoneinfo + "/zone1970.tab");
    std::string line;
    while (std::getline(table, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        // codes \t coordinates \t zone [\t comment]
        const std::size_t tab1 = line.find('\t');
        const std::size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string::npos)
            continue;
        const std::size_t tab3 = std::min(line.find('\t', tab2 + 1), line.size());
        const std::string_view lineView(line);
        const std::string_view zone = Trim(lineView.substr(tab2 + 1, tab3 - tab2 - 1));
        const std::optional<Place> place = ParseIso6709(lineView.substr(tab1 + 1, tab2 - tab1 - 1));
        if (place && IsPlainZoneName(zone))
            lines.push_back({std::string(zone), *place});
    }
    return lines;
}

} // namespace sky
