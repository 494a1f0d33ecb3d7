/*
 * Pins down the value types of the app's signals at compile time, then sends some of them through
 * an injector and a command map. The fixture maps its own journal into the injector, so the
 * commands and the listener in the first test write to one list of strings. Each test maps
 * commands, dispatches, and compares the whole list in order, which shows both who ran and who ran
 * first.
 */
#include "app/signals/drawer/lower/BrushSelectionChanged.h"
#include "app/signals/drawer/lower/BucketSelectionChanged.h"
#include "app/signals/drawer/lower/CustomBrushSelectionChanged.h"
#include "app/signals/drawer/lower/DrawerHandleClick.h"
#include "app/signals/drawer/lower/DrawerHandleSwipe.h"
#include "app/signals/drawer/lower/LowerDrawerSetX.h"
#include "app/signals/drawer/top/TopDrawerSelectionChanged.h"
#include "app/signals/model/ArtSelectionChanged.h"
#include "app/signals/model/CharacterSelectionChanged.h"
#include "app/signals/model/InteractiveSelectionChanged.h"
#include "app/signals/model/StickerSelectionChanged.h"
#include "app/signals/model/ToolChangedSignal.h"
#include "app/signals/model/ToolUpdatedSignal.h"
#include "app/signals/model/canvas/CanvasSnapshotUpdated.h"
#include "app/signals/model/canvas/CanvasVisibilityChanged.h"
#include "app/signals/model/canvas/RequestClearCanvasSignal.h"
#include "app/signals/model/canvas/RequestUndoSignal.h"
#include "app/signals/service/ArtLoaded.h"
#include "app/signals/service/ReqSaveCurrentImage.h"

#include "platform/inject/Injector.h"
#include "platform/inject/SignalCommandMap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace app {
namespace {

using ::testing::ElementsAre;

// Each app event has a class of its own, so the injector holds one object per event even where
// two carry the same values.
static_assert(!std::is_same_v<ToolChangedSignal, ToolUpdatedSignal>);
// Deriving from the exact Signal type fixes what a listener or command has to accept, so a changed
// value type stops the build here and not at some distant dispatch.
static_assert(
    std::is_base_of_v<signals::Signal<const std::string&, sketchwell::ITool*>, ToolChangedSignal>);
static_assert(std::is_base_of_v<signals::Signal<uint32_t>, BrushSelectionChanged>);
static_assert(std::is_base_of_v<signals::Signal<uint32_t>, BucketSelectionChanged>);
static_assert(std::is_base_of_v<signals::Signal<double>, LowerDrawerSetX>);
static_assert(std::is_base_of_v<signals::Signal<bool>, CanvasVisibilityChanged>);
static_assert(
    std::is_base_of_v<signals::Signal<std::shared_ptr<native::BitmapData>>, CanvasSnapshotUpdated>);
static_assert(std::is_base_of_v<
              signals::Signal<const std::string&, std::shared_ptr<native::Bitmap>>, ArtLoaded>);
static_assert(std::is_base_of_v<signals::Signal<>, RequestClearCanvasSignal>);
static_assert(std::is_base_of_v<signals::Signal<>, RequestUndoSignal>);
static_assert(std::is_base_of_v<signals::Signal<>, DrawerHandleClick>);
static_assert(std::is_base_of_v<signals::Signal<>, ReqSaveCurrentImage>);
static_assert(std::is_base_of_v<signals::Signal<const std::string&>, CharacterSelectionChanged>);
static_assert(std::is_base_of_v<signals::Signal<const std::string&>, TopDrawerSelectionChanged>);
static_assert(std::is_base_of_v<signals::Signal<const std::string&>, CustomBrushSelectionChanged>);
static_assert(std::is_base_of_v<signals::Signal<const std::string&>, ArtSelectionChanged>);
static_assert(std::is_base_of_v<signals::Signal<const std::string&>, StickerSelectionChanged>);
static_assert(std::is_base_of_v<signals::Signal<const std::string&>, InteractiveSelectionChanged>);
// The two directions are fixed as numbers, so renumbering or swapping them cannot pass unnoticed.
static_assert(DrawerHandleSwipe::RIGHT == 1 && DrawerHandleSwipe::LEFT == 2);

// Record of who ran, in order of running. The tests compare the full list, so an extra entry fails
// just as a missing one does.
struct Journal {
    std::vector<std::string> lines;
};

// Deps names what the constructor takes from the injector, and execute takes the same two values
// that ToolChangedSignal carries.
struct ToolCommand {
    using Dependencies = inject::Deps<Journal>;
    explicit ToolCommand(Journal& j) : journal(j) {}
    void execute(const std::string& id, sketchwell::ITool* tool) {
        journal.lines.push_back("command " + id + (tool == nullptr ? " none" : " tool"));
    }
    Journal& journal;
};

struct ColourCommand {
    using Dependencies = inject::Deps<Journal>;
    explicit ColourCommand(Journal& j) : journal(j) {}
    // The number is written in decimal: 0xFFF35D9C becomes "colour 4294139292".
    void execute(uint32_t colour) { journal.lines.push_back("colour " + std::to_string(colour)); }
    Journal& journal;
};

class SignalCatalogueTest : public ::testing::Test {
protected:
    SignalCatalogueTest() {
        // Commands must be given this very object. With a Journal of their own, their lines would
        // not reach the list the tests read.
        injector.mapInstance(journal);
        injector.mapSingleton<ToolChangedSignal>();
        injector.mapSingleton<ToolUpdatedSignal>();
        injector.mapSingleton<BrushSelectionChanged>();
        injector.mapSingleton<BucketSelectionChanged>();
    }
    Journal journal;
    inject::Injector injector;
    // Built from the injector, so it has to be declared after it: members are initialised in order
    // of declaration.
    inject::SignalCommandMap commands{injector};
};

TEST_F(SignalCatalogueTest, RunsTheBoundCommandBeforeAMediatorsListener) {
    auto& changed = injector.get<ToolChangedSignal>();
    // Added before the command is mapped, so plain order of registration would put the mediator
    // first. The expected list shows that the command goes first all the same.
    changed.add(signals::ListenerKey(&journal, 0),
                [this](const std::string& id, sketchwell::ITool*) {
                    journal.lines.push_back("mediator " + id);
                });
    commands.map<ToolChangedSignal, ToolCommand>();

    changed.dispatch("ERASER", nullptr);

    EXPECT_THAT(journal.lines, ElementsAre("command ERASER none", "mediator ERASER"));
}

TEST_F(SignalCatalogueTest, KeepsSignalsOfTheSameValuesApart) {
    commands.map<ToolChangedSignal, ToolCommand>();
    commands.map<BrushSelectionChanged, ColourCommand>();

    // Neither this signal nor the bucket one has a command mapped. If signals were matched by
    // their values and not by class, these two dispatches would add two more lines.
    injector.get<ToolUpdatedSignal>().dispatch("BRUSH", nullptr);
    injector.get<BucketSelectionChanged>().dispatch(0xFF00FF00u);
    injector.get<BrushSelectionChanged>().dispatch(0xFFF35D9Cu);

    EXPECT_THAT(journal.lines, ElementsAre("colour " + std::to_string(0xFFF35D9Cu)));
}

} // namespace
} // namespace app
