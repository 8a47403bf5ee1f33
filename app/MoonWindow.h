#pragma once
// The gadget's window: borderless, without a task-bar button, filled with one
// colour inside a raised edge, holding the moon picture and the age label.
// Dragged by its body; docks to sibling gadgets when dropped. It owns its
// settings, clock, menu, tray icon and desktop helpers.

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/AppPaths.h"
#include "app/GadgetState.h"
#include "app/MoonSnapshot.h"
#include "base/ExecutablePath.h"
#include "clock/WallClock.h"
#include "gfx/Bitmap.h"
#include "moon/MoonDrawing.h"
#include "platform/x11/GadgetWindows.h"
#include "settings/GadgetSettings.h"

class QMenu;
class QAction;
class QSystemTrayIcon;
class GadgetTray;
class MinuteClock;
class Autostart;
class Docking;
class WindowSystem;
class MoonDetailsWindow;
class Notifications;
struct MoonState;

// The moon picture: shows its bitmap, lets the pointer through to the window.
class MoonPicture : public QWidget {
public:
    explicit MoonPicture(QWidget* parent);
    Bitmap& Picture() { return picture_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Bitmap picture_;
};

// A label that takes exactly the size of its text in its font, with no
// background of its own. One line of plain text needs none of a label
// widget's machinery, which start-up would otherwise load.
class AgeLabel : public QWidget {
public:
    explicit AgeLabel(QWidget* parent);
    void SetCaption(const QString& text);
    void SetTextColor(Color color);
    const QString& text() const { return text_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString text_;
};

// Where the window is in its life. Commands, saves and the exit save act
// only while it starts or runs; a failed start or a close ends it for good.
enum class WindowLife {
    Starting,
    Running,
    StartFailed,
    Closed,
};

class MoonWindow : public QWidget {
    Q_OBJECT

public:
    // The settings go where layout puts them for the instance (empty: the
    // default one, named after the executable).
    explicit MoonWindow(const std::string& executablePath = ExecutablePath(),
                        Layout layout = Layout::Portable, const std::string& instance = {});
    ~MoonWindow() override;

    // One action per menu command.
    struct MenuActions {
        QAction* options = nullptr;
        QAction* place = nullptr;
        QAction* details = nullptr;
        QAction* help = nullptr;
        QAction* registerStartup = nullptr;
        QAction* unregisterStartup = nullptr;
        QAction* about = nullptr;
        QAction* southernView = nullptr;
        QAction* asSeen = nullptr;
        QAction* exit = nullptr;
    };

    // True when start-up found a foreign settings file and the program ends.
    bool StartFailed() const { return life_ == WindowLife::StartFailed; }

    GadgetSettings& Settings() { return state_.settings; }
    // The settings and the window's place, as every save reads them.
    const GadgetState& State() const { return state_; }
    AppPaths& Paths() { return paths_; }
    // Where the settings were read from and go to (chosen at start).
    SettingsPlaces& Places() { return places_; }
    MinuteClock& Clock() { return *clock_; }
    MoonPicture* Picture() const { return picture_; }
    AgeLabel* Label() const { return label_; }
    // The menu and its actions are made when first needed.
    QMenu* Menu() {
        EnsureMenu();
        return menu_;
    }
    const MenuActions& Actions() {
        EnsureMenu();
        return actions_;
    }
    // Made when a tray shows it, or when first asked for.
    QSystemTrayIcon* Tray();
    // Null until first opened.
    MoonDetailsWindow* Details() const { return details_; }
    bool IsDragging() const { return dragging_; }
    // The clock and the desktop helper go when the window closes or fails to
    // start: nothing ticks or saves afterwards.
    bool HelpersReleased() const { return !clock_ && !autostart_ && !docking_; }
    // The colour the raised panel is painted in.
    Color FormColor() const { return formColor_; }

    // Sizes the window and its parts after the settings, then refreshes.
    void Relayout();
    // Draws the moon and its age for the current time, and the details window
    // while it is open.
    void Refresh();
    // The hint of the picture and the tray icon: the age, the phase, the lit
    // part and the next principal phase as last drawn.
    QString Hint();
    // The gadget as a screen reader names it: the age, phase and lit part.
    QString AccessibleName() const;
    // The commands the keyboard reaches on the focused gadget: Enter or Space
    // opens the details window, the Menu key or Shift+F10 the menu.
    void OpenDetailsWindow() { OpenDetails(); }
    void OpenMenuAtGadget();
    // Whether the focus mark is drawn: the gadget has the focus and the
    // keyboard was used on it since (a click gives the focus unmarked).
    bool ShowsFocusMark() const { return hasFocus() && keyboardFocus_; }
    // Keeps the window above the others, or not, as the settings say.
    void ApplyTopMost();
    // Shows the register or the unregister item, whichever applies.
    void UpdateMenu();

    // Log-off or shut-down: save without closing.
    void SaveForSessionEnd();
    // A termination signal: close and save, reporting a failed save on the
    // error stream instead of a box nobody may be there to answer.
    void CloseQuietly();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool Live() const { return life_ == WindowLife::Starting || life_ == WindowLife::Running; }
    void Start();
    bool LoadSettingsAndPlace();
    void PlaceFromSettings();
    void SaveAndRelease();
    void ReleaseHelpers();
    void EnsureMenu();
    void EnsureTrayIcon();
    void StartNotifications();
    void ShowTrayIconIfTrayShows();
    void RunOptionsDialog();
    void RunPlaceDialog();
    void OpenDetails();
    void ToggleSouthernView();
    void ToggleAsSeen();
    void OpenHelp();
    void RegisterStartup();
    void UnregisterStartup();
    void ShowAbout();
    void KeepTopOnScreen();
    void AdoptServerPlace();
    // Monitors came, went or changed size: the monitor rule once more.
    void WatchMonitors();
    void KeepOnMonitors();
    void ApplyWindowClass();
    void UpdateTrayIcon(const MoonState& moon, const MoonView& view);

    AppPaths paths_;
    Layout layout_;
    SettingsPlaces places_;
    GadgetState state_; // read by every save, the one at process exit too
    std::unique_ptr<MinuteClock> clock_;
    std::unique_ptr<WindowSystem> windows_;
    std::unique_ptr<Autostart> autostart_;
    std::unique_ptr<Docking> docking_;
    std::optional<MapWatch> mapWatch_;
    std::unique_ptr<Notifications> notifications_; // made once the window runs

    MoonPicture* picture_ = nullptr;
    AgeLabel* label_ = nullptr;
    QMenu* menu_ = nullptr;
    GadgetTray* tray_ = nullptr;
    MenuActions actions_;
    MoonDetailsWindow* details_ = nullptr;

    Color formColor_ = kDefaultFormColor;
    // The painted panel, kept in the screen's format until size or colour change.
    QImage panelImage_;
    Color panelImageColor_ = 0;
    bool dragging_ = false;
    bool trayAsked_ = false; // whether a tray shows, first asked after the first paint
    QPoint dragOffset_;
    WindowLife life_ = WindowLife::Starting;
    bool quiet_ = false;
    // The minute's Moon, with the place and the position from it, made once
    // for every window.
    MinuteMoonMaker minuteMoon_;
    // The Moon as last drawn, and the next principal phase after it.
    MoonSnapshot shown_;
    ComingPhase comingPhase_;
    QString spokenName_; // as assistive technology was last told
    bool keyboardFocus_ = false;
};
