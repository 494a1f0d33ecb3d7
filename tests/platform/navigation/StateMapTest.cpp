/*
 * Drives a navigator through state paths and checks which views, mediators and responders come
 * into being, when, and in what stacking order. Most tests build a NavigationRig, add mappings,
 * start the navigator and then read the journal or the children of the two root containers. Taking
 * the journal also empties it, so each take() sees just the lines since the one before. Mappings
 * marked with initialize() act before the start, the others at the first matching state, and the
 * tests play these two moments against each other.
 */
#include "platform/navigation/StateMap.h"

#include "tests/platform/navigation/NavigationRig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

namespace navigation {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testkit::FakeMediator;
using testkit::GpuView;
using testkit::Journal;
using testkit::NativeView;
using testkit::NavigationRig;

using Background = GpuView<"background">;
using Screen = GpuView<"screen">;
using Drawer = GpuView<"drawer">;
using Splash = NativeView<"splash">;
using Canvas = NativeView<"canvas">;
using Spinner = NativeView<"spinner">;

// Reduces the children to bare addresses, so that one matcher can compare views of different
// types, from the GPU root as well as the native one.
template <typename Container> std::vector<const void*> childrenOf(const Container& container) {
    std::vector<const void*> children;
    for (const auto& child : container.children()) {
        children.push_back(child.get());
    }
    return children;
}

TEST(StateMap, MakesInitialisedMappingsAtOnceAndTheRestAtFirstEntry) {
    NavigationRig rig;
    rig.map.map("/bg/").toView<Background>().withMediator<FakeMediator<Background>>().initialize();
    rig.mapView<Screen>({"/bg/screen/"});
    // The screen is mapped as well but leaves no line, since its mapping lacks initialize().
    EXPECT_THAT(rig.journal.take(), ElementsAre("make background", "init background"));
    auto background = rig.map.viewOrNull<Background>();
    ASSERT_NE(background, nullptr);
    // Made early does not mean shown: the view hangs in its root, hidden, until a matching state
    // is entered.
    EXPECT_FALSE(background->visible());
    EXPECT_EQ(background->parent(), rig.gpuRoot.get());
    EXPECT_EQ(rig.map.viewOrNull<Screen>(), nullptr);

    rig.navigator.start("/bg/screen/");
    // This path still falls under "/bg/" but not under "/bg/screen/", so the screen leaves and the
    // background stays. The way back must bring in the same screen again: two intros, one making.
    rig.navigator.request("/bg/other/");
    rig.navigator.request("/bg/screen/");
    auto lines = rig.journal.take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "make screen"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "in screen"), 2);
    EXPECT_TRUE(rig.map.viewOrNull<Screen>()->visible());
    EXPECT_TRUE(background->visible());
}

TEST(StateMap, StacksViewsInMappingOrderWithinEachLayer) {
    NavigationRig rig;
    // A child that no mapping made. It has to keep its place at the bottom, with the mapped views
    // stacked above it.
    auto foreign = std::make_shared<gpu::Sprite>();
    rig.gpuRoot->addChild(foreign);
    rig.map.map("/bg/").toView<Background>().withMediator<FakeMediator<Background>>().initialize();
    // Canvas and Screen lack initialize(), so they are made at the start, when the views mapped
    // after them already lie in the roots. Appending them would put them on top; they have to be
    // inserted by mapping order.
    rig.mapView<Canvas>({"/bg/main/"});
    rig.mapView<Screen>({"/bg/main/"});
    rig.map.map("*").toView<Spinner>().withMediator<FakeMediator<Spinner>>().initialize();
    rig.map.map("/bg/").toView<Drawer>().withMediator<FakeMediator<Drawer>>().initialize();
    rig.map.map("/bg/splash/").toView<Splash>().withMediator<FakeMediator<Splash>>().initialize();
    rig.navigator.start("/bg/main/");

    // The canvas, made last, lies under the spinner mapped after it; the splash, mapped after
    // the spinner, above it.
    EXPECT_THAT(childrenOf(*rig.nativeRoot),
                ElementsAre(rig.map.viewOrNull<Canvas>().get(), rig.map.viewOrNull<Spinner>().get(),
                            rig.map.viewOrNull<Splash>().get()));
    // The screen goes in below the drawer, at index 2, after the foreign sprite and the
    // background.
    EXPECT_THAT(childrenOf(*rig.gpuRoot),
                ElementsAre(foreign.get(), rig.map.viewOrNull<Background>().get(),
                            rig.map.viewOrNull<Screen>().get(),
                            rig.map.viewOrNull<Drawer>().get()));
}

// Has gfx and snd for the preparer to fill but no txt, so the preparer finds txt empty for this
// view.
struct WithAssets : StateView {
    static constexpr std::string_view NAME = "assets";
    const std::string* gfx = nullptr;
    int snd = 0;
};

// Reads gfx inside initialize(), so its journal line proves the order: "nothing" would mean that
// the mediator ran before the preparer.
class AssetsMediator : public inject::Mediator {
public:
    using Dependencies = inject::Deps<Journal>;
    AssetsMediator(std::shared_ptr<WithAssets> view, Journal& journal)
        : _view(std::move(view)), _journal(journal) {}
    void initialize() override {
        _journal.add("init with " + (_view->gfx ? *_view->gfx : std::string("nothing")));
    }

private:
    std::shared_ptr<WithAssets> _view;
    Journal& _journal;
};

// Each std::any carries the address of a view's field, if the view has one. The view receives the
// address of _textures, not a copy, so the preparer must live as long as the view reads it.
class FillingPreparer : public ViewPreparer {
public:
    explicit FillingPreparer(Journal& journal) : _journal(journal) {}
    void prepare(const PreparedView& view) override {
        _journal.add(std::string("prepare ") + (view.txt.has_value() ? "with txt" : "without txt"));
        // any_cast on a pointer yields null for an empty any or another type, which skips views
        // without the field. The type must match exactly, const included. The first star reaches
        // the stored address, the second the field itself.
        if (auto* field = std::any_cast<const std::string**>(&view.gfx)) {
            **field = &_textures;
        }
        if (auto* field = std::any_cast<int*>(&view.snd)) {
            **field = 7;
        }
    }

private:
    Journal& _journal;
    std::string _textures = "textures";
};

TEST(StateMap, LetsThePreparerFillAViewBeforeItsMediatorSetsItUp) {
    NavigationRig rig;
    FillingPreparer preparer(rig.journal);
    // Registered under the base type and before the start, because both views are made only at
    // start().
    rig.injector.mapInstance<ViewPreparer>(preparer);
    rig.map.map("/bg/").toView<WithAssets>().withMediator<AssetsMediator>();
    rig.map.map("/bg/").toView<Background>().withMediator<FakeMediator<Background>>();
    rig.navigator.start("/bg/");
    // Preparing and setting up go view by view: the second view is prepared after the first
    // mediator's init, not together with the first view.
    EXPECT_THAT(rig.journal.take(),
                ElementsAre("prepare without txt", "init with textures", "prepare without txt",
                            "make background", "init background", "update background / /bg/",
                            "in background", "finished /bg/"));
    EXPECT_EQ(rig.map.viewOrNull<WithAssets>()->snd, 7);
}

TEST(StateMap, MakesRespondersAtFirstUseAndDestroysMediatorsNewestFirst) {
    NavigationRig rig;
    // A map apart from the rig's own, so that it can be destroyed while the navigator and the
    // roots live on.
    auto map = std::make_unique<StateMap>(rig.injector, rig.navigator, rig.gpuRoot, rig.nativeRoot);
    map->map("/bg/a/").toView<Background>().withMediator<FakeMediator<Background>>().initialize();
    map->map("/bg/b/")
        .withResponders<testkit::FakeResponder<"one">, testkit::FakeResponder<"two">>();
    map->map("/bg/").toView<Screen>().withMediator<FakeMediator<Screen>>().initialize();
    rig.navigator.start("/bg/a/");
    EXPECT_THAT(rig.journal.take(), ::testing::Not(::testing::Contains("init one")));

    rig.navigator.request("/bg/b/");
    rig.navigator.request("/bg/a/");
    rig.navigator.request("/bg/b/");
    auto lines = rig.journal.take();
    // The state is entered twice: the responders are made once and kept, yet updated at both
    // entries.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "init one"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "init two"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "update two / /bg/b/"), 2);

    EXPECT_EQ(rig.gpuRoot->numChildren() + rig.nativeRoot->numChildren(), 2);
    map.reset();
    // The screen was made after the background, so it goes first.
    EXPECT_THAT(rig.journal.take(), ElementsAre("destroy screen", "destroy background"));
    EXPECT_EQ(rig.gpuRoot->numChildren() + rig.nativeRoot->numChildren(), 0)
        << "the views go with the map, not with their containers";
    // Detached: changes go on without the old mappings.
    rig.navigator.request("/bg/a/");
    EXPECT_THAT(rig.journal.take(), ElementsAre("finished /bg/a/"));
}

} // namespace
} // namespace navigation
