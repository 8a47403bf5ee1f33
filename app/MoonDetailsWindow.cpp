#include "app/MoonDetailsWindow.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "app/LocalFormats.h"
#include "app/MoonSnapshot.h"
#include "app/Translations.h"
#include "moon/MoonAge.h"
#include "moon/MoonDrawing.h"
#include "moon/MoonPhases.h"
#include "sky/LunarMonth.h"

namespace {

// The window's texts, each in one place.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(MoonDetailsWindow)
};
QString TitleText() {
    return Tr::tr("月の情報");
}
const char* const kAgeCaption = QT_TRANSLATE_NOOP("MoonDetailsWindow", "月齢");
const char* const kPhaseCaption = QT_TRANSLATE_NOOP("MoonDetailsWindow", "月相");
const char* const kLitCaption = QT_TRANSLATE_NOOP("MoonDetailsWindow", "輝面比");

QString PhaseName(MoonPhase phase) {
    // The Japanese names are the source texts; other languages translate them.
    const std::string_view name = PhaseJapaneseName(phase);
    return QCoreApplication::translate("MoonPhase", std::string(name).c_str());
}

// The phase row: in Japanese the Moon's name by the day of the lunar month,
// as Japanese almanacs give it; other languages have no such names and show
// the phase by the Moon's shape.
QString MoonNameNow(Instant now, MoonPhase phase) {
    if (ShownLanguage() == QLatin1String("ja"))
        return QString::fromUtf8(sky::JapaneseMoonNameAt(now, &sky::MachineLocalDate));
    return PhaseName(phase);
}

// The room the window manager's frame takes around the window: measured
// once the window has been shown, guessed before (a title bar and thin
// borders, generous rather than short).
QMargins FrameAllowance(const QWidget* w) {
    const QRect f = w->frameGeometry(), g = w->geometry();
    if (f != g && f.contains(g))
        return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                f.bottom() - g.bottom()};
    return {8, 32, 8, 8};
}

int Clamped(int value, int low, int high) {
    return std::max(low, std::min(value, high));
}

// Forgets the size hints a layout and the layouts inside it keep. They are
// renewed when a layout is next activated, which for a window not yet shown
// is its show: measured before, texts set since would count as they were.
void ForgetSizeHints(QLayoutItem* item) {
    item->invalidate();
    if (QLayout* layout = item->layout())
        for (int i = 0; i < layout->count(); ++i)
            ForgetSizeHints(layout->itemAt(i));
}

// The size the widget's content asks for now.
QSize SizeHintNow(QWidget* widget) {
    for (QWidget* w : widget->findChildren<QWidget*>()) {
        w->updateGeometry();
        if (w->layout())
            ForgetSizeHints(w->layout());
    }
    if (widget->layout())
        ForgetSizeHints(widget->layout());
    return widget->sizeHint();
}

// The scroll area hands every key on to the window: Page Up and Page Down
// move the calendar's month there rather than scroll. Tab still scrolls the
// focused part into view.
class PassKeysScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    void keyPressEvent(QKeyEvent* e) override { e->ignore(); }
};

} // namespace

MoonDetailsWindow::MoonDetailsWindow(QWidget* gadget)
    : QWidget(gadget, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), gadget_(gadget) {
    setWindowTitle(TitleText());
    // The system's palette and font, not the gadget's own colours: a window
    // does not inherit them from its parent unless asked to.
    setAttribute(Qt::WA_WindowPropagation, false);

    auto* content = new QWidget;
    // Made in reading order (caption, then its value), the order assistive
    // technology reads them in.
    auto* form = new QFormLayout;
    const auto row = [&](const char* caption) {
        auto* label = new QLabel(Tr::tr(caption), content);
        QLabel* value = NewValueLabel(content);
        label->setBuddy(value);
        form->addRow(label, value);
        return value;
    };
    age_ = row(kAgeCaption);
    phase_ = row(kPhaseCaption);
    lit_ = row(kLitCaption);

    coming_ = new ComingEvents(content);
    sky_ = new SkySection(content);
    calendar_ = new MoonCalendar(content);

    // The figures of now, what comes and the sky on the left, the month on
    // the right.
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addSpacing(6);
    left->addWidget(coming_);
    left->addSpacing(6);
    left->addWidget(sky_);
    left->addStretch(1);

    auto* columns = new QHBoxLayout(content);
    columns->addLayout(left);
    columns->addSpacing(12);
    columns->addWidget(calendar_, 0, Qt::AlignTop);

    scroll_ = new PassKeysScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);

    // Tab goes through the parts as they are read: now, the coming events,
    // the sky, then the month (made last, so last in the chain).
    QList<QWidget*> chain{age_, phase_, lit_};
    chain += sky_->FocusChain();
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    // Escape closes the window wherever the focus is.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void MoonDetailsWindow::Refresh(const GadgetSettings& settings, const MinuteMoon& minute) {
    const MoonSnapshot& moon = minute.moon;
    const Instant now = moon.at;
    SetCaptionedText(age_, Tr::tr(kAgeCaption),
                     QString::fromStdU16String(FormatAge(moon.state.age)));
    SetCaptionedText(phase_, Tr::tr(kPhaseCaption), NameNow(now, moon.phase));
    // %1 the lit part in per cent, with one decimal.
    SetCaptionedText(lit_, Tr::tr(kLitCaption),
                     QCoreApplication::translate("MoonDetailsWindow", "%1%")
                         .arg(FormatLocale(QLocale()).toString(100.0 * moon.litFraction, 'f', 1)));

    const std::optional<sky::Place> where =
        minute.observer ? std::optional<sky::Place>(minute.observer->place) : std::nullopt;
    calendar_->Refresh(settings, now, where);
    coming_->Refresh(now, where);
    sky_->Refresh(settings, minute);
}

QString MoonDetailsWindow::NameNow(Instant now, MoonPhase phase) {
    if (ShownLanguage() != QLatin1String("ja"))
        return PhaseName(phase);
    // The name of the lunar month's day: looked for once a local day (its
    // midnight, which moves with the time zone too), as it asks for the
    // month's new moons.
    const WallClockTime d = LocalTime(now);
    const Instant midnight = FromLocalTime({d.year, d.month, d.day, 0, 0, 0});
    if (!dayName_ || dayName_->first != midnight)
        dayName_.emplace(midnight, MoonNameNow(now, phase));
    return dayName_->second;
}

void MoonDetailsWindow::Open() {
    if (!isVisible()) {
        QScreen* screen = gadget_ ? gadget_->screen() : this->screen();
        const QRect area = screen ? screen->availableGeometry() : QRect();
        // The content's own size where the screen has room, else the screen's
        // less the window manager's frame; the rest scrolls, up and down
        // only: where the two columns are wider than the screen, the month
        // goes under the figures.
        QWidget* inside = scroll_->widget();
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const QMargins frame = FrameAllowance(this);
        auto* columns = qobject_cast<QBoxLayout*>(inside->layout());
        if (columns)
            columns->setDirection(QBoxLayout::LeftToRight);
        QSize content = SizeHintNow(inside);
        if (columns && area.isValid() &&
            content.width() + bar > area.width() - frame.left() - frame.right()) {
            columns->setDirection(QBoxLayout::TopToBottom);
            content = SizeHintNow(inside);
        }
        QSize want(content.width() + bar, content.height() + bar);
        if (area.isValid()) {
            want = want.boundedTo(area.size().shrunkBy(frame));
            resize(want);
            // Centred, frame and all inside the screen's free area. A
            // window's place is its frame's top left.
            const int outerWidth = want.width() + frame.left() + frame.right();
            const int outerHeight = want.height() + frame.top() + frame.bottom();
            const int x = area.left() + (area.width() - outerWidth) / 2;
            const int y = area.top() + (area.height() - outerHeight) / 2;
            move(Clamped(x, area.left(), area.left() + area.width() - outerWidth),
                 Clamped(y, area.top(), area.top() + area.height() - outerHeight));
        } else {
            resize(want);
        }
    }
    show();
    raise();
    activateWindow();
}

void MoonDetailsWindow::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_PageUp:
        calendar_->PreviousMonth();
        return;
    case Qt::Key_PageDown:
        calendar_->NextMonth();
        return;
    case Qt::Key_Home:
        calendar_->ThisMonth();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(e);
}
