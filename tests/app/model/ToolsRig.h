#pragma once
// The tools model as the app wires it: an injector holding the model, the content registries,
// the signals and the direct command map, the eight commands bound to their signals, a drawing
// surface on the stage whose frames step the image loads, one manual clock, a recording tracker
// and a log capture. Every ToolChangedSignal and ToolUpdatedSignal is written down in order as
// "changed <id>" or "updated <id>", and its tool checked against the model's tool of that id.

#include "app/controller/drawer/BrushSelectionChangedCommand.h"
#include "app/controller/drawer/BucketSelectionChangedCommand.h"
#include "app/controller/drawer/CustomBrushSelectionChangedCommand.h"
#include "app/controller/drawer/InteractiveSelectionChangedCommand.h"
#include "app/controller/drawer/StickerSelectionChangedCommand.h"
#include "app/controller/drawer/TopDrawerSelectionChangedCommand.h"
#include "app/controller/req/ClearCanvas.h"
#include "app/controller/tools/ToolChangedCommand.h"
#include "app/model/ToolsModel.h"
#include "app/model/content/InteractiveModel.h"
#include "app/model/content/StickerModel.h"
#include "app/signals/drawer/lower/BrushSelectionChanged.h"
#include "app/signals/drawer/lower/BucketSelectionChanged.h"
#include "app/signals/drawer/lower/CustomBrushSelectionChanged.h"
#include "app/signals/drawer/top/TopDrawerSelectionChanged.h"
#include "app/signals/model/InteractiveSelectionChanged.h"
#include "app/signals/model/StickerSelectionChanged.h"
#include "app/signals/model/ToolChangedSignal.h"
#include "app/signals/model/ToolUpdatedSignal.h"
#include "app/signals/model/canvas/RequestClearCanvasSignal.h"

#include "tests/framework/LogCapture.h"
#include "tests/framework/sound/FakeSound.h"
#include "tests/sketchwell/Painting.h"
#include "tests/support/ScratchFolder.h"

#include "framework/assets/AssetScale.h"
#include "framework/assets/SoundAssets.h"
#include "framework/service/RecordingTracker.h"
#include "framework/skyframe/NativePacer.h"
#include "platform/image/ImageCodec.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/Injector.h"
#include "platform/inject/SignalCommandMap.h"
#include "platform/native/Bitmap.h"
#include "platform/native/BitmapData.h"
#include "platform/tween/Clock.h"
#include "sketchwell/tools/ITool.h"
#include "sketchwell/tools/ImageStampTool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace app::testkit {

class ToolsRig {
public:
    static constexpr double ASSET_SCALE = 0.75;

    ToolsRig() {
        scale.setScaleFactor(ASSET_SCALE);
        pacer.init(24);
        pacer.start();
        injector.mapInstance(clock);
        injector.mapInstance(pacer);
        injector.mapInstance(snd);
        injector.mapInstance(scale);
        injector.mapInstance<native::Stage>(*painting.stage);
        injector.mapInstance<framework::ITracker>(tracker);
        injector.mapSingleton<ToolChangedSignal>();
        injector.mapSingleton<ToolUpdatedSignal>();
        injector.mapSingleton<BrushSelectionChanged>();
        injector.mapSingleton<BucketSelectionChanged>();
        injector.mapSingleton<CustomBrushSelectionChanged>();
        injector.mapSingleton<InteractiveSelectionChanged>();
        injector.mapSingleton<StickerSelectionChanged>();
        injector.mapSingleton<TopDrawerSelectionChanged>();
        injector.mapSingleton<RequestClearCanvasSignal>();
        injector.mapSingleton<ToolsModel>();
        injector.mapSingleton<StickerModel>();
        injector.mapSingleton<InteractiveModel>();
        injector.mapSingleton<inject::DirectCommandMap>();
        bindCommands();
        record(injector.get<ToolChangedSignal>(), "changed ", 0);
        record(injector.get<ToolUpdatedSignal>(), "updated ", 1);
    }

    ToolsModel& model() { return injector.get<ToolsModel>(); }
    StickerModel& stickers() { return injector.get<StickerModel>(); }
    InteractiveModel& interactive() { return injector.get<InteractiveModel>(); }
    template <typename Sig, typename... Args> void dispatch(Args&&... args) {
        injector.get<Sig>().dispatch(std::forward<Args>(args)...);
    }

    // A 4 x 3 opaque PNG of one colour in the scratch folder, registered as a sticker; its id.
    std::string addSticker(const std::string& name, uint32_t argb = 0xFF3366CC) {
        auto bitmap = native::BitmapData::create(4, 3, false, argb);
        const std::string path = folder.file("stickers_common_" + name + ".png");
        EXPECT_TRUE(image::writePngFile(*bitmap, path).isOk());
        EXPECT_TRUE(stickers().registerSticker(path));
        return "stickers_icon_common_" + name;
    }
    // Display frames, enough for every pending load to finish or give up.
    void runFrames() { painting.frames(8); }
    // The colour the stamp's picture shows, 0 without one.
    uint32_t stampPixel() {
        const auto& image = model().imageStamp().image();
        return image == nullptr || image->bitmapData() == nullptr
                   ? 0
                   : image->bitmapData()->getPixel32(1, 1);
    }

    // The members the injector borrows come first, so they outlive it.
    ::testkit::ScratchFolder folder;
    framework::testkit::LogCapture logs;
    tween::Clock clock;
    framework::NativePacer pacer{clock};
    framework::testkit::FakeSoundSystem system;
    assets::SoundAssets snd{clock, system};
    assets::AssetScale scale;
    sketchwell::testkit::Painting painting{{0, 0, 160, 120}};
    framework::RecordingTracker tracker;
    inject::Injector injector;
    // Destroyed before the injector's signals it listens to.
    std::unique_ptr<inject::SignalCommandMap> commands;
    std::vector<std::string> transcript;

private:
    void bindCommands() {
        commands = std::make_unique<inject::SignalCommandMap>(injector);
        commands->map<ToolChangedSignal, ToolChangedCommand>();
        commands->map<BrushSelectionChanged, BrushSelectionChangedCommand>();
        commands->map<BucketSelectionChanged, BucketSelectionChangedCommand>();
        commands->map<CustomBrushSelectionChanged, CustomBrushSelectionChangedCommand>();
        commands->map<InteractiveSelectionChanged, InteractiveSelectionChangedCommand>();
        commands->map<StickerSelectionChanged, StickerSelectionChangedCommand>();
        commands->map<TopDrawerSelectionChanged, TopDrawerSelectionChangedCommand>();
        commands->map<RequestClearCanvasSignal, ClearCanvas>();
    }
    template <typename Sig> void record(Sig& signal, std::string kind, std::size_t tag) {
        signal.add(signals::ListenerKey(this, tag),
                   [this, kind](const std::string& id, sketchwell::ITool* tool) {
                       EXPECT_EQ(tool, model().toolOrNull(id)) << kind << id;
                       transcript.push_back(kind + id);
                   });
    }
};

} // namespace app::testkit
