#pragma once
// A small window with more about the Moon now: its age, the phase's name, the
// lit fraction, the next four principal phases in the machine's time zone, and
// the Moon of the coming evenings drawn as the gadget draws it. It only reads
// the settings.

#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <array>

#include "app/SkySection.h"
#include "clock/WallClock.h"
#include "gfx/Bitmap.h"
#include "settings/GadgetSettings.h"

// The row of evening pictures, painted from one bitmap.
class EveningsView : public QWidget {
public:
    explicit EveningsView(QWidget* parent);
    Bitmap& Pictures() { return pictures_; }
    // One hint per picture, from the left.
    void SetHints(QStringList hints) { hints_ = std::move(hints); }
    const QStringList& Hints() const { return hints_; }
    QSize sizeHint() const override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    Bitmap pictures_;
    QStringList hints_;
};

class MoonDetailsWindow : public QWidget {
public:
    static constexpr int kEveningCount = 30;
    static constexpr int kEveningHour = 21;
    static constexpr int kEveningRadius = 8;
    static constexpr int kEveningSize = 2 * kEveningRadius + 2;
    static constexpr int kEveningGap = 2;
    static constexpr int kPhaseCount = 4;

    explicit MoonDetailsWindow(QWidget* gadget);

    // Shows the Moon at now in the colours and the view the settings name.
    void Refresh(const GadgetSettings& settings, Instant now);
    // Shows the window in the middle of the gadget's screen, or raises it.
    void Open();

    QString AgeText() const { return age_->text(); }
    QString PhaseText() const { return phase_->text(); }
    QString LitText() const { return lit_->text(); }
    QString PrincipalNameText(int i) const { return principalNames_[i]->text(); }
    QString PrincipalTimeText(int i) const { return principalTimes_[i]->text(); }
    // The evening pictures side by side, kEveningGap apart.
    const Bitmap& Evenings() const { return evenings_->Pictures(); }
    // The hint of evening i, from the left.
    QString EveningHint(int i) const { return evenings_->Hints().value(i); }
    const SkySection* Sky() const { return sky_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void DrawEvenings(const GadgetSettings& settings, Instant now);

    QWidget* gadget_;
    QLabel* age_;
    QLabel* phase_;
    QLabel* lit_;
    std::array<QLabel*, kPhaseCount> principalNames_{};
    std::array<QLabel*, kPhaseCount> principalTimes_{};
    EveningsView* evenings_;
    SkySection* sky_;
};
