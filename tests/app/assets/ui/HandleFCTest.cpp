/*
 * Checks the drawer's handle twice: once by its painted bounds and once by hit testing points
 * against its own graphics. Both work in the handle's units, where x = 0 is the drawer's edge and
 * negative x lies outside the drawer.
 */
#include "app/assets/clips/ui/HandleFC.h"

#include "tests/app/assets/ui/UiClipTestKit.h"

#include <gtest/gtest.h>

using app::HandleFC;

TEST(HandleFC, IsATabLeftOfTheDrawersEdgeCentredOnItsOrigin) {
    HandleFC handle;
    // Puts the origin at x = 150 of 200, so 50 units right of the edge are in view and paint
    // spilling into the drawer would show.
    const app::testkit::View view{200, 300, 1, 150, 150};
    const native::Rectangle painted =
        app::testkit::paintedBounds(*app::testkit::render(handle, view), view);
    EXPECT_LE(painted.right(), 1);
    EXPECT_GT(painted.right(), -HandleFC::INSET - 3);
    EXPECT_NEAR(painted.x, -HandleFC::WIDTH, 4);
    EXPECT_NEAR(painted.y, -HandleFC::HALF_HEIGHT, 4);
    EXPECT_NEAR(painted.bottom(), HandleFC::HALF_HEIGHT, 4);
}

TEST(HandleFC, ItsShapeIsTheTapTarget) {
    HandleFC handle;
    struct Case {
        double x;
        double y;
        bool hits;
    };
    // The corner point lies within the painted bounds yet must miss, so a plain bounding box test
    // would not satisfy this table.
    constexpr Case CASES[] = {
        {-45, 0, true},                                            // the middle, on the grip
        {-HandleFC::WIDTH + 4, 0, true},                           // near its left end
        {-45, -HandleFC::HALF_HEIGHT + 22, true},                  // near its top
        {-30, HandleFC::HALF_HEIGHT - 18, true},                   // near its foot
        {20, 0, false},                                            // inside the drawer
        {-45, HandleFC::HALF_HEIGHT + 12, false},                  // below it
        {-HandleFC::WIDTH + 6, -HandleFC::HALF_HEIGHT + 8, false}, // outside its round corner
        {-HandleFC::WIDTH - 10, 0, false},                         // left of it
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(handle.graphics().hitTest({c.x, c.y}), c.hits);
    }
}
