#pragma once
// The gadget's window: borderless, without a task-bar button, filled with one
// colour inside a raised edge, holding the moon picture and the age label.
// Dragged by its body; docks to sibling gadgets when dropped.

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "base/ExecutablePath.h"
#include "desktop/WindowSystem.h"
#include "gfx/Bitmap.h"

class QMenu;
class QAction;
class QSystemTrayIcon;
class MinuteClock;
class Autostart;
class Docking;
class GadgetSettings;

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
// background of its own.
class AutoSizeLabel : public QLabel {
public:
    explicit AutoSizeLabel(QWidget* parent);
    void SetCaption(const QString& text);
    void SetTextColor(std::int32_t color);
};

class MoonWindow : public QWidget {
public:
    explicit MoonWindow(const std::string& exePath = ExecutablePath());
    ~MoonWindow() override;

    MoonPicture* ImageMoon = nullptr;
    AutoSizeLabel* LabelMoon = nullptr;
    QMenu* PMenuMain = nullptr;
    QSystemTrayIcon* TrayIcon = nullptr;

    std::int32_t FillColor = 0x984E00;
    std::int32_t Dragging = 0;

    // True when start-up found a foreign settings file and the program ends.
    bool StartFailed() const { return startFailed_; }

    // Log-off or shut-down: save without closing.
    void WMEndSession();
    // A termination signal: close and save, reporting a failed save on the
    // error stream instead of a box nobody may be there to answer.
    void CloseQuietly();

    // The tray picture follows the moon picture.
    void UpdateTrayIcon(double age, std::int32_t principalPhase);

    // The popup menu's handler: tag 0 is the menu opening, 1 to 6 the items.
    void PMenuMainClick(int tag);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void FormCreate(const std::string& exePath);
    void FormClose();
    // The clock, the autostart entry, docking and the settings, in that order.
    void ReleaseObjects();
    void CreateMenu();
    void RunOptionsDialog();
    void AfterPointerEvent();
    void ApplyWindowClass();
    void UpdateExitSave();

    std::unique_ptr<WindowSystem> windows_;
    // The painted panel, kept in the screen's format until size or colour change.
    QImage panel_;
    std::int32_t panelColor_ = 0;
    QPoint dragOffset_;
    bool startFailed_ = false;
    bool closed_ = false;
    bool quiet_ = false;
    QAction* setShortcut_ = nullptr;
    QAction* deleteShortcut_ = nullptr;
};

extern MoonWindow* FQorva;
extern MinuteClock* Clock;
extern Autostart* StartupEntry;
extern Docking* WindowDocking;
extern GadgetSettings* Settings;
