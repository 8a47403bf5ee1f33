#include "app/ObserverPlace.h"

#include <cstdlib>

#include "sky/TimeZonePlace.h"

std::optional<ObserverPlace> ChooseObserverPlace(const GadgetSettings& settings,
                                                 const TimeZonePlaceFunction& timeZone) {
    if (settings.latitude && settings.longitude) {
        const sky::Place place{*settings.latitude, *settings.longitude};
        if (sky::IsValidPlace(place))
            return ObserverPlace{place, PlaceSource::Settings};
    }
    if (timeZone)
        if (const std::optional<sky::Place> zone = timeZone())
            return ObserverPlace{*zone, PlaceSource::TimeZone};
    return std::nullopt;
}

std::optional<sky::Place> SystemTimeZonePlace() {
    return sky::TimeZonePlace(std::getenv("TZ"));
}
