#pragma once
// The button's text through the toolkit: extents from QFontMetrics and
// drawing with QPainter on the face's image view, both on the same kind of
// device so that what is measured is what is drawn.

#include <QFont>
#include <QFontMetrics>
#include <QImage>

#include "ui/ShadedButtonFace.h"

class QtButtonText final : public ButtonText {
public:
    explicit QtButtonText(const QFont& font);

    Extent Measure(std::u16string_view text) override;
    void Draw(Bitmap& face, int x, int y, std::u16string_view text, Color color) override;

private:
    QImage device_;
    QFont font_;
    QFontMetrics metrics_;
};
