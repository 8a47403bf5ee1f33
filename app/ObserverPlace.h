#pragma once
// The observer's place as the gadget and the command line pick it: given by
// hand (the command line), else from the settings, else the system time
// zone's (approximate).

#include <functional>
#include <optional>
#include <string>

#include "settings/GadgetSettings.h"
#include "sky/Ephemeris.h"

enum class PlaceSource { Option, Settings, TimeZone };

struct ObserverPlace {
    sky::Place place;
    PlaceSource source = PlaceSource::Settings;
};

// The settings' place when both keys hold numbers in range; else the time
// zone's, asked only then (it reads files).
using TimeZonePlaceFunction = std::function<std::optional<sky::Place>()>;
std::optional<ObserverPlace> ChooseObserverPlace(const GadgetSettings& settings,
                                                 const TimeZonePlaceFunction& timeZone);

// The system's time zone place (TZ, /etc/localtime, /etc/timezone).
std::optional<sky::Place> SystemTimeZonePlace();

// What the system's time zone place is read from, as one value that changes
// when any of it does: TZ, and the identity, size and modification time of
// the zone table, /etc/localtime (the link and its target) and /etc/timezone.
std::string SystemZoneStamp();

// The observer's place for the windows, looked up again only when the
// settings' place, or (for the time zone's place) the zone stamp, changed:
// the time zone's place reads the zone table, the stamp only asks for the
// files' status.
class ObserverPlaceCache {
public:
    explicit ObserverPlaceCache(TimeZonePlaceFunction timeZone = &SystemTimeZonePlace,
                                std::function<std::string()> zoneStamp = &SystemZoneStamp);

    const std::optional<ObserverPlace>& For(const GadgetSettings& settings);

private:
    TimeZonePlaceFunction timeZone_;
    std::function<std::string()> zoneStamp_;
    bool known_ = false;
    std::optional<double> latitude_, longitude_; // the settings' keys it was for
    std::string stamp_;                          // the zone stamp it was for, if it asked
    std::optional<ObserverPlace> place_;
};
