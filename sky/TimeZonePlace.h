#pragma once
// Where the observer stands when the user has not said: the place of the
// system time zone, from tzdata's zone table (the coordinates of the zone's
// principal city, so only approximate). No network, no location service.
// Also the checks and the text form of a place given by hand.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Parsed.h"
#include "sky/Ephemeris.h"

namespace sky {

// Latitude within [-90, 90] and longitude within [-180, 180] degrees, both
// finite.
bool IsValidPlace(const Place& place);

// "LAT,LON" in decimal degrees with a full stop (spaces around either number
// allowed), north and east positive; refused, quoting the text, when it is not
// two finite numbers in range.
Parsed<Place> ParsePlace(std::string_view text);

// A number of degrees as the settings file and the command line write it:
// the shortest text that reads back as the same double, with a full stop.
std::string FormatDegrees(double degrees);

// Where the system's time zone is found. Tests point these elsewhere.
struct ZoneFiles {
    std::string zoneinfo = "/usr/share/zoneinfo"; // holds zone1970.tab
    std::string localtime = "/etc/localtime";     // a link into zoneinfo
    std::string timezone = "/etc/timezone";       // the zone's name, one line
};

// The name of the system time zone ("Asia/Tokyo"): from tz (the TZ variable,
// nullptr when unset; a leading ':' dropped; a path inside the zoneinfo
// folder gives the name below it), else the target of files.localtime, else
// the first line of files.timezone. Empty when none names a zone. A POSIX
// rule ("JST-9") comes back as written and has no line in the table.
std::string SystemZoneName(const char* tz, const ZoneFiles& files);

// The coordinates of the zone's line in the zone table at tablePath; a name
// that the zoneinfo folder links to another zone (Japan -> Asia/Tokyo) is
// looked up under that zone. Nothing for zones without a line (UTC,
// Etc/GMT+5, a POSIX rule) or when the table cannot be read.
std::optional<Place> ZonePlace(std::string_view zone, const ZoneFiles& files);

// ZonePlace(SystemZoneName(tz, files), files).
std::optional<Place> TimeZonePlace(const char* tz, const ZoneFiles& files = {});

// One line of the zone table: the zone's name ("Asia/Tokyo") and its city.
struct ZoneTableLine {
    std::string zone;
    Place place;
};

// Every readable line of the zone table, in the table's order; empty when the
// table cannot be read.
std::vector<ZoneTableLine> ZoneTable(const ZoneFiles& files = {});

} // namespace sky
