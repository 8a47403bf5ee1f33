#pragma once
// A shown top-level window with a known font, for the button's widget tests,
// and helpers to look at what a button puts on screen.

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>
#include <memory>

#include "gfx/Bitmap.h"
#include "ui/ShadedButton.h"

// DejaVu Sans at 11 pixels, as the install script brings it.
QFont TestFont();

struct ButtonWindow {
    explicit ButtonWindow(int w = 400, int h = 200);
    std::unique_ptr<QWidget> window;
};

// What the widget shows, as rendered by the toolkit.
Bitmap Shot(QWidget* widget);

// Text drawn by QPainter over b, top left of its line at (x, y).
void DrawTextOn(Bitmap& b, const QFont& font, int x, int y, const QString& text, Color colour);
// A w x h picture of fill with text drawn by QPainter.
Bitmap TextPicture(int w, int h, Color fill, const QFont& font, int x, int y, const QString& text,
                   Color colour);

// A 8 x 6 glyph: green (bottom-left, so transparent) with marked pixels;
// PaintTestGlyph draws its visible pixels.
Bitmap TestGlyph();
void PaintTestGlyph(Bitmap& b, int x, int y);
