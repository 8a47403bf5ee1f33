#pragma once

#include <QString>

// The font families the windows name (Tahoma, Arial, MS UI Gothic), mapped to
// the free fonts with the closest metrics that the install script brings.

void InstallFontSubstitutes();

// The installed family a name stands for ("Sans Serif" is an alias), as Qt
// resolves it for fontconfig's default language, without opening a face.
QString ResolveFontFamily(const QString& family);

// Menus and message boxes: Japanese text in the proportional Gothic rather
// than whatever fixed-pitch face the fallback would pick.
void PreferProportionalJapanese();
