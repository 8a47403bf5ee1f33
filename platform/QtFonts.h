#pragma once
// The Windows fonts the windows are designed for, mapped to the free fonts
// with the closest metrics that the install script brings.

void InstallFontSubstitutes();
