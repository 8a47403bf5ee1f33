// Qorva: the Moon's phase and age in a small window on the desktop.

#include <QApplication>
#include <QSessionManager>
#include <QSettings>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "app/Dialogs.h"
#include "app/EndOfSession.h"
#include "app/MoonWindow.h"
#include "app/Translations.h"
#include "base/AtomicFile.h"
#include "base/ExecutablePath.h"
#include "base/Paths.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/SystemColors.h"
#include "platform/x11/X11Display.h"

namespace {

// An error raised inside a handler is shown and the event loop goes on.
class QorvaApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* e) override {
        try {
            return QApplication::notify(receiver, e);
        } catch (const std::exception& ex) {
            ShowError(QString::fromUtf8(ex.what()));
        } catch (...) {
            ShowError(QString());
        }
        return false;
    }
};

// False when there is no display to show the window on; the toolkit would
// abort with a less helpful message.
bool PrepareEnvironment() {
    // Every pixel of the window is specified in device pixels.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    // Docking and placement need the X11 view of the desktop; on Wayland this
    // runs through XWayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            std::fprintf(stderr, "qorva: no X display to show the gadget on (DISPLAY is not "
                                 "set); start it from a desktop session\n");
            return false;
        }
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // A file size limit fails a save like a full disk, not the process.
    LetFileSizeLimitFailWrites();
    if (!PrepareEnvironment())
        return 1;
    // The toolkit aborts on a display it cannot open; say which one instead.
    std::optional<X11DisplayProbe> probe;
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && !probe.emplace().Opened()) {
        const std::string name = PrintableDisplayName(qgetenv("DISPLAY").toStdString());
        std::fprintf(stderr,
                     "qorva: no X display to show the gadget on (cannot open \"%s\"); check "
                     "DISPLAY and that the X server runs\n",
                     name.c_str());
        return 1;
    }
    QorvaApplication app(argc, argv);
    probe.reset();
    app.setApplicationName(QStringLiteral("Qorva"));
    app.setQuitOnLastWindowClosed(false);
    InstallSystemColors(app.palette());
    InstallFontSubstitutes();
    PreferProportionalJapanese();
    // The program writes no file but its settings and its autostart entry:
    // the toolkit's own settings (the colour picker's custom colours) go
    // nowhere.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("/dev/null"));

    // Our texts, the standard buttons and the colour dialog in one language.
    InstallTranslations(app, QString::fromStdString(FolderOf(ExecutablePath())));

    try {
        MoonWindow window;
        if (window.StartFailed())
            return 0;
        InstallSignalHandlers([&window] { window.CloseQuietly(); });
        QObject::connect(&app, &QGuiApplication::commitDataRequest,
                         [&window](QSessionManager&) { window.SaveForSessionEnd(); });
        window.show();
        app.exec();
    } catch (const std::exception& ex) {
        ShowError(QString::fromUtf8(ex.what()));
    } catch (...) {
        ShowError(QString());
    }
    return 0;
}
