#pragma once
// The tools rig with what the selection commands add: the canvas model on a 1920 x 1440 stage,
// the character and art models, the art service on the stage's frames, and the two commands
// bound to their signals. One journal holds, in call order, every analytics event ("event
// SELECT CHARACTER tibbet 0"), every canvas clear request ("clear canvas"), every tool change
// with the sticker and special-item selections at that moment ("tool BRUSH: sticker -, item -")
// and every art announcement ("art <id>").

#include "tests/app/model/ToolsRig.h"

#include "app/controller/character/CharacterSelectionChangedCommand.h"
#include "app/controller/drawer/ArtSelectionChangedCommand.h"
#include "app/model/ResolutionModel.h"
#include "app/model/canvas/CanvasModel.h"
#include "app/model/content/ArtModel.h"
#include "app/model/content/CharacterModel.h"
#include "app/service/ArtService.h"
#include "app/signals/drawer/lower/LowerDrawerTransition.h"
#include "app/signals/model/ArtSelectionChanged.h"
#include "app/signals/model/CharacterSelectionChanged.h"
#include "app/signals/service/ArtLoaded.h"
#include "framework/service/RecordingTracker.h"
#include "platform/image/ImageCodec.h"
#include "platform/inject/SignalCommandMap.h"
#include "platform/native/Bitmap.h"
#include "platform/native/BitmapData.h"
#include "platform/navigation/StateNavigator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace app::testkit {

// Records like its base and also writes each event into a shared journal.
class JournalTracker : public framework::RecordingTracker {
public:
    explicit JournalTracker(std::vector<std::string>& journal) : _journal(journal) {}

    void event(std::string_view category, std::string_view action,
               std::optional<std::string> label = std::nullopt, int32_t value = 0) override {
        RecordingTracker::event(category, action, std::move(label), value);
        _journal.push_back(transcript.back());
    }

private:
    std::vector<std::string>& _journal;
};

class SelectionRig {
public:
    SelectionRig() {
        resolution.init({0, 0, 1920, 1440}, 1920, 1440, ResolutionModel::SCALE_SHOW_ALL);
        inject::Injector& injector = tools.injector;
        injector.mapInstance<framework::ITracker>(tracker);
        injector.mapInstance(resolution);
        injector.mapInstance(navigator);
        injector.mapSingleton<CanvasSnapshotUpdated>();
        injector.mapSingleton<CanvasVisibilityChanged>();
        injector.mapSingleton<LowerDrawerTransition>();
        injector.mapSingleton<CanvasModel>();
        injector.mapSingleton<CharacterSelectionChanged>();
        injector.mapSingleton<CharacterModel>();
        injector.mapSingleton<ArtSelectionChanged>();
        injector.mapSingleton<ArtModel>();
        injector.mapSingleton<ArtLoaded>();
        injector.mapSingleton<ArtService>();
        commands = std::make_unique<inject::SignalCommandMap>(injector);
        commands->map<CharacterSelectionChanged, CharacterSelectionChangedCommand>();
        commands->map<ArtSelectionChanged, ArtSelectionChangedCommand>();
        listen();
        // The tools report their own set-up in the log; tests look at what follows.
        tools.model();
        tools.logs.clear();
    }

    CanvasModel& canvas() { return tools.injector.get<CanvasModel>(); }
    CharacterModel& characters() { return tools.injector.get<CharacterModel>(); }
    ArtModel& art() { return tools.injector.get<ArtModel>(); }
    ArtService& artService() { return tools.injector.get<ArtService>(); }

    // What a stroke on the canvas does to the model.
    void paint() { canvas().onDrawStarted.dispatch(); }
    // A 4 x 3 opaque PNG in the scratch folder, registered as an outline drawing under `id`.
    void addDrawing(const std::string& id) {
        auto bitmap = native::BitmapData::create(4, 3, false, 0xFF3366CC);
        const std::string path = tools.folder.file(id + ".png");
        EXPECT_TRUE(image::writePngFile(*bitmap, path).isOk());
        EXPECT_TRUE(art().registerDrawing(id, path));
    }
    std::vector<std::string> takeJournal() { return std::exchange(journal, {}); }

    // The members the injector borrows come before the tools rig, which holds it.
    ResolutionModel resolution;
    navigation::StateNavigator navigator;
    std::vector<std::string> journal;
    JournalTracker tracker{journal};
    ToolsRig tools;
    // Destroyed before the injector's signals it listens to.
    std::unique_ptr<inject::SignalCommandMap> commands;

private:
    void listen() {
        inject::Injector& injector = tools.injector;
        injector.get<RequestClearCanvasSignal>().add(signals::ListenerKey(this, 0),
                                                     [this] { journal.push_back("clear canvas"); });
        injector.get<ToolChangedSignal>().add(
            signals::ListenerKey(this, 0), [this](const std::string& id, sketchwell::ITool*) {
                journal.push_back("tool " + id + ": sticker " +
                                  orDash(tools.stickers().selectedId()) + ", item " +
                                  orDash(tools.interactive().selectedId()));
            });
        injector.get<ArtLoaded>().add(
            signals::ListenerKey(this, 0),
            [this](const std::string& id, std::shared_ptr<native::Bitmap>) {
                journal.push_back("art " + id);
            });
    }
    static std::string orDash(const std::string& id) { return id.empty() ? "-" : id; }
};

} // namespace app::testkit
