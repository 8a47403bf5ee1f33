#pragma once
// The gadget in the notification area: the current phase as a 16 x 16
// picture (each pixel a whole block on a scaled desktop), the hint as its
// tooltip, the gadget's menu, and a click that opens the details window.
// Made only once a tray shows it: asking whether one does is a D-Bus round
// trip.

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>

#include "moon/MoonAge.h"
#include "moon/MoonDrawing.h"
#include "settings/GadgetSettings.h"

class QMenu;
class QSystemTrayIcon;

class GadgetTray : public QObject {
public:
    // onClick runs when the icon is clicked (not for its menu).
    GadgetTray(QObject* owner, std::function<void()> onClick);

    // Whether a tray shows icons now.
    static bool TrayShows();

    QSystemTrayIcon* Icon() const { return icon_; }
    void SetMenu(QMenu* menu);
    void Show();
    void Hide();
    // The Moon in the settings' colours and the view, at the desktop's whole
    // scale, with the hint; handed on only when picture or hint changed.
    void Draw(const MoonState& moon, const MoonView& view, const GadgetSettings& settings,
              int scale, const QString& hint);

private:
    QSystemTrayIcon* icon_;
    QImage drawn_; // the picture as last handed on, at 1x
    int drawnScale_ = 0;
};
