#include "app/GadgetTray.h"

#include <QIcon>
#include <QPixmap>
#include <QSystemTrayIcon>

#include "app/MoonLayout.h"
#include "gfx/Bitmap.h"
#include "platform/qt/ImageView.h"

namespace {

constexpr int kTraySize = 16;
constexpr int kTrayRadius = 7;
constexpr int kTrayCrescentRadius = 8; // the smallest picture's crescent rule

// The key colour made transparent.
QPixmap Transparent(const QImage& keyed, QRgb key) {
    QImage icon = keyed.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < icon.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(icon.scanLine(y));
        for (int x = 0; x < icon.width(); ++x)
            if (line[x] == key)
                line[x] = 0;
    }
    return QPixmap::fromImage(icon);
}

} // namespace

GadgetTray::GadgetTray(QObject* owner, std::function<void()> onClick)
    : QObject(owner), icon_(new QSystemTrayIcon(this)) {
    connect(icon_, &QSystemTrayIcon::activated, this,
            [onClick = std::move(onClick)](QSystemTrayIcon::ActivationReason r) {
                if (r == QSystemTrayIcon::Trigger && onClick)
                    onClick();
            });
}

bool GadgetTray::TrayShows() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void GadgetTray::SetMenu(QMenu* menu) {
    icon_->setContextMenu(menu);
}

void GadgetTray::Show() {
    icon_->show();
}

void GadgetTray::Hide() {
    icon_->hide();
}

void GadgetTray::Draw(const MoonState& moon, const MoonView& view, const GadgetSettings& settings,
                      int scale, const QString& hint) {
    // Drawn on a key colour that becomes transparent.
    constexpr Color kKey = 0xFF00FF;
    Bitmap b(kTraySize, kTraySize);
    PictureColors colors = MoonPictureColors(settings);
    colors.background = kKey;
    DrawPhasePicture(b, moon, {kTrayRadius, kTrayCrescentRadius}, colors, view);
    // A tray redraws (some over D-Bus) on every new icon: the picture
    // changes a few times an hour.
    if (const QImage image = ImageView(b); image != drawn_ || scale != drawnScale_) {
        drawn_ = image.copy();
        drawnScale_ = scale;
        const QRgb key = ToQColor(kKey).rgb();
        // At a larger scale each pixel a block.
        QIcon shown(Transparent(drawn_, key));
        if (scale > 1)
            shown.addPixmap(Transparent(PixelBlocks(drawn_, scale), key));
        icon_->setIcon(shown);
    }
    if (icon_->toolTip() != hint)
        icon_->setToolTip(hint);
}
