#include "app/MoonWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QToolTip>
#include <QUrl>
#include <QtGui/qguiapplication_platform.h>
#include <cstdio>
#include <exception>

#include "app/Dialogs.h"
#include "app/EndOfSession.h"
#include "app/GadgetSettings.h"
#include "app/MoonLayout.h"
#include "app/SettingsFile.h"
#include "base/Product.h"
#include "clock/MinuteClock.h"
#include "desktop/Autostart.h"
#include "gfx/Canvas.h"
#include "gfx/Shading.h"
#include "moon/MoonAge.h"
#include "platform/qt/ImageView.h"
#include "platform/qt/QtTimer.h"
#include "platform/x11/WindowState.h"
#include "platform/x11/X11Windows.h"
#include "ui/OptionsDialog.h"

MoonWindow* FQorva = nullptr;
MinuteClock* Clock = nullptr;
DesktopHelper* FileHelper = nullptr;
GadgetSettings* Settings = nullptr;

namespace {

constexpr char kWindowClass[] = "TFQorva";
constexpr char kWindowInstance[] = "qorva";
constexpr int kFontPixelHeight = 11;
constexpr int kTraySize = 16;
constexpr int kTrayRadius = 7;
constexpr int kTrayAdjustRadius = 8; // the smallest picture's crescent rule

Display* X11Display() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

// The window system as docking sees it, except that our own window is asked
// for and moved through the toolkit, which owns its geometry.
class GadgetWindows : public WindowSystem {
public:
    GadgetWindows(Display* display, QWidget* self) : x11_(display), self_(self) {}
    WindowId WindowFromPoint(int x, int y,
                             std::span<const std::u16string_view> keepClasses) override {
        return x11_.WindowFromPoint(x, y, keepClasses);
    }
    WindowId GetParent(WindowId w) override { return x11_.GetParent(w); }
    std::u16string GetClassName(WindowId w) override { return x11_.GetClassName(w); }
    bool GetWindowRect(WindowId w, WindowRect& r) override {
        if (w != self_->winId())
            return x11_.GetWindowRect(w, r);
        const QRect g = self_->frameGeometry();
        r = {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
        return true;
    }
    void MoveWindow(WindowId w, int x, int y, int width, int height) override {
        if (w != self_->winId()) {
            x11_.MoveWindow(w, x, y, width, height);
            return;
        }
        self_->move(x, y);
        self_->update();
    }

private:
    X11Windows x11_;
    QWidget* self_;
};

} // namespace

MoonPicture::MoonPicture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MoonPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, ImageView(picture_));
}

AutoSizeLabel::AutoSizeLabel(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(false);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setContentsMargins(0, 0, 0, 0);
}

void AutoSizeLabel::SetCaption(const QString& text) {
    setText(text);
    const QFontMetrics fm(font());
    resize(fm.horizontalAdvance(text), fm.height());
}

void AutoSizeLabel::SetTextColor(std::int32_t color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ToQColor(color));
    setPalette(p);
}

MoonWindow::MoonWindow(const std::string& exePath)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint) {
    FQorva = this;
    setWindowTitle(QStringLiteral("Qorva"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(kFontPixelHeight);
    setFont(f);
    resize(100, 120);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);

    ImageMoon = new MoonPicture(this);
    ImageMoon->setGeometry(0, 0, 40, 40);
    LabelMoon = new AutoSizeLabel(this);
    LabelMoon->setGeometry(20, 99, 51, 13);
    LabelMoon->setText(QStringLiteral("LabelMoon"));
    CreateMenu();

    FormCreate(exePath);
}

MoonWindow::~MoonWindow() {
    if (!closed_ && !startFailed_)
        FormClose();
    if (FQorva == this)
        FQorva = nullptr;
}

void MoonWindow::CreateMenu() {
    PMenuMain = new QMenu(this);
    struct Item {
        int tag;
        const char* caption;
        bool visible;
    };
    const Item items[] = {
        {1, "オプション(&O)...", true},
        {0, "-", false},
        {2, "ヘルプ(&H)...", true},
        {3, "スタートアップに登録(&R)", true},
        {4, "スタートアップの解除(&D)", true},
        {5, "Qorvaについて(&A)...", false},
        {0, "-", true},
        {6, "終了(&X)", true},
    };
    for (const Item& it : items) {
        QAction* a = it.tag == 0 ? PMenuMain->addSeparator()
                                 : PMenuMain->addAction(QString::fromUtf8(it.caption));
        a->setData(it.tag);
        a->setVisible(it.visible);
        if (it.tag != 0)
            connect(a, &QAction::triggered, this, [this, tag = it.tag] { PMenuMainClick(tag); });
        if (it.tag == 3)
            setShortcut_ = a;
        if (it.tag == 4)
            deleteShortcut_ = a;
    }
    connect(PMenuMain, &QMenu::aboutToShow, this, [this] { PMenuMainClick(0); });

    TrayIcon = new QSystemTrayIcon(this);
    TrayIcon->setContextMenu(PMenuMain);
}

void MoonWindow::FormCreate(const std::string& exePath) {
    try {
        Clock = new MinuteClock(std::make_unique<QtTimer>());
        Clock->OnMinuteChanged = [] {
            if (Settings)
                Settings->RefreshMoon();
        };
        Clock->Start();
        if (Display* display = X11Display())
            windows_ = std::make_unique<GadgetWindows>(display, this);
        FileHelper = new DesktopHelper(windows_.get(), exePath);
        Settings = new GadgetSettings(exePath);
        if (Settings->LoadSettings() == 1) {
            Settings->LayoutWindow();
            Dragging = 0;
            ArmExitSave(Settings->IniPath, Settings->Record());
            TrayIcon->show();
            return;
        }
    } catch (...) {
        ReleaseObjects();
        startFailed_ = true;
        throw;
    }
    ShowMessage(QStringLiteral("Qorva を終了します"));
    ReleaseObjects();
    startFailed_ = true;
}

void MoonWindow::ReleaseObjects() {
    delete Clock;
    Clock = nullptr;
    delete FileHelper;
    FileHelper = nullptr;
    delete Settings;
    Settings = nullptr;
}

void MoonWindow::FormClose() {
    closed_ = true;
    if (Settings) {
        try {
            Settings->SaveSettings();
        } catch (const std::exception& e) {
            if (quiet_)
                std::fprintf(stderr, "qorva: %s\n", e.what());
            else
                ShowError(QStringLiteral("設定を保存できませんでした。\n") +
                          QString::fromUtf8(e.what()));
        }
    }
    DisarmExitSave();
    ReleaseObjects();
    if (TrayIcon)
        TrayIcon->hide();
}

void MoonWindow::WMEndSession() {
    if (!Settings)
        return;
    try {
        Settings->SaveSettings();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qorva: %s\n", e.what());
    }
}

void MoonWindow::CloseQuietly() {
    quiet_ = true;
    close();
}

void MoonWindow::closeEvent(QCloseEvent* e) {
    if (!closed_ && !startFailed_)
        FormClose();
    e->accept();
    QCoreApplication::quit();
}

void MoonWindow::UpdateExitSave() {
    if (Settings)
        ::UpdateExitSave(Settings->Record());
}

void MoonWindow::ApplyWindowClass() {
    // Sibling gadgets find us by this class; dialogs and menus keep theirs.
    if (Display* display = X11Display()) {
        SetWindowClass(display, winId(), kWindowClass, kWindowInstance);
        SetSkipTaskbar(display, winId());
    }
}

bool MoonWindow::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::WinIdChange:
        ApplyWindowClass();
        break;
    case QEvent::ToolTip: {
        // The picture lets the pointer through, so its hint is shown from here.
        auto* help = static_cast<QHelpEvent*>(e);
        if (ImageMoon->isVisible() && ImageMoon->geometry().contains(help->pos()))
            QToolTip::showText(help->globalPos(), ImageMoon->toolTip(), this,
                               ImageMoon->geometry());
        else
            QToolTip::hideText();
        return true;
    }
    default:
        break;
    }
    return QWidget::event(e);
}

void MoonWindow::paintEvent(QPaintEvent*) {
    if (panel_.size() != size() || panelColor_ != FillColor) {
        Bitmap panel(width(), height());
        Canvas canvas(panel);
        PaintRaisedPanel(canvas, width(), height(), FillColor);
        panel_ = ImageView(panel).convertToFormat(QImage::Format_RGB32);
        panelColor_ = FillColor;
    }
    QPainter p(this);
    p.drawImage(0, 0, panel_);
}

void MoonWindow::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        Dragging = 1;
        dragOffset_ = e->globalPosition().toPoint() - pos();
    }
    AfterPointerEvent();
}

void MoonWindow::mouseMoveEvent(QMouseEvent* e) {
    if (Dragging == 1 && (e->buttons() & Qt::LeftButton))
        move(e->globalPosition().toPoint() - dragOffset_);
    AfterPointerEvent();
}

void MoonWindow::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && Dragging == 1) {
        Dragging = 0;
        if (FileHelper)
            FileHelper->DockToSibling(winId());
    }
    AfterPointerEvent();
}

void MoonWindow::AfterPointerEvent() {
    // A window dragged above the screen comes back to its top edge; the left
    // edge is left alone.
    if (y() < 0)
        move(x(), 0);
}

void MoonWindow::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    UpdateExitSave();
}

void MoonWindow::contextMenuEvent(QContextMenuEvent* e) {
    PMenuMain->popup(e->globalPos());
}

void MoonWindow::UpdateTrayIcon(double age, std::int32_t principalPhase) {
    if (!TrayIcon || !Settings)
        return;
    // Drawn on a key colour that becomes transparent.
    constexpr Color kKey = 0xFF00FF;
    Bitmap b(kTraySize, kTraySize);
    Canvas c(b);
    c.FillRect(0, 0, kTraySize, kTraySize, kKey);
    const MoonColors colors =
        ColorsForAge(age, principalPhase, Settings->MoonColor, Settings->MoonShadowColor);
    DrawMoon(c, AdjustAgeForRadius(age, kTrayAdjustRadius), kTrayRadius, colors.lit, colors.shadow);
    QImage icon = ImageView(b).convertToFormat(QImage::Format_ARGB32);
    const QRgb key = ToQColor(kKey).rgb();
    for (int y = 0; y < icon.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(icon.scanLine(y));
        for (int x = 0; x < icon.width(); ++x)
            if (line[x] == key)
                line[x] = 0;
    }
    TrayIcon->setIcon(QIcon(QPixmap::fromImage(icon)));
}

void MoonWindow::PMenuMainClick(int tag) {
    switch (tag) {
    case 0: {
        const bool registered = FileHelper && FileHelper->IsStartupRegistered() == 1;
        setShortcut_->setVisible(!registered);
        deleteShortcut_->setVisible(registered);
        break;
    }
    case 1:
        RunOptionsDialog();
        break;
    case 2: {
        const QString path = Settings ? QString::fromStdU16String(Settings->HelpFile) : QString();
        if (!QFileInfo::exists(path)) {
            ShowError(QStringLiteral("ヘルプファイルが見つかりません。\n") + path);
            break;
        }
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            ShowError(QStringLiteral("ヘルプファイルを開けませんでした。\n") + path);
        break;
    }
    case 3:
        if (FileHelper &&
            AskYesNo(this,
                     QStringLiteral("コンピュータ起動時にQorvaを自動起動するようにしますか？")))
            if (FileHelper->RegisterStartup() == 0)
                ShowError(QStringLiteral("スタートアップに登録できませんでした。"));
        break;
    case 4:
        if (FileHelper &&
            AskYesNo(this, QStringLiteral("コンピュータ起動時のQorvaの自動起動を削除しますか？")))
            FileHelper->UnregisterStartup();
        break;
    case 5:
        ShowMessage(QStringLiteral("Qorva Version ") + QString::fromStdU16String(kVersionText) +
                    QStringLiteral("\n") + QString::fromStdU16String(kNoticeText));
        break;
    case 6:
        close();
        break;
    default:
        break;
    }
}

void MoonWindow::RunOptionsDialog() {
    if (!Settings)
        return;
    OptionSettings current;
    current.showAge = Settings->DispMoonAge != 0;
    current.moonHeight = Settings->MoonHeight;
    current.topMost = Settings->TopMost != 0;
    current.formColor = Settings->FormColor;
    current.timeColor = Settings->TimeColor;
    OptionsDialog dialog(nullptr, current, [](const OptionSettings& chosen) {
        if (!Settings)
            return;
        Settings->DispMoonAge = chosen.showAge ? 1 : 0;
        Settings->MoonHeight = chosen.moonHeight;
        Settings->TopMost = chosen.topMost ? 1 : 0;
        Settings->FormColor = chosen.formColor;
        Settings->TimeColor = chosen.timeColor;
        Settings->LayoutWindow();
        Settings->ApplyTopMost();
    });
    dialog.exec();
}
