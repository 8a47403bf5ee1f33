#pragma once
// What the gadget says in words, in the user's language: the hint of its
// picture and of the tray icon, and the name a screen reader reads.

#include <QString>

#include "app/MoonSnapshot.h"
#include "sky/Phases.h"

// "月齢 8.46\n上弦の月 53%\n満月 12/24 10:28（6日後）": the age after the
// hint's prefix, as the label shows it; the phase and the lit part in whole
// per cent; the next principal phase, its local date and time and how long
// until it.
QString HintText(const MoonSnapshot& moon, const sky::PrincipalPhase& next);

// The gadget as a screen reader names it, everything it shows in one
// sentence: "Moon, age 8.46 days, Waxing gibbous, 53 % lit".
QString SpokenName(const MoonSnapshot& moon);
