/*
 * Chooses the observer's place from the settings or the system time zone, and caches the choice so
 * the time zone is read again only when something it depends on changes. ChooseObserverPlace
 * prefers the settings' two keys when both are valid, else asks the time-zone function.
 * SystemZoneStamp builds a fingerprint of TZ and the zone files' status. ObserverPlaceCache::For
 * compares the settings' keys, and in the time-zone case the stamp, with those of its last call.
 */
#include "app/ObserverPlace.h"

#include <cmath>
#include <cstdlib>
#include <sys/stat.h>

#include "app/MoonSnapshot.h"
#include "sky/TimeZonePlace.h"

namespace {

// The settings name a place of their own: the time zone is not asked.
bool SettingsNamePlace(const GadgetSettings& settings) {
    return settings.latitude && settings.longitude &&
           sky::IsValidPlace({*settings.latitude, *settings.longitude});
}

// Appends device:inode:size:seconds.nanoseconds followed by ';', or "-;" when the status call
// fails, so a missing file differs from any present one.
void AddStatus(std::string& stamp, const std::string& path, bool followLink) {
    struct stat st {};
    // lstat reads a symbolic link itself and stat reads its target; the stamp uses both on
    // localtime, so retargeting the link and editing the target each change it.
    const int rc = followLink ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
    if (rc != 0) {
        stamp += "-;";
        return;
    }
    stamp += std::to_string(st.st_dev) + ':' + std::to_string(st.st_ino) + ':' +
             std::to_string(st.st_size) + ':' + std::to_string(st.st_mtim.tv_sec) + '.' +
             std::to_string(st.st_mtim.tv_nsec) + ';';
}

// The same key: both absent, or the same number (a hand-edited "nan" too,
// which == never finds equal).
bool SameKey(const std::optional<double>& a, const std::optional<double>& b) {
    if (!a || !b)
        return !a && !b;
    // Example: two NaNs compare equal here, so For does not look the place up again on every call.
    return *a == *b || (std::isnan(*a) && std::isnan(*b));
}

} // namespace

std::optional<ObserverPlace> ChooseObserverPlace(const GadgetSettings& settings,
                                                 const TimeZonePlaceFunction& timeZone) {
    ++MoonWorkDone().places;
    if (SettingsNamePlace(settings))
        return ObserverPlace{{*settings.latitude, *settings.longitude}, PlaceSource::Settings};
    if (timeZone)
        if (const std::optional<sky::Place> zone = timeZone())
            return ObserverPlace{*zone, PlaceSource::TimeZone};
    return std::nullopt;
}

std::optional<sky::Place> SystemTimeZonePlace() {
    return sky::TimeZonePlace(std::getenv("TZ"));
}

std::string SystemZoneStamp() {
    const sky::ZoneFiles files;
    std::string stamp;
    if (const char* tz = std::getenv("TZ"))
        stamp += std::string("TZ=") + tz;
    stamp += '\n';
    AddStatus(stamp, files.zoneinfo + "/zone1970.tab", true);
    AddStatus(stamp, files.localtime, false);
    AddStatus(stamp, files.localtime, true);
    AddStatus(stamp, files.timezone, true);
    return stamp;
}

ObserverPlaceCache::ObserverPlaceCache(TimeZonePlaceFunction timeZone,
                                       std::function<std::string()> zoneStamp)
    : timeZone_(std::move(timeZone)), zoneStamp_(std::move(zoneStamp)) {}

const std::optional<ObserverPlace>& ObserverPlaceCache::For(const GadgetSettings& settings) {
    // Always false on the first call, since known_ starts false.
    const bool sameKeys =
        known_ && SameKey(settings.latitude, latitude_) && SameKey(settings.longitude, longitude_);
    if (SettingsNamePlace(settings)) {
        if (!sameKeys) {
            place_ = ChooseObserverPlace(settings, timeZone_);
            // No stamp was taken for this place; the header documents stamp_ as set only when it
            // asked.
            stamp_.clear();
        }
    } else {
        // The time zone's place: asked again when what it reads changed.
        std::string stamp = zoneStamp_ ? zoneStamp_() : std::string();
        if (!sameKeys || stamp != stamp_) {
            place_ = ChooseObserverPlace(settings, timeZone_);
            stamp_ = std::move(stamp);
        }
    }
    known_ = true;
    latitude_ = settings.latitude;
    longitude_ = settings.longitude;
    return place_;
}
