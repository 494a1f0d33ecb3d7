/*
 * Checks which asset pointers the service's view preparer writes into a view, going by the fields
 * `gfx`, `snd` and `txt`. One test takes the full route: the StateMap makes two views for one
 * state, each with a mediator that records its view's fields as it starts, so the record shows
 * whether filling came first. The other hands a view straight to the preparer and looks at a field
 * with a known name but a foreign type.
 */
#include "framework/assets/AssetViewPreparer.h"

#include "platform/inject/Injector.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/StateRoles.h"
#include "platform/native/Sprite.h"
#include "platform/navigation/StateMap.h"
#include "platform/navigation/StateNavigator.h"
#include "platform/navigation/StateView.h"
#include "tests/framework/assets/AssetTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace assets {
namespace {

using testkit::AssetTree;

struct FullView : navigation::StateView {
    TextureAssets* gfx = nullptr;
    SoundAssets* snd = nullptr;
    TextAssets* txt = nullptr;
};

// A native view with textures only.
struct TexturedView : native::Sprite {
    TextureAssets* gfx = nullptr;
};

// A view whose `snd` is not what the name promises.
struct MistakenView : navigation::StateView {
    TextureAssets* gfx = nullptr;
    int snd = 0;
};

// Writes down what its view holds when it starts.
template <typename View>
class SeeingMediator : public inject::Mediator, public inject::InitializeBehaviour {
public:
    using Dependencies = inject::Deps<std::vector<std::string>>;
    SeeingMediator(std::shared_ptr<View> view, std::vector<std::string>& seen)
        : _view(std::move(view)), _seen(seen) {}

    void initialize() override {
        std::string line = "gfx " + std::string(_view->gfx != nullptr ? "set" : "unset");
        // Settled at compile time for each view type: TexturedView has no `txt`, so its line ends
        // after the gfx part.
        if constexpr (requires { _view->txt; }) {
            line += ", txt " + std::string(_view->txt != nullptr ? "set" : "unset");
        }
        _seen.push_back(line);
    }

private:
    std::shared_ptr<View> _view;
    std::vector<std::string>& _seen;
};

// Member order matters: `map` is built from the injector, the navigator and both roots, so it
// comes last and is destroyed first.
struct PreparerRig {
    explicit PreparerRig(AssetTree& tree) {
        injector.mapInstance(seen);
        injector.mapInstance<navigation::ViewPreparer>(tree.service->viewPreparer());
    }
    std::vector<std::string> seen;
    inject::Injector injector;
    navigation::StateNavigator navigator;
    std::shared_ptr<gpu::Sprite> gpuRoot = std::make_shared<gpu::Sprite>();
    std::shared_ptr<native::Sprite> nativeRoot = std::make_shared<native::Sprite>();
    navigation::StateMap map{injector, navigator, gpuRoot, nativeRoot};
};

TEST(AssetViewPreparer, FillsTheAssetFieldsOfStateViewsBeforeTheirMediatorsStart) {
    AssetTree tree;
    ASSETS_REQUIRE_RENDERER(tree);
    PreparerRig rig(tree);
    rig.map.map("/bg/").toView<FullView>().withMediator<SeeingMediator<FullView>>();
    rig.map.map("/bg/").toView<TexturedView>().withMediator<SeeingMediator<TexturedView>>();
    rig.navigator.start("/bg/");

    // One line per view, in mapping order. A pointer filled only after initialize() would read
    // "unset" here.
    EXPECT_EQ(rig.seen, (std::vector<std::string>{"gfx set, txt set", "gfx set"}));
    const auto full = rig.map.viewOrNull<FullView>();
    EXPECT_EQ(full->gfx, &tree.service->textures());
    EXPECT_EQ(full->snd, &tree.service->sounds());
    EXPECT_EQ(full->txt, &tree.service->texts());
    EXPECT_EQ(rig.map.viewOrNull<TexturedView>()->gfx, &tree.service->textures());
    // TexturedView lacks `snd` and `txt`, and an absent field is no error.
    EXPECT_EQ(tree.logs.lines().size(), 0u);
}

TEST(AssetViewPreparer, LeavesAFieldOfAnotherTypeAloneWithOneErrorLine) {
    AssetTree tree;
    ASSETS_REQUIRE_RENDERER(tree);
    MistakenView view;
    // A value other than zero, so that a write of null or zero would show as well.
    view.snd = 3;
    tree.service->viewPreparer().prepare(navigation::PreparedView::of(view));

    // The wrong `snd` does not stop the preparer from filling `gfx` in the same view.
    EXPECT_EQ(view.gfx, &tree.service->textures());
    EXPECT_EQ(view.snd, 3);
    ASSERT_EQ(tree.logs.count("ERROR"), 1);
    EXPECT_TRUE(tree.logs.contains("snd of assets::(anonymous namespace)::MistakenView"));
}

} // namespace
} // namespace assets
