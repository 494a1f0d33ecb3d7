/*
 * Checks that Expected holds either a value or an error, and that Status carries success or an
 * error alone. half() supplies both outcomes for several of the tests.
 */
#include "platform/base/Expected.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using platform::Error;
using platform::Expected;
using platform::Status;

// None comes first and so is zero, which is what an error without a code reads as.
enum class Kind { None, Missing, Broken };

// Gives 4 for 8, and for 7 the error "7 is odd" with the code Broken.
Expected<int> half(int n) {
    if (n % 2 != 0) {
        return Error(Kind::Broken, std::to_string(n) + " is odd");
    }
    return n / 2;
}

TEST(Expected, HoldsTheValueOrTheErrorThatSaysWhy) {
    const Expected<int> good = half(8);
    ASSERT_TRUE(good.isOk());
    EXPECT_EQ(good.value(), 4);

    const Expected<int> bad = half(7);
    ASSERT_FALSE(bad.isOk());
    EXPECT_EQ(bad.error().message(), "7 is odd");
    EXPECT_EQ(bad.error().code<Kind>(), Kind::Broken);
}

TEST(Expected, AnErrorWithoutACodeReadsAsTheEnumerationsZero) {
    const Expected<int> bad = Error("no code");
    EXPECT_EQ(bad.error().code<Kind>(), Kind::None);
}

TEST(Expected, ATextValueIsNeverTakenForAnError) {
    const Expected<std::string> text = std::string("Cannot open");
    ASSERT_TRUE(text.isOk());
    EXPECT_EQ(*text.operator->(), "Cannot open");
}

TEST(Expected, HandsOverAValueThatOnlyMoves) {
    Expected<std::unique_ptr<int>> owned = std::make_unique<int>(3);
    ASSERT_TRUE(owned.isOk());
    // value() is called on an rvalue so that the pointer is moved out, as a unique_ptr cannot be
    // copied.
    const std::unique_ptr<int> taken = std::move(owned).value();
    EXPECT_EQ(*taken, 3);
}

TEST(Expected, GivesTheFallbackOnlyWhenThereIsNoValue) {
    EXPECT_EQ(half(8).valueOr(-1), 4);
    EXPECT_EQ(half(7).valueOr(-1), -1);
    EXPECT_EQ(Expected<std::unique_ptr<int>>(Error("gone")).valueOr(nullptr), nullptr);
}

TEST(Expected, EqualsAValueOnlyWhenItHoldsThatValue) {
    EXPECT_EQ(half(8), 4);
    EXPECT_FALSE(half(8) == 5);
    // An error equals no value, not even zero.
    EXPECT_FALSE(half(7) == 0);
}

TEST(Status, IsOkUnlessMadeFromAnError) {
    const Status done;
    EXPECT_TRUE(done.isOk());

    const Status failed = Error(Kind::Missing, "Cannot remove a.json: Permission denied");
    ASSERT_FALSE(failed.isOk());
    EXPECT_EQ(failed.error().message(), "Cannot remove a.json: Permission denied");
    EXPECT_EQ(failed.error().code<Kind>(), Kind::Missing);
}

} // namespace
