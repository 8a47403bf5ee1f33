#pragma once
// The Moon at one instant as the gadget tells it: what the picture, the label,
// the hints and the accessible name are made from. Plain values, computed
// without the toolkit.

#include <optional>

#include "app/ObserverPlace.h"
#include "clock/WallClock.h"
#include "moon/MoonAge.h"
#include "moon/MoonPhases.h"
#include "settings/GadgetSettings.h"
#include "sky/Phases.h"
#include "sky/RiseTransitSet.h"

struct MoonSnapshot {
    Instant at = 0;                       // POSIX seconds (UTC)
    MoonState state;                      // the age in days since the new moon, and the white band
    MoonPhase phase = MoonPhase::NewMoon; // of the eight, as the command line names it
    double litFraction = 0.0;             // of the disc, 0 to 1
};

// From the gadget's own series, at one time argument, from 1900 to 2100;
// from the ephemeris beyond (sky/EphemerisAge.h). Every window and the
// command line's --age give these figures.
MoonSnapshot MoonSnapshotAt(Instant at);

// How often the costly steps of the windows' figures ran in this process:
// the Moon's state (MoonSnapshotAt), the observer's place (ChooseObserverPlace)
// and the Moon's position from it (MinuteMoonAt). Tests read them to check
// that a minute's figures are made once for every window.
struct MoonWork {
    long states = 0;
    long places = 0;
    long positions = 0;
};
MoonWork& MoonWorkDone();

// The Moon of one minute as every window shows it: the figures of the
// instant, and, when a window shows the sky, the observer's place with the
// Moon's topocentric position from it at the same instant.
struct MinuteMoon {
    MoonSnapshot moon;
    // Whether the place was asked for; without it observer and position
    // stay empty.
    bool withSky = false;
    std::optional<ObserverPlace> observer; // empty when no place is known
    sky::MoonPosition position;            // valid only with an observer
    // The lit side's direction from the zenith (degrees, counter-clockwise,
    // see sky::MoonPosition), which turns the picture as seen; empty without
    // a place.
    std::optional<double> BrightLimb() const {
        return observer ? std::optional(position.brightLimbFromZenithDegrees) : std::nullopt;
    }
};

// The figures at an instant, the position from observer when given.
MinuteMoon MinuteMoonAt(Instant at, const std::optional<ObserverPlace>& observer, bool withSky);

// The minute's Moon made once: asked again within the same minute (for the
// same place) it hands back the same figures. The place is looked up through
// an ObserverPlaceCache, so only when the settings' place, TZ or the zone
// files change.
class MinuteMoonMaker {
public:
    explicit MinuteMoonMaker(ObserverPlaceCache places = ObserverPlaceCache());

    // The Moon of now's minute; withSky asks for the place and the position
    // too (the picture turns as seen or a window shows the sky).
    const MinuteMoon& At(Instant now, const GadgetSettings& settings, bool withSky);
    ObserverPlaceCache& Places() { return places_; }

private:
    ObserverPlaceCache places_;
    std::optional<Instant> minute_; // of the figures held, minutes since 1970 (UTC)
    MinuteMoon held_;
};

// The next principal phase after an instant, from the ephemeris, searched
// again only once that phase has passed or the clock went back: a search
// takes far longer than the minute's other figures.
class ComingPhase {
public:
    sky::PrincipalPhase After(Instant at);
    // How many searches were made, for tests.
    int Searches() const { return searches_; }

private:
    std::optional<sky::PrincipalPhase> next_;
    Instant from_ = 0;
    int searches_ = 0;
};
