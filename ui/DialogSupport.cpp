#include "ui/DialogSupport.h"

#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>
#include <algorithm>

QString NameOfCaption(const QString& caption) {
    QString name = caption;
    // The Japanese form puts the key after the text: "高さ(&H):".
    static const QRegularExpression kTrailingKey(QStringLiteral("[(（]&[^&][)）]"));
    name.remove(kTrailingKey);
    // "&&" stands for an ampersand; a single one marks the key.
    QString plain;
    plain.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i] == QLatin1Char('&') && i + 1 < name.size())
            ++i;
        plain += name[i];
    }
    plain = plain.trimmed();
    while (plain.endsWith(QLatin1Char(':')) || plain.endsWith(QChar(0xFF1A)))
        plain.chop(1);
    return plain.trimmed();
}

void LabelControl(QLabel* caption, QWidget* control) {
    caption->setBuddy(control);
    control->setAccessibleName(NameOfCaption(caption->text()));
}

void FitOnScreen(QWidget& dialog, QScreen* screen) {
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame is known once the window manager framed the window; before
    // that, room for a title bar and borders is kept.
    const QRect frame = dialog.frameGeometry();
    const QRect inner = dialog.geometry();
    int extraWidth = frame.width() - inner.width();
    int extraHeight = frame.height() - inner.height();
    if (extraWidth <= 0 && extraHeight <= 0) {
        extraWidth = 2 * 4;
        extraHeight = 30 + 4;
    }
    const QSize room(std::max(1, area.width() - extraWidth),
                     std::max(1, area.height() - extraHeight));
    if (dialog.minimumSize() != dialog.maximumSize()) {
        const QSize fitted = dialog.size().boundedTo(room).expandedTo(dialog.minimumSize());
        if (fitted != dialog.size())
            dialog.resize(fitted);
    }
    const int outerWidth = dialog.width() + extraWidth;
    const int outerHeight = dialog.height() + extraHeight;
    const int left = area.x() + std::max(0, (area.width() - outerWidth) / 2);
    const int top = area.y() + std::max(0, (area.height() - outerHeight) / 2);
    dialog.move(left, top);
}
