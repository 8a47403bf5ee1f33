#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "app/CalendarMonth.h"
#include "clock/IsoTime.h"

namespace {

// Local dates are UTC's for this test.
class InUtc : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        saved_ = tz ? std::optional<std::string>(tz) : std::nullopt;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

// Every event of the 42 days shown sits in its day's cell, the first and
// the last cell included: each grid of 2025 and 2026 against the events of
// a wider span. Some month shows an event in its last cell.
TEST_F(InUtc, EveryEventOfTheShownDaysIsInItsCell) {
    const std::int64_t spanFrom = DaysFromCivil(2024, 11, 1) * 86400;
    const std::int64_t spanTo = DaysFromCivil(2027, 3, 1) * 86400;
    const std::vector<sky::MoonEvent> all = sky::EventsBetween(spanFrom, spanTo);
    int inLastCell = 0;
    for (int year = 2025; year <= 2026; ++year) {
        for (int month = 1; month <= 12; ++month) {
            SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month));
            const CalendarMonth m = BuildCalendarMonth(year, month, 1, 0, std::nullopt);
            ASSERT_EQ(m.days.size(), 42u);
            const std::int64_t first =
                DaysFromCivil(m.days.front().year, m.days.front().month, m.days.front().day);
            std::size_t expected = 0, found = 0;
            for (const sky::MoonEvent& e : all) {
                const std::int64_t cell = e.unixSeconds / 86400 - first;
                if (cell < 0 || cell >= 42)
                    continue;
                ++expected;
                inLastCell += cell == 41;
                for (const sky::MoonEvent& c : m.days[static_cast<std::size_t>(cell)].events)
                    found += c.kind == e.kind && c.unixSeconds == e.unixSeconds;
            }
            std::size_t listed = 0;
            for (const CalendarDay& d : m.days)
                listed += d.events.size();
            EXPECT_EQ(found, expected);
            EXPECT_EQ(listed, expected);
        }
    }
    EXPECT_GT(inLastCell, 0);
}

} // namespace
