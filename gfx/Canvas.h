#pragma once
// Drawing on a Bitmap: a pen for lines, rectangle fills and outlines, pixel
// access and bitmap copies. Rectangles are left, top, right, bottom with right
// and bottom exclusive. Everything is clipped to the picture.

#include "gfx/Bitmap.h"

class Canvas {
public:
    explicit Canvas(Bitmap& target) : target_(&target) {}

    Bitmap& Target() { return *target_; }

    void SetPenColor(Color c) { pen_ = c; }
    Color PenColor() const { return pen_; }

    void MoveTo(int x, int y) {
        x_ = x;
        y_ = y;
    }
    int PenX() const { return x_; }
    int PenY() const { return y_; }
    // One-pixel line in the pen colour from the current position to (x, y);
    // the end point is not drawn and becomes the current position.
    void LineTo(int x, int y);

    void FillRect(int left, int top, int right, int bottom, Color c);
    // One-pixel outline just inside the rectangle.
    void FrameRect(int left, int top, int right, int bottom, Color c);

    Color Pixel(int x, int y) const { return target_->Pixel(x, y); }
    void SetPixel(int x, int y, Color c) { target_->SetPixel(x, y, c); }

    // Copies source with its top-left corner at (x, y).
    void Draw(int x, int y, const Bitmap& source);
    // As Draw, skipping the pixels whose colour equals transparent.
    void DrawTransparent(int x, int y, const Bitmap& source, Color transparent);

private:
    Bitmap* target_;
    Color pen_ = clBlack;
    int x_ = 0;
    int y_ = 0;
};
