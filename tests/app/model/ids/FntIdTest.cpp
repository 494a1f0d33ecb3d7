/*
 * Checks that one static switch changes what the font family getters return, while the constant
 * Name_Mossa keeps its value.
 */
#include "app/model/ids/FntId.h"

#include <gtest/gtest.h>

namespace app {
namespace {

class FntIdTest : public ::testing::Test {
protected:
    // The switch outlives a test, so it is put back here even after a failure; otherwise later
    // tests would start with the CJK names.
    ~FntIdTest() override { FntId::useCjkFamilies(false); }
};

TEST_F(FntIdTest, StartsWithTheAppsOwnFamilies) {
    EXPECT_EQ(FntId::Mossa(), "mossa");
    EXPECT_EQ(FntId::Calibri_Bold(), "calibri_Bold");
}

TEST_F(FntIdTest, SwitchesBothFamiliesToTheCjkFontAndBack) {
    FntId::useCjkFamilies(true);
    EXPECT_EQ(FntId::Mossa(), "notoSansCJKtcRegular");
    EXPECT_EQ(FntId::Calibri_Bold(), "notoSansCJKtcRegular");
    EXPECT_EQ(FntId::Name_Mossa, "mossa");

    FntId::useCjkFamilies(false);
    EXPECT_EQ(FntId::Mossa(), FntId::Name_Mossa);
    EXPECT_EQ(FntId::Calibri_Bold(), FntId::Name_Calibri_Bold);
}

} // namespace
} // namespace app
