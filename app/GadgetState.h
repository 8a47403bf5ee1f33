#pragma once
// What the gadget keeps between runs, held in one place: its settings and
// its window's placement. Every save reads it, the one at process exit too,
// so a setting changed anywhere is saved without a copy to keep up to date.
// Plain data: the exit save reads it without the toolkit.

#include "app/WindowPlacement.h"
#include "settings/GadgetSettings.h"

struct GadgetState {
    GadgetSettings settings = GadgetSettings::Defaults();
    WindowPlacement placement;

    // The settings as a save writes them: with the window's place.
    GadgetSettings ToSave() const {
        GadgetSettings s = settings;
        const WindowPoint place = placement.PlaceToSave();
        s.top = place.y;
        s.left = place.x;
        return s;
    }
};
