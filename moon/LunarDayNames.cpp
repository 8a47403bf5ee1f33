#include "moon/LunarDayNames.h"

#include "moon/MoonPhases.h"

namespace {

// The days tradition names, as almanacs and calendar tables list them. The
// quarters (about the 7th and the 23rd) and the full moon are not here: they
// go by the date on which the phase falls. Day 26 is 有明月 as the twenty-
// sixth night's moon (二十六夜); the month's last day is handled apart.
struct NamedDay {
    int day;
    std::string_view name;
};
constexpr NamedDay kNamedDays[] = {
    {2, "二日月"},  {3, "三日月"},  {10, "十日夜"}, {13, "十三夜"}, {14, "小望月"}, {15, "十五夜"},
    {16, "十六夜"}, {17, "立待月"}, {18, "居待月"}, {19, "寝待月"}, {20, "更待月"}, {26, "有明月"},
};

} // namespace

int LunarDayOf(std::int64_t date, const LunarMonthDates& month) {
    if (date < month.newMoon || date >= month.nextNewMoon)
        return 0;
    return static_cast<int>(date - month.newMoon + 1);
}

std::string_view JapaneseMoonName(std::int64_t date, const LunarMonthDates& month) {
    const int day = LunarDayOf(date, month);
    if (day == 0)
        return {};
    if (date == month.newMoon)
        return PhaseJapaneseName(MoonPhase::NewMoon);
    if (date == month.firstQuarter)
        return PhaseJapaneseName(MoonPhase::FirstQuarter);
    if (date == month.fullMoon)
        return PhaseJapaneseName(MoonPhase::FullMoon);
    if (date == month.lastQuarter)
        return PhaseJapaneseName(MoonPhase::LastQuarter);
    if (date + 1 == month.nextNewMoon)
        return "晦日月";
    for (const NamedDay& named : kNamedDays)
        if (named.day == day)
            return named.name;
    if (date < month.firstQuarter)
        return PhaseJapaneseName(MoonPhase::WaxingCrescent);
    if (date < month.fullMoon)
        return PhaseJapaneseName(MoonPhase::WaxingGibbous);
    if (date < month.lastQuarter)
        return PhaseJapaneseName(MoonPhase::WaningGibbous);
    return PhaseJapaneseName(MoonPhase::WaningCrescent);
}
