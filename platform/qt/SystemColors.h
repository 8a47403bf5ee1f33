#pragma once
// Fills the system colour table from the toolkit's palette, so that system
// colours resolve to what the desktop theme shows.

#include <QPalette>

void InstallSystemColors(const QPalette& palette);
