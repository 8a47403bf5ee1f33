#pragma once
// The font families the windows name (Tahoma, Arial, MS UI Gothic), mapped to
// the free fonts with the closest metrics that the install script brings.

void InstallFontSubstitutes();

// Menus and message boxes: Japanese text in the proportional Gothic rather
// than whatever fixed-pitch face the fallback would pick.
void PreferProportionalJapanese();
