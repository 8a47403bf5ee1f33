#include "ui/ShadedButtonText.h"

#include <QPainter>

#include "platform/qt/ImageView.h"

namespace {

QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

} // namespace

QtButtonText::QtButtonText(const QFont& font)
    : device_(1, 1, QImage::Format_BGR888), font_(font, &device_), metrics_(font_, &device_) {}

ButtonText::Extent QtButtonText::Measure(std::u16string_view text) {
    return {metrics_.horizontalAdvance(ToQString(text)), metrics_.height()};
}

void QtButtonText::Draw(Bitmap& face, int x, int y, std::u16string_view text, Color color) {
    QImage view = ImageView(face);
    if (view.isNull())
        return;
    QPainter painter(&view);
    painter.setFont(font_);
    painter.setPen(ToQColor(color));
    // The point form of drawText takes the text as it stands: no mnemonic,
    // no wrapping, no elision.
    painter.drawText(QPoint(x, y + metrics_.ascent()), ToQString(text));
}
