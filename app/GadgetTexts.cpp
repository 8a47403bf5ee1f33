#include "app/GadgetTexts.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>
#include <string>

#include "app/EventTexts.h"
#include "app/LocalFormats.h"
#include "clock/IsoTime.h"
#include "moon/MoonDrawing.h"

namespace {

// The gadget's texts, in a context lupdate reads.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(MoonWindow)
};

int LitPercent(const MoonSnapshot& moon) {
    return static_cast<int>(std::lround(moon.litFraction * 100.0));
}

// "6日後", "in 6 days": local days when the date differs, else hours, else
// minutes (CountdownTo).
QString Countdown(Instant now, Instant then) {
    const auto dayNumber = [](Instant t) {
        const WallClockTime f = LocalTime(t);
        return DaysFromCivil(f.year, f.month, f.day);
    };
    return CountdownText(CountdownTo(now, then, dayNumber(then) - dayNumber(now)));
}

} // namespace

QString HintText(const MoonSnapshot& moon, const sky::PrincipalPhase& next) {
    const QLocale locale;
    // The first line is the hint the gadget has always had.
    const QString age = Tr::tr("月齢 ") + QString::fromStdU16String(FormatAge(moon.state.age));
    //: %1 the phase's name, %2 the lit part in whole per cent.
    const QString phase =
        Tr::tr("%1 %2%").arg(PhaseName(moon.phase), locale.toString(LitPercent(moon)));
    //: %1 the principal phase, %2 its local date and time, %3 how long until it.
    const QString coming = Tr::tr("%1 %2（%3）")
                               .arg(PhaseName(PhaseOfQuarter(next.quarter)),
                                    ShortLocalDateTime(next.unixSeconds, moon.at, locale),
                                    Countdown(moon.at, next.unixSeconds));
    return age + u'\n' + phase + u'\n' + coming;
}

QString SpokenName(const MoonSnapshot& moon) {
    const QLocale locale;
    //: What a screen reader says for the gadget: %1 the age in days, %2 the
    //: phase's name, %3 the lit part in whole per cent.
    return Tr::tr("月、月齢 %1日、%2、輝面 %3%")
        .arg(locale.toString(moon.state.age, 'f', 2), PhaseName(moon.phase),
             locale.toString(LitPercent(moon)));
}
