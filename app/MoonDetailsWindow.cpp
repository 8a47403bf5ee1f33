#include "app/MoonDetailsWindow.h"

#include <QCoreApplication>

#include <QFormLayout>
#include <QGridLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>

#include "app/MoonLayout.h"
#include "gfx/Canvas.h"
#include "moon/MoonAge.h"
#include "moon/MoonDrawing.h"
#include "moon/MoonPhases.h"
#include "platform/qt/ImageView.h"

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
QString EveningsHeading() {
    return QCoreApplication::translate("MoonDetailsWindow", "これから30日の月（毎晩21時）");
}
// %1 the percentage.
QString LitFormat() {
    return QStringLiteral("%1%");
}
// %1 year, %2 month, %3 day, %4 hour, %5 minute.
QString DateTimeFormat() {
    return QCoreApplication::translate("MoonDetailsWindow", "%1/%2/%3 %4:%5");
}
// %1 month, %2 day, %3 age.
QString EveningHintFormat() {
    return QCoreApplication::translate("MoonDetailsWindow", "%1/%2 月齢 %3");
}

QString PhaseName(MoonPhase phase) {
    // The Japanese names are the source texts; other languages translate them.
    const std::string_view name = PhaseJapaneseName(phase);
    return QCoreApplication::translate("MoonPhase", std::string(name).c_str());
}

QString TwoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The local date and time of an instant, to the nearest minute.
QString FormatLocalMinute(Instant t) {
    Instant minutes = (t + 30) / 60;
    if ((t + 30) % 60 < 0)
        --minutes; // floor for instants before 1970
    const WallClockTime f = LocalTime(minutes * 60);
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

EveningsView::EveningsView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize EveningsView::sizeHint() const {
    return {pictures_.Width(), pictures_.Height()};
}

bool EveningsView::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const int step = MoonDetailsWindow::kEveningSize + MoonDetailsWindow::kEveningGap;
        const int i = help->pos().x() / step;
        if (help->pos().x() >= 0 && i < hints_.size())
            QToolTip::showText(help->globalPos(), hints_[i], this,
                               QRect(i * step, 0, step, height()));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

void EveningsView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.drawImage(0, 0, ImageView(pictures_));
}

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

    evenings_ = new EveningsView(this);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(form);
    layout->addSpacing(6);
    layout->addWidget(Heading(PrincipalHeading(), this));
    layout->addLayout(phases);
    layout->addSpacing(6);
    layout->addWidget(Heading(EveningsHeading(), this));
    layout->addWidget(evenings_);
    sky_ = new SkySection(this);
    layout->addSpacing(6);
    layout->addWidget(sky_);
}

void MoonDetailsWindow::Refresh(const GadgetSettings& settings, Instant now) {
    // One time argument for everything shown: the age's.
    const double mjd = TimeArgumentAt(now);
    const MoonState moon = MoonStateAt(mjd);
    age_->setText(QString::fromStdU16String(FormatAge(moon.age)));
    phase_->setText(PhaseName(PhaseAt(mjd)));
    lit_->setText(LitFormat().arg(QString::number(100.0 * LitFractionAt(mjd), 'f', 1)));

    const std::vector<PrincipalPhase> next = NextPrincipalPhases(mjd, kPhaseCount);
    for (int i = 0; i < kPhaseCount; ++i) {
        principalNames_[i]->setText(PhaseName(PhaseOfQuarter(next[i].quarter)));
        principalTimes_[i]->setText(FormatLocalMinute(UnixSecondsFromMjd(next[i].mjdUtc)));
    }
    DrawEvenings(settings, now);
    sky_->Refresh(settings, now);
}

void MoonDetailsWindow::DrawEvenings(const GadgetSettings& settings, Instant now) {
    constexpr int step = kEveningSize + kEveningGap;
    Bitmap& row = evenings_->Pictures();
    row.SetSize(kEveningCount * step - kEveningGap, kEveningSize);
    Canvas canvas(row);
    canvas.FillRect(0, 0, row.Width(), row.Height(), settings.formColor);

    // Each picture is drawn alone, as the gadget draws its own, then copied.
    Bitmap one(kEveningSize, kEveningSize);
    const PictureColors colors = MoonPictureColors(settings);
    const MoonView view = ViewOf(settings);
    QStringList hints;
    const WallClockTime today = LocalTime(now);
    for (int i = 0; i < kEveningCount; ++i) {
        // The day's overflow into the next month is left to the conversion.
        const Instant evening =
            FromLocalTime({today.year, today.month, today.day + i, kEveningHour, 0, 0});
        const MoonState moon = MoonStateAtInstant(evening);
        DrawPhasePicture(one, moon, kEveningRadius, colors, view);
        canvas.Draw(i * step, 0, one);

        const WallClockTime date = LocalTime(evening);
        hints << EveningHintFormat()
                     .arg(date.month)
                     .arg(date.day)
                     .arg(QString::fromStdU16String(FormatAge(moon.age)));
    }
    evenings_->SetHints(std::move(hints));
    evenings_->setFixedSize(row.Width(), row.Height());
    evenings_->update();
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
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}
