#pragma once
// The arithmetic that turns the settings into the window's geometry, kept
// apart from the widgets so it is tested without a display. Divisions truncate
// toward zero.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "moon/MoonDrawing.h"
#include "settings/GadgetSettings.h"

constexpr int kLabelHiddenHeightStep = 40; // heights above this get extra room
constexpr int kPictureTopThreshold = 48;

struct MoonLayout {
    int windowWidth = 0;
    int windowHeight = 0;
    bool labelVisible = false;
    int labelTop = 0;
};

// moonHeight is an effective height (GadgetSettings::EffectiveMoonHeight);
// labelWidth and labelHeight are the size of the sample text "00.00" in the
// window's font, used only when the label is shown.
MoonLayout LayoutForMoon(int moonHeight, AgeLabelMode label, int labelWidth, int labelHeight);

inline int PictureSize(int moonHeight) {
    return moonHeight + 2;
}
inline int MoonRadius(int moonHeight) {
    return moonHeight / 2;
}
inline int PictureLeft(int windowWidth, int pictureSize) {
    return (windowWidth - pictureSize) / 2;
}
inline int PictureTop(int moonHeight) {
    return moonHeight >= kPictureTopThreshold ? moonHeight / 16 : 2;
}
inline int LabelLeft(int windowWidth, int labelWidth) {
    return (windowWidth - labelWidth) / 2;
}

// Keeps at least 100 pixels right of and below the window's top-left corner
// on a screen of the given size; no lower bound, but on a screen smaller than
// that the rule moves the corner no further than the screen's edge.
struct WindowPlace {
    int top = 0;
    int left = 0;
};
constexpr int kScreenKeep = 100;
WindowPlace KeepOnScreen(std::int32_t top, std::int32_t left, int screenWidth, int screenHeight);

// A monitor's rectangle on the desktop, in the units of the window's place.
struct MonitorRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The place a window of the given size starts at. On a monitor it overlaps,
// the 100-pixel rule is judged against that monitor (the one asking the
// smallest move when it overlaps several); a window on no monitor comes onto
// the nearest one, wholly inside its top-left edges and 100 pixels inside its
// bottom-right ones. No monitors: the place as it is.
WindowPlace PlaceOnMonitors(std::int32_t top, std::int32_t left, int width, int height,
                            std::span<const MonitorRect> monitors);

// The highest top a dragged window may have: the top of the monitors it
// overlaps, else of those in its columns, else of all of them.
int TopLimit(int top, int left, int width, int height, std::span<const MonitorRect> monitors);

// The moon picture's colours and view as the settings name them.
PictureColors MoonPictureColors(const GadgetSettings& settings);
MoonView ViewOf(const GadgetSettings& settings);
// The view as seen from the place when the settings ask for it and the
// bright limb's direction is known (degrees counter-clockwise from the
// zenith, see sky::MoonPosition): the upright picture turned so that its lit
// side points there. Otherwise ViewOf(settings), today's picture.
MoonView ViewAsSeen(const GadgetSettings& settings, double age,
                    std::optional<double> brightLimbFromZenithDegrees);
