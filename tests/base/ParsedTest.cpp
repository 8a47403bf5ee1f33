#include "base/Parsed.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

TEST(Parsed, OkHoldsTheValueAndFailureOnlyItsReason) {
    const Parsed<int> ok = Parsed<int>::Ok(0);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(ok.IsOk());
    EXPECT_EQ(ok.Value(), 0);
    EXPECT_EQ(ok.Reason(), "");

    const Parsed<int> refused = Parsed<int>::Failure("\"x\" is not a number");
    EXPECT_FALSE(refused);
    EXPECT_FALSE(refused.IsOk());
    EXPECT_EQ(refused.Reason(), "\"x\" is not a number");
    // A failure has no value to hand out, not even a default one.
    EXPECT_THROW(static_cast<void>(refused.Value()), std::bad_optional_access);
}

TEST(Parsed, AnEmptyOptionalReadIsASuccess) {
    // An option that is not given is read fine: the result must not be
    // mistaken for a failure, nor an empty failure for a success.
    const auto absent = Parsed<std::optional<std::string>>::Ok(std::nullopt);
    ASSERT_TRUE(absent);
    EXPECT_FALSE(absent.Value().has_value());

    const auto refused = Parsed<std::optional<std::string>>::Failure("");
    EXPECT_FALSE(refused);
    EXPECT_THROW(static_cast<void>(refused.Value()), std::bad_optional_access);
}

} // namespace

namespace {

// Success is a value read, whatever the reason's text: a failure whose
// reason came out empty is still a failure.
TEST(Parsed, AFailureWithAnEmptyReasonIsStillAFailure) {
    const Parsed<int> refused = Parsed<int>::Failure("");
    EXPECT_FALSE(refused.IsOk());
    EXPECT_FALSE(refused);
    EXPECT_THROW(static_cast<void>(refused.Value()), std::bad_optional_access);
}

} // namespace
