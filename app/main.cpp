// Qorva: the Moon's phase and age in a small window on the desktop.

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QSessionManager>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <initializer_list>
#include <optional>
#include <string>
#include <unistd.h>

#include "app/AppPaths.h"
#include "app/CommandLine.h"
#include "app/Dialogs.h"
#include "app/EndOfSession.h"
#include "app/Instance.h"
#include "app/MoonWindow.h"
#include "app/ProgramLayout.h"
#include "app/Translations.h"
#include "base/AtomicFile.h"
#include "base/ExecutablePath.h"
#include "base/InstanceLock.h"
#include "base/Paths.h"
#include "base/StandardStreams.h"
#include "base/Text.h"
#include "base/UserFolders.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/SystemColors.h"
#include "platform/x11/GadgetActivation.h"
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

// The folders whose qorva_<language>.qm come before the built-in ones.
QStringList TranslationFolders() {
    QStringList folders;
    for (const std::string& folder : AppPaths::ForExecutable(ExecutablePath()).DataFolders())
        folders << QFile::decodeName(QByteArray::fromStdString(folder));
    return folders;
}

// "qorva: " and a start-up message in the user's language on stderr. Most
// come before the translators are installed, some before any application
// object: they are loaded for the first message only. The values (%1, %2,
// ...) go in as their bytes, since a path or a display name need not be
// UTF-8, and a "%2" inside one stays as it is.
void Say(const char* source, std::initializer_list<std::string> values = {}) {
    static const EarlyTranslations translations(TranslationFolders());
    QString text = translations.Translate("Startup", source);
    // Each value's place is marked by a private-use character first.
    char16_t mark = 0xE000;
    for (std::size_t i = 0; i < values.size(); ++i)
        text = text.arg(QChar(mark++));
    std::string message = text.toStdString();
    mark = 0xE000;
    for (const std::string& value : values) {
        const std::string marker = QString(QChar(mark++)).toStdString();
        for (std::size_t at = message.find(marker); at != std::string::npos;
             at = message.find(marker, at + value.size()))
            message.replace(at, marker.size(), value);
    }
    std::fprintf(stderr, "qorva: %s\n", message.c_str());
}

// The largest factor taken from the environment: beyond it the window is
// larger than any monitor.
constexpr double kMaxScaleFactor = 8;

// A factor rounded half up to a whole one, 1 at least; none for text that is
// no number, not finite, not above 0 or above the largest factor. The toolkit
// given such a factor shows no window at all, or one far off the screen.
std::optional<QByteArray> WholeFactor(const QByteArray& text) {
    bool ok = false;
    const double f = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(f) || f <= 0 || f > kMaxScaleFactor)
        return std::nullopt;
    return QByteArray::number(std::max(1L, std::lround(f)));
}

// A variable whose factors cannot all be used is dropped whole: the desktop's
// own factor applies instead.
void IgnoreScaleVariable(const char* name) {
    const std::string value = EscapeControls(qgetenv(name).toStdString(), "\\\"");
    //: %1 the variable's name, %2 its value, %3 the largest factor (8).
    Say(QT_TRANSLATE_NOOP("Startup", "%1=\"%2\" を無視します: 倍率は0より大きく%3以下の数で"
                                     "なければなりません"),
        {name, value, QString::number(kMaxScaleFactor).toStdString()});
    qunsetenv(name);
}

void RoundScaleFactors() {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        if (const auto f = WholeFactor(qgetenv("QT_SCALE_FACTOR")))
            qputenv("QT_SCALE_FACTOR", *f);
        else
            IgnoreScaleVariable("QT_SCALE_FACTOR");
    }
    if (qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) {
        // "f;f;..." or "name=f;name=f;..."; empty entries are the toolkit's
        // to skip.
        QList<QByteArray> entries = qgetenv("QT_SCREEN_SCALE_FACTORS").split(';');
        bool usable = true;
        for (QByteArray& e : entries) {
            if (e.isEmpty())
                continue;
            const qsizetype eq = e.lastIndexOf('=');
            const auto f = WholeFactor(eq < 0 ? e : e.mid(eq + 1));
            if (!f) {
                usable = false;
                break;
            }
            e = eq < 0 ? *f : e.left(eq + 1) + *f;
        }
        if (usable)
            qputenv("QT_SCREEN_SCALE_FACTORS", entries.join(';'));
        else
            IgnoreScaleVariable("QT_SCREEN_SCALE_FACTORS");
    }
}

// False when there is no display to show the window on; the toolkit would
// abort with a less helpful message.
bool PrepareEnvironment() {
    // The desktop's scale is followed in whole steps, so that every pixel of
    // the pictures becomes an exact block: the toolkit rounds the screens'
    // factors, the factors given by hand are rounded here.
    RoundScaleFactors();
    // Docking and placement need the X11 view of the desktop; on Wayland this
    // runs through XWayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            Say(QT_TRANSLATE_NOOP("Startup",
                                  "ガジェットを表示する X ディスプレイがありません（DISPLAY が"
                                  "設定されていません）。デスクトップのセッションから起動して"
                                  "ください"));
            return false;
        }
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    return true;
}

// How long a second start waits for the running gadget's window to show
// (it may itself be starting).
constexpr int kForwardAttempts = 100;
constexpr useconds_t kForwardPause = 100'000; // microseconds
// After this many the holder's text is taken as missing for good.
constexpr int kUnpublishedAttempts = 5;

// A gadget already runs on this settings file: bring it forward instead of
// starting another. Always 0: the user's wish is served either way.
int BringRunningGadgetForward(const std::string& lockPath, const std::string& settingsFile) {
    const std::string file = EscapeControls(settingsFile);
    const std::string display = PrintableDisplayName(qgetenv("DISPLAY").toStdString());
    for (int attempt = 0; attempt < kForwardAttempts; ++attempt) {
        // "<pid> <display>", published as the holder took the lock.
        const std::string published = InstanceLock::ReadPublished(lockPath);
        const std::size_t space = published.find(' ');
        if (space != std::string::npos) {
            const long pid = std::strtol(published.c_str(), nullptr, 10);
            const std::string where = published.substr(space + 1);
            if (where != display) {
                //: %1 the settings file, %2 the display the running gadget is on.
                Say(QT_TRANSLATE_NOOP("Startup", "%1 で既に動いています（ディスプレイ %2）"),
                    {file, where});
                return 0;
            }
            if (pid > 0 && BringGadgetForward(pid)) {
                //: %1 the settings file.
                Say(QT_TRANSLATE_NOOP("Startup", "%1 で既に動いています。前面に出しました"),
                    {file});
                return 0;
            }
        } else if (attempt >= kUnpublishedAttempts) {
            // The holder publishes right after taking the lock: no text by
            // now means it could not write it (a full disk). The system's
            // table of locks still names it; its window is on this display
            // or it is not found.
            const long pid = InstanceLock::HolderOf(lockPath);
            if (pid > 0 && BringGadgetForward(pid)) {
                //: %1 the settings file.
                Say(QT_TRANSLATE_NOOP("Startup", "%1 で既に動いています。前面に出しました"),
                    {file});
                return 0;
            }
            if (pid <= 0) {
                //: %1 the settings file, %2 the lock file.
                Say(QT_TRANSLATE_NOOP("Startup",
                                      "%1 で既に動いていますが、どこで動いているかは %2 にも"
                                      "システムのロックの表にも書かれていません"),
                    {file, EscapeControls(lockPath)});
                return 0;
            }
        }
        ::usleep(kForwardPause);
    }
    //: %1 the settings file.
    Say(QT_TRANSLATE_NOOP("Startup", "%1 で既に動いています"), {file});
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Before anything opens a file or a connection: a launcher may start us
    // with stderr closed, and the X connection must not take its number.
    OpenClosedStandardDescriptors();
    // A file size limit fails a save like a full disk, not the process.
    LetFileSizeLimitFailWrites();
    InstanceRefusal refused;
    const Parsed<std::string> instanceOption = TakeInstanceOption(argc, argv, &refused);
    if (!instanceOption)
        return ReportInstanceRefusal(argc, argv, refused);
    const std::string& instance = instanceOption.Value();
    // Options print and exit before anything needs a display.
    if (const auto rc = RunCommandLine(argc, argv, instance, ProgramLayout()))
        return *rc;
    if (!PrepareEnvironment())
        return 1;
    // The toolkit aborts on a display it cannot open; say which one instead.
    std::optional<X11DisplayProbe> probe;
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && !probe.emplace().Opened()) {
        //: %1 the display's name (DISPLAY).
        Say(QT_TRANSLATE_NOOP("Startup", "ガジェットを表示する X ディスプレイがありません（\"%1\" "
                                         "を開けません）。DISPLAY と X サーバーが動いているかを"
                                         "確かめてください"),
            {PrintableDisplayName(qgetenv("DISPLAY").toStdString())});
        return 1;
    }
    // One gadget per settings file: a second start brings the first forward.
    const Layout layout = ProgramLayout();
    const std::string executable = ExecutablePath();
    const AppPaths paths = AppPaths::ForExecutable(executable, instance);
    const SettingsPlaces places = ChooseSettingsPlaces(paths, layout);
    const std::string settingsFile = places.write.empty() ? paths.settingsFile : places.write;
    InstanceLock lock(settingsFile, LockBases());
    if (lock.GetState() == InstanceLock::State::Busy)
        return BringRunningGadgetForward(lock.Path(), settingsFile);
    if (lock.GetState() == InstanceLock::State::Unavailable)
        //: %1 the settings file, %2 why it could not be locked.
        Say(QT_TRANSLATE_NOOP("Startup", "他のガジェットが %1 を使っていないことを確かめられません"
                                         "（ロックなし: %2）。このまま起動します"),
            {EscapeControls(settingsFile), EscapeControls(lock.Reason())});
    if (lock.GetState() == InstanceLock::State::Held)
        if (const Status published =
                lock.Publish(std::to_string(::getpid()) + " " +
                             PrintableDisplayName(qgetenv("DISPLAY").toStdString()));
            !published)
            //: %1 the system's reason.
            Say(QT_TRANSLATE_NOOP("Startup", "このガジェットが動いている場所を書き留められません"
                                             "（%1）。2回目の起動ではシステムのロックの表から"
                                             "探します"),
                {EscapeControls(published.Reason())});

    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QorvaApplication app(argc, argv);
    probe.reset();
    // The toolkit paints X11 windows only at 15 bits per pixel or more; on a
    // colour-mapped 8-bit display every window would stay blank.
    if (QGuiApplication::platformName() == QLatin1String("xcb") &&
        QGuiApplication::primaryScreen() && QGuiApplication::primaryScreen()->depth() < 15) {
        //: %1 the display's name (DISPLAY), %2 its bits per pixel.
        Say(QT_TRANSLATE_NOOP("Startup",
                              "ディスプレイ \"%1\" は1ピクセルあたり%2ビットです。ウィンドウは"
                              "15ビット以上でしか描けないため、ガジェットは空白のままになります。"
                              "X サーバーを1ピクセルあたり16ビットか24ビットで動かしてください"),
            {PrintableDisplayName(qgetenv("DISPLAY").toStdString()),
             std::to_string(QGuiApplication::primaryScreen()->depth())});
        return 1;
    }
    app.setApplicationName(QStringLiteral("Qorva"));
    app.setQuitOnLastWindowClosed(false);
    InstallSystemColors(app.palette());
    InstallFontSubstitutes();
    PreferProportionalJapanese();

    // Our texts, the standard buttons and the colour dialog in one language.
    InstallTranslations(app, TranslationFolders());

    try {
        MoonWindow window(executable, layout, instance);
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
