#include "app/MoonDetailsWindow.h"

#include <QCoreApplication>

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "app/MoonLayout.h"
#include "app/ObserverPlace.h"
#include "app/Translations.h"
#include "moon/MoonAge.h"
#include "moon/MoonPhases.h"
#include "sky/LunarMonth.h"
#include "sky/Phases.h"

namespace {

// The window's texts, each in one place.
QString TitleText() {
    return QCoreApplication::translate("MoonDetailsWindow", "月の情報");
}
QString AgeCaption() {
    return QCoreApplication::translate("MoonDetailsWindow", "月齢");
}
QString PhaseCaption() {
    return QCoreApplication::translate("MoonDetailsWindow", "月相");
}
QString LitCaption() {
    return QCoreApplication::translate("MoonDetailsWindow", "輝面比");
}
QString PrincipalHeading() {
    return QCoreApplication::translate("MoonDetailsWindow", "次の主な月相");
}
// %1 the percentage.
QString LitFormat() {
    return QStringLiteral("%1%");
}
// %1 year, %2 month, %3 day, %4 hour, %5 minute.
QString DateTimeFormat() {
    return QCoreApplication::translate("MoonDetailsWindow", "%1/%2/%3 %4:%5");
}

QString PhaseName(MoonPhase phase) {
    // The Japanese names are the source texts; other languages translate them.
    const std::string_view name = PhaseJapaneseName(phase);
    return QCoreApplication::translate("MoonPhase", std::string(name).c_str());
}

// The phase row: in Japanese the Moon's name by the day of the lunar month,
// as Japanese almanacs give it; other languages have no such names and show
// the phase by the Moon's shape.
QString MoonNameNow(Instant now, double mjd) {
    if (ShownLanguage() == QLatin1String("ja"))
        return QString::fromUtf8(sky::JapaneseMoonNameAt(now, &sky::MachineLocalDate));
    return PhaseName(PhaseAt(mjd));
}

QString TwoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The local date and time of an instant, to the nearest minute.
QString FormatLocalMinute(Instant t) {
    const WallClockTime f = LocalTime(NearestMinute(t));
    return DateTimeFormat().arg(f.year).arg(TwoDigits(f.month), TwoDigits(f.day), TwoDigits(f.hour),
                                            TwoDigits(f.minute));
}

QLabel* ValueLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* Heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

MoonDetailsWindow::MoonDetailsWindow(QWidget* gadget)
    : QWidget(gadget, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), gadget_(gadget) {
    setWindowTitle(TitleText());

    auto* form = new QFormLayout;
    age_ = ValueLabel(this);
    phase_ = ValueLabel(this);
    lit_ = ValueLabel(this);
    form->addRow(AgeCaption(), age_);
    form->addRow(PhaseCaption(), phase_);
    form->addRow(LitCaption(), lit_);

    auto* phases = new QGridLayout;
    phases->setColumnStretch(2, 1);
    for (int i = 0; i < kPhaseCount; ++i) {
        principalNames_[i] = ValueLabel(this);
        principalTimes_[i] = ValueLabel(this);
        phases->addWidget(principalNames_[i], i, 0);
        phases->addWidget(principalTimes_[i], i, 1);
    }

    calendar_ = new MoonCalendar(this);
    coming_ = new ComingEvents(this);
    sky_ = new SkySection(this);

    // The figures of now and the sky on the left, the month on the right:
    // one column of everything would not fit a laptop's screen.
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addSpacing(6);
    left->addWidget(Heading(PrincipalHeading(), this));
    left->addLayout(phases);
    left->addSpacing(6);
    left->addWidget(coming_);
    left->addSpacing(6);
    left->addWidget(sky_);
    left->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(left);
    layout->addSpacing(12);
    layout->addWidget(calendar_, 0, Qt::AlignTop);
}

void MoonDetailsWindow::Refresh(const GadgetSettings& settings, Instant now) {
    // One time argument for everything shown: the age's.
    const double mjd = TimeArgumentAt(now);
    const MoonState moon = MoonStateAt(mjd);
    age_->setText(QString::fromStdU16String(FormatAge(moon.age)));
    phase_->setText(MoonNameNow(now, mjd));
    lit_->setText(LitFormat().arg(QString::number(100.0 * LitFractionAt(mjd), 'f', 1)));

    const std::vector<sky::PrincipalPhase> next = sky::NextPhases(now, kPhaseCount);
    for (int i = 0; i < kPhaseCount; ++i) {
        principalNames_[i]->setText(PhaseName(PhaseOfQuarter(next[i].quarter)));
        principalTimes_[i]->setText(FormatLocalMinute(next[i].unixSeconds));
    }
    const std::optional<ObserverPlace> place = ChooseObserverPlace(settings, &SystemTimeZonePlace);
    const std::optional<sky::Place> where =
        place ? std::optional<sky::Place>(place->place) : std::nullopt;
    calendar_->Refresh(settings, now, where);
    coming_->Refresh(now, where);
    sky_->Refresh(settings, now);
}

void MoonDetailsWindow::Open() {
    if (!isVisible()) {
        adjustSize();
        QScreen* screen = gadget_ ? gadget_->screen() : nullptr;
        if (screen) {
            const QRect area = screen->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    }
    show();
    raise();
    activateWindow();
}

void MoonDetailsWindow::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Escape:
        close();
        return;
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
