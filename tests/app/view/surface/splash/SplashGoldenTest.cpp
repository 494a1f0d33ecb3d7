// The splash once faded in, with the en-GB credits of the generated data tree.

#include "app/view/surface/splash/SplashScreen.h"
#include "framework/assets/TextAssets.h"
#include "platform/native/Stage.h"
#include "tests/app/view/ScreenGolden.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(SplashGolden, ShowsTheLogosAboveTheCredits) {
    testkit::ScreenGolden scene;
    SCREEN_GOLDEN_REQUIRE(scene);
    text::TextEngineResult made = text::TextEngine::create(MT_TEXT_FONTS_DIR);
    // Stops the test here on failure, before made.value() is read.
    ASSERT_TRUE(made.isOk()) << made.error().message();
    assets::TextAssets texts;
    texts.addLocale("LOCALE",
                    assets::LocaleFile::read(testkit::DATA / "loc" / "en-GB" / "locale.xml"));

    auto view = std::make_shared<SplashScreen>(made.value(), scene.clock);
    // The view holds a pointer, so the texts must be there before init() and stay alive while the
    // view uses them.
    view->txt = &texts;
    const native::Point centre = scene.resolution.getActualPosition();
    view->setPosition(centre.x, centre.y);
    view->init();
    scene.skyframe->nativeOverlay().stage().addChild(view);
    view->intro();
    // The fade-in lasts 2.5 seconds, so 2600 lies just past its end and the picture is taken at
    // full alpha.
    scene.run(2600);

    EXPECT_TRUE(gpu::testkit::matchesGolden(*scene.frame(), "splash_screen"));
    // A critical log line fails the test even if the picture matches.
    EXPECT_EQ(scene.logs.count("CRITICAL"), 0);
}

} // namespace
} // namespace app
