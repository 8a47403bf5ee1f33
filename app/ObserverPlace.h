#pragma once
// The observer's place as the gadget and the command line pick it: given by
// hand (the command line), else from the settings, else the system time
// zone's (approximate).

#include <functional>
#include <optional>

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
