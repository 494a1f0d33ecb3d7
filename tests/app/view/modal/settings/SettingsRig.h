#pragma once
// The settings panel and its mediator on a headless 1920 x 1280 stage (drawn at 1152 x 768),
// with the generated atlas and one locale of the data tree, a store that announces its writes
// on an event bus, a navigator on the home screen that can lay the settings modal over it, its
// history, touches and a manual clock.

#include "app/model/ResolutionModel.h"
#include "app/model/ids/FntId.h"
#include "app/view/modal/settings/SettingsModalMediator.h"
#include "framework/assets/AssetService.h"
#include "framework/assets/LocaleFile.h"
#include "framework/basis/IPersistantDataModel.h"
#include "framework/basis/PersistantDataModelEvent.h"
#include "platform/gestures/GestureManager.h"
#include "platform/gestures/GpuTouchHitTester.h"
#include "platform/inject/EventBus.h"
#include "platform/navigation/StateBinding.h"
#include "platform/navigation/StateHistory.h"
#include "platform/navigation/StateNavigator.h"
#include "platform/runtime/SoundSilentSystem.h"
#include "platform/tween/Clock.h"
#include "tests/framework/LogCapture.h"
#include "tests/platform/gpu/SceneFixture.h"
#include "tests/platform/text/TextTestSupport.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace app::testkit {

inline constexpr double STAGE_WIDTH = 1920;
inline constexpr double STAGE_HEIGHT = 1280;
inline const std::string HOME = "/bg/home_screen/";
inline const std::string SETTINGS = "/modal/bg/settings/";
inline const std::filesystem::path DATA = MT_APP_DATA_DIR;

// Keeps values and announces each change on the bus, as the app's store does.
class FakeUserData : public framework::IPersistantDataModel {
public:
    explicit FakeUserData(inject::EventBus& bus) : _bus(bus) {}
    void setValue(const std::string& id, runtime::StoreValue value) override {
        _values[id] = value;
        ++numWrites;
        _bus.dispatch(framework::PersistantDataModelEvent{
            std::string(framework::PersistantDataModelEvent::SET), id, value}
                          .toEvent());
    }
    void setDefaultValue(const std::string& id, runtime::StoreValue value) override {
        if (!hasValue(id)) {
            _values[id] = value;
        }
    }
    runtime::StoreValue getValue(const std::string& id) const override {
        const auto it = _values.find(id);
        return it == _values.end() ? runtime::StoreValue{} : it->second;
    }
    bool hasValue(const std::string& id) const override { return _values.contains(id); }
    void deleteValue(const std::string& id) override { _values.erase(id); }
    void deleteAll() override { _values.clear(); }

    // Stores without an announcement: another writer the panel does not hear at once.
    void put(const std::string& id, runtime::StoreValue value) { _values[id] = value; }
    int numWrites = 0;

private:
    inject::EventBus& _bus;
    std::map<std::string, runtime::StoreValue> _values;
};

class SettingsBinding : public navigation::StateBinding {
public:
    SettingsBinding() : StateBinding({navigation::State(SETTINGS)}, false) { markDynamic(); }

protected:
    navigation::StateRoles make() override { return {}; }
};

struct SettingsRig {
    static constexpr double SCALE_FACTOR = 0.75; // the @2x pages' texels per stage unit

    // The window is the golden size: the labels' size in stage units follows it.
    explicit SettingsRig(const std::string& locale = "en-GB", int width = 1152, int height = 768)
        : scene(width, height, int(STAGE_WIDTH), int(STAGE_HEIGHT)) {
        resolution.init({0, 0, STAGE_WIDTH, STAGE_HEIGHT}, int(STAGE_WIDTH), int(STAGE_HEIGHT),
                        ResolutionModel::SCALE_SHOW_ALL);
        bindings.push_back(std::make_unique<SettingsBinding>());
        navigator.setBindings(&bindings);
        navigator.start(HOME);
        if (!isReady()) {
            return;
        }
        gestures.addHitTester(
            std::make_unique<gestures::GpuTouchHitTester>(scene.skyframe->sharedStage()), -1);
        assets = std::make_unique<assets::AssetService>(scene.skyframe->device(), sounds, clock);
        assets->scale().setScaleFactor(SCALE_FACTOR);
        assets->map().map("DEFAULT").withFile(
            (DATA / "gfx" / "@2x" / "atlas" / "default").string());
        assets->loader().load({"DEFAULT"});
        for (int frames = 0; assets->loader().inProgress() && frames < 200; ++frames) {
            clock.tick(16);
        }
        assets->texts().addLocale("LOCALE",
                                  assets::LocaleFile::read(DATA / "loc" / locale / "locale.xml"));
    }
    ~SettingsRig() { navigator.setBindings(nullptr); }

    bool isReady() const {
        return scene.window.isReady() &&
               std::filesystem::exists(DATA / "gfx" / "@2x" / "atlas" / "default.xml");
    }
    // Makes the view and its mediator as the state map does on the first entry.
    void make() {
        view = std::make_shared<SettingsModal>(gestures, clock.tweens(), text::testkit::engine(),
                                               *scene.skyframe);
        view->gfx = &assets->textures();
        view->txt = &assets->texts();
        scene.skyframe->stage().addChild(view);
        mediator = std::make_unique<SettingsModalMediator>(view, resolution, navigator, userData,
                                                           bus, history);
        mediator->initialize();
    }
    void enter() {
        navigator.request(SETTINGS);
        mediator->transitionIn([this] { ++introsReported; });
    }
    void tap(double x, double y) {
        gestures.pointerDown({x, y});
        gestures.pointerUp({x, y});
    }
    // The stage point at a row's centre of bounds.
    void tapRow(const SettingsButton& row) {
        const gpu::Rectangle b = row.getBounds(&scene.skyframe->stage());
        tap(b.x + b.width / 2, b.y + b.height / 2);
    }

    framework::testkit::LogCapture logs;
    tween::Clock clock;
    gpu::testkit::Scene scene;
    runtime::SoundSilentSystem sounds;
    std::unique_ptr<assets::AssetService> assets;
    gestures::GestureManager gestures{clock};
    ResolutionModel resolution;
    navigation::StateBindingList bindings;
    navigation::StateNavigator navigator;
    navigation::StateHistory history{navigator};
    inject::EventBus bus;
    FakeUserData userData{bus};
    std::shared_ptr<SettingsModal> view;
    std::unique_ptr<SettingsModalMediator> mediator;
    int introsReported = 0;
};

#define SETTINGS_RIG_REQUIRE(rig)                                                                  \
    if (!(rig).isReady()) {                                                                        \
        GTEST_SKIP() << "no software renderer or no generated data tree";                          \
    }

} // namespace app::testkit
