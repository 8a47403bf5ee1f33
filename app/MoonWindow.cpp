#include "app/MoonWindow.h"

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <sys/stat.h>
#include <vector>

#include "app/Dialogs.h"
#include "app/EndOfSession.h"
#include "app/GadgetAccessibility.h"
#include "app/GadgetTexts.h"
#include "app/GadgetTray.h"
#include "app/MoonDetailsWindow.h"
#include "app/MoonLayout.h"
#include "app/Notifications.h"
#include "app/ObserverPlace.h"
#include "app/Translations.h"
#include "base/AtomicFile.h"
#include "base/FileError.h"
#include "base/Product.h"
#include "base/Text.h"
#include "clock/MinuteClock.h"
#include "clock/WallClock.h"
#include "desktop/Autostart.h"
#include "desktop/Docking.h"
#include "gfx/Canvas.h"
#include "gfx/Shading.h"
#include "moon/MoonAge.h"
#include "moon/MoonDrawing.h"
#include "platform/qt/ImageView.h"
#include "platform/qt/QtTimer.h"
#include "platform/x11/GadgetWindows.h"
#include "platform/x11/WindowState.h"
#include "platform/x11/X11Windows.h"
#include "sky/RiseTransitSet.h"
#include "ui/OptionsDialog.h"

namespace {

constexpr char kWindowInstance[] = "qorva";
constexpr int kFontPixelHeight = 11;
constexpr char16_t kSampleText[] = u"00.00";

QString Q(const std::u16string& s) {
    return QString::fromStdU16String(s);
}

// A file-system path for display only: the path itself stays bytes.
QString DisplayPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

WindowPoint ToPoint(QPoint p) {
    return {p.x(), p.y()};
}

QPoint ToQPoint(WindowPoint p) {
    return {p.x, p.y};
}

// The monitors' rectangles, in the window's units.
std::vector<MonitorRect> Monitors() {
    std::vector<MonitorRect> monitors;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        monitors.push_back({g.x(), g.y(), g.width(), g.height()});
    }
    return monitors;
}

} // namespace

MoonPicture::MoonPicture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Not marked opaque, though it covers every pixel: an opaque child is cut
    // out of the panel's paint region, and the panel's image is then copied
    // span by span, on helper threads, instead of in one block.
}

void MoonPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DrawPixelBlocks(p, 0, 0, ImageView(picture_));
}

AgeLabel::AgeLabel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void AgeLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignTop, text_);
}

void AgeLabel::SetCaption(const QString& text) {
    if (text != text_) {
        text_ = text;
        update();
    }
    const QFontMetrics fm(font());
    resize(fm.horizontalAdvance(text), fm.height());
}

void AgeLabel::SetTextColor(Color color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ToQColor(color));
    setPalette(p);
}

MoonWindow::MoonWindow(const std::string& executablePath, Layout layout,
                       const std::string& instance)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint),
      paths_(AppPaths::ForExecutable(executablePath, instance)), layout_(layout) {
    setWindowTitle(QStringLiteral("Qorva"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(kFontPixelHeight);
    setFont(f);
    resize(100, 120);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The hint is for whoever points at the gadget, whichever window has the
    // focus: the toolkit shows hints only over the active window otherwise.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // One element for the keyboard and for assistive technology.
    setFocusPolicy(Qt::StrongFocus);
    InstallGadgetAccessibility();

    picture_ = new MoonPicture(this);
    picture_->setGeometry(0, 0, 40, 40);
    label_ = new AgeLabel(this);
    label_->setGeometry(20, 99, 51, 13);
    SetDialogOwner(this);

    Start();
}

MoonWindow::~MoonWindow() {
    SetDialogOwner(nullptr);
    if (Live())
        SaveAndRelease();
}

void MoonWindow::EnsureMenu() {
    if (menu_)
        return;
    menu_ = new QMenu(this);
    auto add = [this](const char* caption, void (MoonWindow::*command)()) {
        QAction* a = menu_->addAction(QCoreApplication::translate("MoonWindow", caption));
        connect(a, &QAction::triggered, this, [this, command] { (this->*command)(); });
        return a;
    };
    actions_.options =
        add(QT_TRANSLATE_NOOP("MoonWindow", "オプション(&O)..."), &MoonWindow::RunOptionsDialog);
    actions_.place =
        add(QT_TRANSLATE_NOOP("MoonWindow", "場所(&P)..."), &MoonWindow::RunPlaceDialog);
    actions_.details =
        add(QT_TRANSLATE_NOOP("MoonWindow", "月の情報(&I)..."), &MoonWindow::OpenDetails);
    menu_->addSeparator()->setVisible(false);
    actions_.help = add(QT_TRANSLATE_NOOP("MoonWindow", "ヘルプ(&H)..."), &MoonWindow::OpenHelp);
    actions_.registerStartup = add(QT_TRANSLATE_NOOP("MoonWindow", "スタートアップに登録(&R)"),
                                   &MoonWindow::RegisterStartup);
    actions_.unregisterStartup = add(QT_TRANSLATE_NOOP("MoonWindow", "スタートアップの解除(&D)"),
                                     &MoonWindow::UnregisterStartup);
    actions_.about =
        add(QT_TRANSLATE_NOOP("MoonWindow", "Qorvaについて(&A)..."), &MoonWindow::ShowAbout);
    actions_.about->setVisible(false);
    actions_.southernView =
        add(QT_TRANSLATE_NOOP("MoonWindow", "南半球から見る(&S)"), &MoonWindow::ToggleSouthernView);
    actions_.southernView->setCheckable(true);
    actions_.asSeen =
        add(QT_TRANSLATE_NOOP("MoonWindow", "見たままの向き(&V)"), &MoonWindow::ToggleAsSeen);
    actions_.asSeen->setCheckable(true);
    if (notifications_)
        notifications_->AddToMenu(
            menu_, [this](const std::u16string& value) { state_.settings.notify = value; });
    menu_->addSeparator();
    actions_.exit = menu_->addAction(QCoreApplication::translate("MoonWindow", "終了(&X)"));
    connect(actions_.exit, &QAction::triggered, this, &QWidget::close);
    connect(menu_, &QMenu::aboutToShow, this, &MoonWindow::UpdateMenu);
    MarkMenuItems(menu_);
    UpdateMenu();
    if (tray_)
        tray_->SetMenu(menu_);
}

void MoonWindow::EnsureTrayIcon() {
    if (tray_)
        return;
    tray_ = new GadgetTray(this, [this] { OpenDetails(); });
    // A tray that draws its menus itself (over D-Bus) takes the menu now.
    EnsureMenu();
    if (life_ == WindowLife::Running) {
        Refresh();
        tray_->Show();
    }
}

QSystemTrayIcon* MoonWindow::Tray() {
    EnsureTrayIcon();
    return tray_->Icon();
}

void MoonWindow::ShowTrayIconIfTrayShows() {
    if (!tray_ && life_ == WindowLife::Running && GadgetTray::TrayShows())
        EnsureTrayIcon();
}

void MoonWindow::Start() {
    try {
        clock_ = std::make_unique<MinuteClock>(std::make_unique<QtTimer>());
        clock_->OnMinuteChanged = [this] { Refresh(); };
        clock_->OnClockJumped = [this] { Refresh(); };
        // A panel with a tray may come after the gadget (at log-in): each
        // tick looks for it until the icon is there.
        clock_->OnSecondChanged = [this] {
            if (trayAsked_)
                ShowTrayIconIfTrayShows();
        };
        clock_->Start();
        windows_ = MakeGadgetWindows(this);
        mapWatch_.emplace(this, [this] { AdoptServerPlace(); });
        // The default instance is the one named after the executable.
        autostart_ = std::make_unique<Autostart>(
            paths_.executable, "/proc/self/exe",
            paths_.instance == paths_.baseName ? std::string() : paths_.instance);
        docking_ = std::make_unique<Docking>(*windows_);
        if (LoadSettingsAndPlace()) {
            Relayout();
            // Placed once its size is known: the monitor rules need it.
            PlaceFromSettings();
            dragging_ = false;
            ArmExitSave(places_, state_);
            life_ = WindowLife::Running;
            StartNotifications();
            return;
        }
    } catch (...) {
        ReleaseHelpers();
        life_ = WindowLife::StartFailed;
        throw;
    }
    ShowMessage(QCoreApplication::translate("MoonWindow", "Qorva を終了します"));
    ReleaseHelpers();
    life_ = WindowLife::StartFailed;
}

bool MoonWindow::LoadSettingsAndPlace() {
    places_ = ChooseSettingsPlaces(paths_, layout_);
    if (!places_.write.empty())
        RemoveStaleTemporaryFiles(places_.write);
    GadgetSettings loaded = GadgetSettings::Defaults();
    try {
        if (ReadSettingsAsAtStart(places_, loaded) == LoadResult::Foreign) {
            // Named, so the user knows which file to mend or move away.
            ShowMessage(
                QCoreApplication::translate("MoonWindow", "Qorva のデータファイルではありません") +
                u'\n' + DisplayPath(places_.read));
            return false;
        }
    } catch (const FileRefused& e) {
        // Not a file we would write: refused like a foreign one, naming it.
        ShowError(
            QCoreApplication::translate("MoonWindow", "Qorva のデータファイルではありません") +
            u'\n' + QString::fromUtf8(e.what()));
        return false;
    }
    state_.settings = loaded;
    ApplyTopMost();
    return true;
}

void MoonWindow::PlaceFromSettings() {
    move(ToQPoint(state_.placement.Start(state_.settings.top, state_.settings.left, width(),
                                         height(), Monitors())));
    WatchMonitors();
}

void MoonWindow::WatchMonitors() {
    // Queued: while a monitor goes the toolkit's list still holds it, and
    // the others' geometry follows in separate events.
    auto again = [this] { QTimer::singleShot(0, this, &MoonWindow::KeepOnMonitors); };
    auto watch = [this, again](QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, this, again);
    };
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [watch, again](QScreen* screen) {
        watch(screen);
        again();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, again);
}

void MoonWindow::KeepOnMonitors() {
    if (dragging_ || !Live())
        return;
    state_.placement.Shown(ToPoint(pos()));
    if (const QPoint to = ToQPoint(state_.placement.KeepOnMonitors(width(), height(), Monitors()));
        pos() != to)
        move(to);
}

void MoonWindow::ReleaseHelpers() {
    clock_.reset();
    autostart_.reset();
    docking_.reset();
}

void MoonWindow::SaveAndRelease() {
    life_ = WindowLife::Closed;
    state_.placement.Shown(ToPoint(pos()));
    SaveSettingsReporting(places_, state_.ToSave(), quiet_ ? SaveReport::Stderr : SaveReport::Box);
    DisarmExitSave();
    ReleaseHelpers();
    if (tray_)
        tray_->Hide();
}

void MoonWindow::SaveForSessionEnd() {
    if (!Live())
        return;
    state_.placement.Shown(ToPoint(pos()));
    SaveSettingsReporting(places_, state_.ToSave(), SaveReport::Stderr);
}

void MoonWindow::CloseQuietly() {
    quiet_ = true;
    close();
}

void MoonWindow::closeEvent(QCloseEvent* e) {
    if (Live())
        SaveAndRelease();
    e->accept();
    QCoreApplication::quit();
}

void MoonWindow::ApplyTopMost() {
    const bool on = state_.settings.StaysOnTop();
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    if (flags != windowFlags()) {
        QWindow* handle = windowHandle();
        if (handle && testAttribute(Qt::WA_WState_Created)) {
            // Switched on the live window, which keeps its place, size, class
            // and state: changing the widget's flags would recreate it.
            overrideWindowFlags(flags);
            handle->setFlags(flags);
        } else {
            setWindowFlags(flags);
        }
    }
    if (on && isVisible())
        raise();
    winId(); // creates the native window if it does not exist yet
}

void MoonWindow::Relayout() {
    formColor_ = state_.settings.formColor;
    const int height = state_.settings.EffectiveMoonHeight();
    label_->hide();
    int labelWidth = 0;
    int labelHeight = 0;
    if (state_.settings.ShowsAge()) {
        label_->SetCaption(Q(std::u16string(kSampleText)));
        labelWidth = label_->width();
        labelHeight = label_->height();
    }
    const MoonLayout layout =
        LayoutForMoon(height, state_.settings.AgeLabel(), labelWidth, labelHeight);
    setFixedSize(layout.windowWidth, layout.windowHeight);
    if (layout.labelVisible) {
        label_->move(label_->x(), layout.labelTop);
        label_->SetTextColor(state_.settings.timeColor);
        label_->show();
    }
    const int p = PictureSize(height);
    picture_->setGeometry(PictureLeft(width(), p), PictureTop(height), p, p);
    picture_->show();
    Refresh();
}

void MoonWindow::Refresh() {
    const int height = state_.settings.EffectiveMoonHeight();
    Bitmap& picture = picture_->Picture();
    picture.SetSize(picture_->width(), picture_->height());

    // One Moon for everything drawn this minute: the gadget, the tray and
    // the details window. The place and the position only when a picture
    // turns as seen or the details window shows the sky.
    const bool detailsShown = details_ && details_->isVisible();
    const MinuteMoon& minute = minuteMoon_.At(NowInstant(), state_.settings,
                                              state_.settings.TurnsAsSeen() || detailsShown);
    shown_ = minute.moon;
    const MoonView view = ViewAsSeen(state_.settings, shown_.state.age, minute.BrightLimb());
    DrawPhasePicture(picture, shown_.state, MoonRadius(height), MoonPictureColors(state_.settings),
                     view);

    const QString text = Q(FormatAge(shown_.state.age));
    // The label takes its text's width, so it is centred again with each text.
    label_->SetCaption(text);
    label_->move(LabelLeft(width(), label_->width()), label_->y());
    picture_->update();
    UpdateTrayIcon(shown_.state, view);
    // Only while a screen reader listens: one that comes later asks for the
    // name, and the formatting stays out of start-up.
    if (QAccessible::isActive()) {
        if (const QString name = AccessibleName(); name != spokenName_) {
            spokenName_ = name;
            NotifyNameChanged(this);
        }
    }
    if (detailsShown)
        details_->Refresh(state_.settings, minute);
    update();
}

void MoonWindow::ApplyWindowClass() {
    // Sibling gadgets find us by this class; dialogs and menus keep theirs.
    if (Display* display = ToolkitDisplay()) {
        SetWindowClass(display, winId(), kGadgetWindowClass, kWindowInstance);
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
        if (picture_->isVisible() && picture_->geometry().contains(help->pos()))
            QToolTip::showText(help->globalPos(), Hint(), this, picture_->geometry());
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
    // Painted at 1x and enlarged in whole blocks, kept until size, colour or
    // scale change.
    const int scale = WholeScale(*this);
    if (panelImage_.size() != size() * scale || panelImageColor_ != formColor_) {
        Bitmap panel(width(), height());
        Canvas canvas(panel);
        PaintRaisedPanel(canvas, width(), height(), formColor_);
        panelImage_ = PixelBlocks(ImageView(panel).convertToFormat(QImage::Format_RGB32), scale);
        panelImageColor_ = formColor_;
    }
    QPainter p(this);
    p.drawImage(0, 0, panelImage_);
    if (ShowsFocusMark()) {
        // A dotted frame just inside the raised edge, in the age's colour,
        // which the user picked to read on this background.
        p.setPen(QPen(ToQColor(state_.settings.timeColor), 1, Qt::DotLine));
        p.drawRect(QRect(1, 1, width() - 3, height() - 3));
    }
    // Asking whether a tray shows takes milliseconds (a D-Bus round trip):
    // asked once the window is on the screen, not before.
    if (!trayAsked_ && life_ == WindowLife::Running) {
        trayAsked_ = true;
        QTimer::singleShot(0, this, &MoonWindow::ShowTrayIconIfTrayShows);
    }
}

void MoonWindow::mousePressEvent(QMouseEvent* e) {
    if (keyboardFocus_) {
        keyboardFocus_ = false;
        update();
    }
    if (e->button() == Qt::LeftButton) {
        dragging_ = true;
        state_.placement.Chosen();
        dragOffset_ = e->globalPosition().toPoint() - pos();
    }
    KeepTopOnScreen();
}

void MoonWindow::mouseMoveEvent(QMouseEvent* e) {
    if (dragging_ && (e->buttons() & Qt::LeftButton))
        move(e->globalPosition().toPoint() - dragOffset_);
    KeepTopOnScreen();
}

void MoonWindow::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && dragging_) {
        dragging_ = false;
        if (docking_)
            docking_->DockToSibling(winId());
    }
    KeepTopOnScreen();
}

void MoonWindow::KeepTopOnScreen() {
    if (const QPoint to =
            ToQPoint(state_.placement.KeepTop(ToPoint(pos()), width(), height(), Monitors()));
        pos() != to)
        move(to);
}

void MoonWindow::AdoptServerPlace() {
    // The window manager has taken the window; the toolkit may have kept the
    // frame's first place instead of the one the window shows at.
    if (dragging_ || !Live())
        return;
    const std::optional<QPoint> shown = ServerWindowPlace(this);
    if (!shown)
        return;
    const WindowPlacement::Adoption a =
        state_.placement.AdoptServerPlace(ToPoint(*shown), ToPoint(pos()));
    for (const WindowPoint to : a.moves)
        move(ToQPoint(to));
    if (a.askedAgain)
        return;
    // The widget may hold the right place while its native window kept the
    // frame's first one: mapToGlobal (the keyboard's menu) reads the latter.
    if (QWindow* w = windowHandle(); w && w->position() != *shown)
        w->setPosition(*shown);
}

void MoonWindow::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    // Where it shows is what a save writes once the user has placed it.
    state_.placement.Shown(ToPoint(pos()));
}

void MoonWindow::contextMenuEvent(QContextMenuEvent* e) {
    // From the keyboard the menu opens at the gadget, not at the pointer.
    if (e->reason() == QContextMenuEvent::Keyboard) {
        OpenMenuAtGadget();
        return;
    }
    EnsureMenu();
    menu_->popup(e->globalPos());
}

void MoonWindow::OpenMenuAtGadget() {
    EnsureMenu();
    // The Menu key may come both as a key and as a context-menu request.
    if (menu_->isVisible())
        return;
    menu_->popup(mapToGlobal(QPoint(0, height())));
}

void MoonWindow::keyPressEvent(QKeyEvent* e) {
    if (!keyboardFocus_) {
        keyboardFocus_ = true;
        update();
    }
    const bool shiftOnly = e->modifiers() == Qt::ShiftModifier;
    const bool plain = e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (plain) {
            OpenDetails();
            return;
        }
        break;
    case Qt::Key_Menu:
        OpenMenuAtGadget();
        return;
    case Qt::Key_F10:
        if (shiftOnly) {
            OpenMenuAtGadget();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(e);
}

void MoonWindow::focusInEvent(QFocusEvent* e) {
    // Tab and shortcuts come from the keyboard; a click or the window
    // manager's activation shows no mark until a key is pressed.
    const Qt::FocusReason r = e->reason();
    keyboardFocus_ =
        r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason;
    update();
    QWidget::focusInEvent(e);
}

void MoonWindow::focusOutEvent(QFocusEvent* e) {
    keyboardFocus_ = false;
    update();
    QWidget::focusOutEvent(e);
}

void MoonWindow::UpdateTrayIcon(const MoonState& moon, const MoonView& view) {
    if (!tray_ || life_ == WindowLife::StartFailed)
        return;
    tray_->Draw(moon, view, state_.settings, WholeScale(*this), Hint());
}

QString MoonWindow::AccessibleName() const {
    return SpokenName(shown_);
}

QString MoonWindow::Hint() {
    return HintText(shown_, comingPhase_.After(shown_.at));
}

void MoonWindow::UpdateMenu() {
    const bool registered = autostart_ && autostart_->IsRegistered();
    actions_.registerStartup->setVisible(!registered);
    actions_.unregisterStartup->setVisible(registered);
    actions_.southernView->setChecked(state_.settings.SouthernView());
    actions_.asSeen->setChecked(state_.settings.TurnsAsSeen());
    if (notifications_)
        notifications_->UpdateMenu();
}

void MoonWindow::StartNotifications() {
    notifications_ = std::make_unique<Notifications>(
        this, places_.write.empty() ? paths_.settingsFile : places_.write,
        [this]() -> const GadgetSettings& { return state_.settings; },
        [this]() -> std::optional<sky::Place> {
            // The gadget's place, looked up only when it may have changed.
            const std::optional<ObserverPlace>& p = minuteMoon_.Places().For(state_.settings);
            return p ? std::optional(p->place) : std::nullopt;
        });
    notifications_->Watch(*clock_);
    // The first check once the window shows.
    QTimer::singleShot(0, this, [this] {
        if (notifications_ && Live())
            notifications_->Check();
    });
}

void MoonWindow::OpenHelp() {
    const std::string page = FindHelpPage(paths_.DataFolders());
    const QString path = DisplayPath(page);
    if (page.empty()) {
        // Every place looked at, so the user knows where a page belongs.
        QString looked;
        for (const std::string& folder : paths_.DataFolders())
            looked += u'\n' + DisplayPath(HelpPageForShownLanguage(folder + "/qorva.html"));
        ShowError(QCoreApplication::translate("MoonWindow", "ヘルプファイルが見つかりません。") +
                  looked);
        return;
    }
    // Percent-encoded from the bytes, so a name that is not UTF-8 still
    // reaches the same file.
    const QUrl url =
        QUrl::fromEncoded("file://" + QByteArray::fromStdString(page).toPercentEncoding("/"));
    if (!QDesktopServices::openUrl(url))
        ShowError(QCoreApplication::translate("MoonWindow", "ヘルプファイルを開けませんでした。") +
                  u'\n' + path);
}

void MoonWindow::RegisterStartup() {
    if (!autostart_ ||
        !AskYesNo(this,
                  QCoreApplication::translate(
                      "MoonWindow", "コンピュータ起動時にQorvaを自動起動するようにしますか？")))
        return;
    if (const Status s = autostart_->Register(); !s)
        ShowError(
            QCoreApplication::translate("MoonWindow", "スタートアップに登録できませんでした。") +
            u'\n' + QString::fromStdString(s.Reason()));
}

void MoonWindow::UnregisterStartup() {
    if (!autostart_ ||
        !AskYesNo(this, QCoreApplication::translate(
                            "MoonWindow", "コンピュータ起動時のQorvaの自動起動を削除しますか？")))
        return;
    if (const Status s = autostart_->Unregister(); !s)
        std::fprintf(stderr, "qorva: %s\n", s.Reason().c_str());
}

void MoonWindow::ShowAbout() {
    //: %1 the version number.
    ShowMessage(QCoreApplication::translate("MoonWindow", "Qorva Version %1")
                    .arg(QString::fromStdU16String(kVersionText)) +
                QStringLiteral("\n") + NoticeText());
}

void MoonWindow::RunOptionsDialog() {
    if (!Live())
        return;
    // Owned by the gadget, so the window manager keeps it above the
    // program's other windows (the details window among them).
    OptionsDialog dialog(DialogParent(), state_.settings, [this](const GadgetSettings& chosen) {
        CopyDialogFields(chosen, state_.settings);
        Relayout();
        ApplyTopMost();
    });
    // On the gadget's monitor, where the user is looking.
    dialog.CenterOn(DialogScreen());
    FocusWhenShown(dialog);
    dialog.exec();
}

void MoonWindow::RunPlaceDialog() {
    if (!Live())
        return;
    ::RunPlaceDialog(state_.settings, [this](const GadgetSettings& chosen) {
        state_.settings.latitude = chosen.latitude;
        state_.settings.longitude = chosen.longitude;
        Refresh();
    });
}

void MoonWindow::OpenDetails() {
    if (!Live())
        return;
    // Made at first use, so the start stays quick.
    if (!details_)
        details_ = new MoonDetailsWindow(this);
    details_->Refresh(state_.settings, minuteMoon_.At(NowInstant(), state_.settings, true));
    details_->Open();
}

void MoonWindow::ToggleSouthernView() {
    if (!Live())
        return;
    // From the setting, not the item's state: a hand-edited value other than
    // 1 reads as north, and the item follows.
    state_.settings.hemisphere = state_.settings.SouthernView() ? 0 : 1;
    if (menu_)
        actions_.southernView->setChecked(state_.settings.SouthernView());
    Refresh();
}

void MoonWindow::ToggleAsSeen() {
    if (!Live())
        return;
    // As the southern view: from the setting, a hand-edited value reads as off.
    state_.settings.orientation = state_.settings.TurnsAsSeen() ? 0 : 1;
    if (menu_)
        actions_.asSeen->setChecked(state_.settings.TurnsAsSeen());
    Refresh();
}
