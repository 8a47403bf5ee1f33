/*
 * Routes the message boxes and the place dialog through one owner. SetDialogOwner records the
 * gadget window in a guarded pointer, and DialogParent and DialogScreen derive a parent and a
 * monitor from it. Message boxes centre and raise themselves once shown. While a responder is set,
 * ShowMessage, ShowError and AskYesNo hand their text to it and open no box.
 */
#include "app/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "app/ObserverPlace.h"
#include "sky/TimeZonePlace.h"
#include "ui/PlaceDialog.h"

namespace {

// Empty until SetMessageResponder; while empty, real boxes are shown.
MessageResponder responder;
// QPointer turns null by itself when the gadget is destroyed, so the functions below never follow
// a dangling owner.
QPointer<QWidget> owner;

void CentreOnDialogScreen(QWidget& dialog) {
    QScreen* screen = DialogScreen();
    if (!screen)
        return;
    // The available area leaves panels out: an area at x 0, 1920 wide, and a dialog 400 wide put
    // the dialog at x 760.
    const QRect area = screen->availableGeometry();
    dialog.move(area.x() + (area.width() - dialog.width()) / 2,
                area.y() + (area.height() - dialog.height()) / 2);
}

// Centred once shown: a message box takes its size only then, before it is
// mapped. Asked for the focus, which the window manager gives when the box
// maps.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* e) override {
        // The base runs first, so the box has its final size before it is moved.
        QMessageBox::showEvent(e);
        CentreOnDialogScreen(*this);
        raise();
        activateWindow();
    }
};

class FocusOnShow : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            auto* w = static_cast<QWidget*>(watched);
            w->raise();
            w->activateWindow();
        }
        // Returning false lets the Show event still reach the dialog.
        return false;
    }
};

} // namespace

void SetDialogOwner(QWidget* gadget) {
    owner = gadget;
}

QWidget* DialogParent() {
    // An open modal dialog comes first, so a box asked for from within it stacks above it.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return owner && owner->isVisible() ? owner.data() : nullptr;
}

QScreen* DialogScreen() {
    if (owner) {
        // The screen under the frame's centre; when that point lies on no screen, the widget's own
        // screen.
        if (QScreen* s = QGuiApplication::screenAt(owner->frameGeometry().center()))
            return s;
        return owner->screen();
    }
    return QGuiApplication::primaryScreen();
}

void FocusWhenShown(QDialog& dialog) {
    // The filter is parented to the dialog, so it goes with it.
    dialog.installEventFilter(new FocusOnShow(&dialog));
}

const QString kAppTitle = QStringLiteral("Qorva");

void SetMessageResponder(MessageResponder r) {
    responder = std::move(r);
}

void ShowMessage(const QString& text) {
    if (responder) {
        responder(MessageKind::Plain, text);
        return;
    }
    CentredMessageBox box(QMessageBox::NoIcon, kAppTitle, text, QMessageBox::Ok, DialogParent());
    box.exec();
}

void ShowError(const QString& text) {
    // Errors also go to the error stream, where a session log keeps them.
    std::fprintf(stderr, "qorva: %s\n", text.toLocal8Bit().constData());
    if (responder) {
        responder(MessageKind::Error, text);
        return;
    }
    CentredMessageBox box(QMessageBox::Critical, kAppTitle, text, QMessageBox::Ok, DialogParent());
    box.exec();
}

bool AskYesNo(QWidget* asker, const QString& text) {
    if (responder)
        return responder(MessageKind::Question, text);
    QWidget* parent = DialogParent();
    CentredMessageBox box(QMessageBox::Information, kAppTitle, text,
                          QMessageBox::Yes | QMessageBox::No, parent ? parent : asker);
    // With No the default, pressing Enter does not confirm.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void RunPlaceDialog(const GadgetSettings& current,
                    const std::function<void(const GadgetSettings&)>& apply) {
    const sky::ZoneFiles files;
    std::vector<ListedPlace> places;
    for (const sky::ZoneTableLine& line : sky::ZoneTable(files))
        places.push_back({QString::fromStdString(line.zone), line.place.latitudeDegrees,
                          line.place.longitudeDegrees});
    TimeZoneAnswer zone;
    // TZ is passed as read from the environment, null when unset.
    zone.zone = QString::fromStdString(sky::SystemZoneName(std::getenv("TZ"), files));
    // The zone gets a place only when the system time zone has one.
    if (const std::optional<sky::Place> p = SystemTimeZonePlace())
        zone.place = ListedPlace{zone.zone, p->latitudeDegrees, p->longitudeDegrees};
    PlaceDialog dialog(DialogParent(), current, apply, std::move(places), zone,
                       QString::fromStdString(files.zoneinfo + "/zone1970.tab"));
    // On the gadget's monitor, where the user is looking.
    dialog.CenterOn(DialogScreen());
    FocusWhenShown(dialog);
    dialog.exec();
}
