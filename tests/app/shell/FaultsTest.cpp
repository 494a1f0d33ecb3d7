// The whole app on a faulty machine: a desktop that takes no picture, a full disk, a user-data
// folder that cannot be made, no audio device, a lost renderer. Each fault is one clear line and
// the app goes on with nothing lost.
//
// The tests run as root, where permission bits are not enforced, so a folder is made unwritable
// by what no permission overrides: a path that is a file where a folder should be (or a folder
// where a file should be), a folder taken away, or a file-size limit, which makes write() fail
// with EFBIG as a full disk would.

#include "tests/app/shell/AppRig.h"
#include "tests/app/shell/AppSteps.h"

#include "app/model/canvas/CanvasModel.h"
#include "app/service/PhotoLibraryService.h"
#include "app/view/components/SimpleButton.h"
#include "app/view/done/DoneScreen.h"
#include "app/view/done/menu/DoneSideMenu.h"
#include "app/view/done/menu/LabelledArrowButton.h"
#include "framework/assets/SoundAssets.h"
#include "framework/basis/IPersistantDataModel.h"
#include "framework/sound/AudioGroup.h"
#include "framework/sound/AudioItem.h"
#include "platform/image/ImageCodec.h"
#include "platform/runtime/LocalStore.h"
#include "tests/platform/runtime/FileSizeLimit.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace app {
namespace {

using namespace testkit;
using ::testkit::ScratchFolder;

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The lines whose message starts with `prefix`.
std::vector<framework::testkit::LogLine> linesStartingWith(AppRig& rig, const std::string& prefix) {
    std::vector<framework::testkit::LogLine> found;
    for (const auto& line : rig.logs().lines()) {
        if (line.message.starts_with(prefix)) {
            found.push_back(line);
        }
    }
    return found;
}

// Home, Mossa, one stroke across the canvas, settled.
bool reachPainting(AppRig& rig) {
    return reachHome(rig) && paintAsMossa(rig);
}

bool reachDone(AppRig& rig) {
    if (!reachPainting(rig)) {
        return false;
    }
    tapDone(rig);
    if (!rig.runUntilState(DONE, 15000)) {
        return false;
    }
    rig.run(4000);
    return true;
}

int errorLines(AppRig& rig) {
    return rig.logs().count("ERROR") + rig.logs().count("FATAL");
}

// One broken desktop after another, all in one visit of the done screen; then the desktop
// mends and the same Save button saves.
TEST(Faults, ASaveTheDesktopCannotTakeKeepsWhatWasThereSaysWhyOnceAndOffersSaveAgain) {
    AppRig rig;
    APP_RIG_START(rig);
    ASSERT_TRUE(reachDone(rig)) << rig.state() << rig.lastLines();
    const auto desktop = rig.home() / "Desktop";
    const auto picture = rig.desktopPicture();
    const std::string oldPicture(64 * 1024, '\x5A');
    struct Fault {
        const char* name;
        std::function<void()> make;
        std::function<void()> check;
        rlim_t fileSizeLimit;
    };
    const Fault faults[] = {
        {"the picture's path is a folder",
         [&] {
             std::filesystem::create_directories(picture);
             writeBytes(picture / "keep", oldPicture);
         },
         [&] {
             EXPECT_TRUE(std::filesystem::is_directory(picture));
             EXPECT_EQ(ScratchFolder::textOf(picture / "keep"), oldPicture);
             std::filesystem::remove_all(picture);
         },
         RLIM_INFINITY},
        {"the desktop folder is gone", [&] { std::filesystem::remove_all(desktop); },
         [&] {
             EXPECT_FALSE(std::filesystem::exists(desktop)) << "the save makes no desktop";
             std::filesystem::create_directories(desktop);
         },
         RLIM_INFINITY},
        {"the desktop is a file now",
         [&] {
             std::filesystem::remove_all(desktop);
             writeBytes(desktop, oldPicture);
         },
         [&] {
             EXPECT_EQ(ScratchFolder::textOf(desktop), oldPicture);
             std::filesystem::remove(desktop);
             std::filesystem::create_directories(desktop);
         },
         RLIM_INFINITY},
        {"the disk fills up while the picture is written", [&] { writeBytes(picture, oldPicture); },
         [&] {
             EXPECT_EQ(ScratchFolder::textOf(picture), oldPicture) << "the earlier picture, whole";
             EXPECT_EQ(std::distance(std::filesystem::directory_iterator(desktop),
                                     std::filesystem::directory_iterator()),
                       1)
                 << "no temporary file is left behind";
         },
         4096},
    };
    auto menu = viewOf<DoneSideMenu>(rig);
    auto done = viewOf<DoneScreen>(rig);
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        fault.make();
        rig.logs().clear();
        {
            // Nothing but the save writes a file in these frames; the test's own output waits.
            std::optional<runtime::testkit::FileSizeLimit> limit;
            if (fault.fileSizeLimit != RLIM_INFINITY) {
                limit.emplace(fault.fileSizeLimit);
            }
            rig.tapCentreOf(*menu->saveBtn());
            rig.run(1000);
        }
        const auto why = linesStartingWith(rig, "Cannot save the picture");
        ASSERT_EQ(why.size(), 1u) << rig.lastLines();
        EXPECT_EQ(why[0].level, "CRITICAL");
        EXPECT_EQ(errorLines(rig), 0) << rig.lastLines();
        EXPECT_FALSE(done->savedMsg()->visible()) << "\"Picture saved\" is not shown";
        EXPECT_TRUE(menu->saveBtn()->enabled()) << "Save can be tapped again";
        fault.check();
    }

    rig.logs().clear();
    rig.tapCentreOf(*menu->saveBtn());
    ASSERT_TRUE(rig.runUntil([&] { return done->savedMsg()->visible(); }, 3000)) << rig.lastLines();
    EXPECT_EQ(rig.logs().count("CRITICAL"), 0) << rig.lastLines();
    const auto saved = image::decodeImageFile(picture.string());
    ASSERT_TRUE(saved.isOk()) << saved.error().message();
    EXPECT_EQ(saved.value()->width(), 1504);
}

// A desktop that is missing, or is a file, when the app starts: the picture goes to the home
// folder, as the runtime's desktop folder says.
TEST(Faults, WithNoDesktopFolderAtStartThePictureGoesToTheHomeFolder) {
    for (const bool isAFile : {false, true}) {
        SCOPED_TRACE(isAFile ? "the desktop is a file" : "there is no desktop");
        AppRig rig;
        std::filesystem::remove_all(rig.home() / "Desktop");
        if (isAFile) {
            writeBytes(rig.home() / "Desktop", "not a folder");
        }
        APP_RIG_START(rig);
        ASSERT_TRUE(rig.runUntilState("/bg/splash/", 10000)) << rig.lastLines();
        EXPECT_EQ(rig.get<PhotoLibraryService>().testSavePath(),
                  (rig.home() / "test.jpg").string());
    }
}

// The settings change while the disk is full, and again once it has room.
TEST(Faults, AFullDiskWhileTheSettingsAreStoredKeepsTheOldFileAndSaysSoOnce) {
    AppRig rig;
    APP_RIG_START(rig);
    ASSERT_TRUE(reachHome(rig)) << rig.lastLines();
    ASSERT_TRUE(openSettings(rig)) << rig.state() << rig.lastLines();
    const std::string before = ScratchFolder::textOf(rig.home() / STORE);
    ASSERT_FALSE(before.empty()) << "the start stored the volume";
    auto& sounds = rig.get<assets::SoundAssets>();
    rig.logs().clear();
    {
        const runtime::testkit::FileSizeLimit full(0);
        tapSound(rig);
        tapSound(rig);
        tapSound(rig);
    }
    EXPECT_EQ(sounds.volume(), 0) << "the change holds in memory";
    EXPECT_EQ(ScratchFolder::textOf(rig.home() / STORE), before) << "the old file, whole";
    const auto why = linesStartingWith(rig, "Local store \"default\" could not be saved");
    ASSERT_EQ(why.size(), 1u) << rig.lastLines();
    EXPECT_EQ(why[0].level, "CRITICAL");
    EXPECT_EQ(errorLines(rig), 0) << rig.lastLines();

    rig.logs().clear();
    tapSound(rig);
    EXPECT_EQ(sounds.volume(), 1);
    EXPECT_EQ(rig.logs().count("CRITICAL"), 0) << rig.lastLines();
    const auto stored = runtime::LocalStore::parse(ScratchFolder::textOf(rig.home() / STORE));
    ASSERT_TRUE(stored.isOk()) << stored.error().message();
    EXPECT_EQ(std::get<double>(stored.value().at("VOLUME")), 1) << "the disk has room again";
}

// The data home is a file, so the app's folder in it can never be made.
TEST(Faults, AUserDataFolderThatCannotBeMadeKeepsTheSettingsInMemoryAndSaysSoOnce) {
    AppRig rig;
    std::filesystem::create_directories(rig.home() / ".local");
    writeBytes(rig.home() / ".local" / "share", "not a folder");
    APP_RIG_START(rig);
    ASSERT_TRUE(reachHome(rig)) << rig.lastLines();
    ASSERT_TRUE(openSettings(rig)) << rig.state() << rig.lastLines();
    auto& sounds = rig.get<assets::SoundAssets>();
    auto& store = rig.get<framework::IPersistantDataModel>();
    for (const double volume : {0.0, 1.0, 0.0}) {
        tapSound(rig);
        EXPECT_EQ(sounds.volume(), volume);
        EXPECT_EQ(std::get<double>(store.getValue("VOLUME")), volume);
    }
    const auto why = linesStartingWith(rig, "Local store \"default\"");
    ASSERT_EQ(why.size(), 1u) << rig.lastLines(200);
    EXPECT_EQ(why[0].level, "CRITICAL");
    EXPECT_NE(why[0].message.find("could not be saved"), std::string::npos) << why[0].message;
    EXPECT_EQ(errorLines(rig), 0) << rig.lastLines();
}

// Every voice line, one at a time (the voice group may be exclusive, and a stopped run does not
// end), must end within two frames, as a silent sound does.
void expectEveryVoiceToEnd(AppRig& rig) {
    auto& voice = rig.get<assets::SoundAssets>().getGroup("voice");
    int played = 0;
    for (const std::string& id : voice.ids()) {
        if (!voice.hasItem(id)) {
            continue;
        }
        SCOPED_TRACE(id);
        int ended = 0;
        framework::AudioItem* item = voice.play(id);
        ASSERT_NE(item, nullptr);
        const signals::Connection connection = item->onComplete().connect(
            signals::ListenerKey(&ended, 0),
            [&ended](const std::string&, framework::AudioItem&) { ++ended; });
        rig.run(2 * AppRig::FRAME_MS);
        EXPECT_EQ(ended, 1) << "a silent sound ends at once";
        ++played;
    }
    EXPECT_GT(played, 0);
}

// As main opens it: no audio device, so a silent output, said once in the app's log.
TEST(Faults, WithNoAudioDeviceTheAppRunsSilentlyToPaintingAndEverySoundEnds) {
    AppRig rig({.soundDriver = "no-such-driver"});
    APP_RIG_START(rig);
    ASSERT_TRUE(reachHome(rig)) << rig.state() << rig.lastLines();
    ASSERT_TRUE(rig.get<assets::SoundAssets>().system().isSilent());
    EXPECT_EQ(linesStartingWith(rig, "Sound is off, no audio device: ").size(), 1u);
    expectEveryVoiceToEnd(rig);
    ASSERT_TRUE(paintWith(rig, "mossa")) << rig.state() << rig.lastLines();
    EXPECT_EQ(errorLines(rig), 0) << rig.lastLines();
}

// A root given no sound output at all makes its own silent one; its sounds must end too.
TEST(Faults, WithNoSoundOutputGivenEverySoundEnds) {
    AppRig rig;
    APP_RIG_START(rig);
    ASSERT_TRUE(reachHome(rig)) << rig.state() << rig.lastLines();
    ASSERT_TRUE(rig.get<assets::SoundAssets>().system().isSilent());
    expectEveryVoiceToEnd(rig);
}

// Channel-wise difference above `tolerance`, counted.
int differingPixels(const native::BitmapData& a, const native::BitmapData& b, int tolerance) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const uint32_t p = a.getPixel32(x, y);
            const uint32_t q = b.getPixel32(x, y);
            for (int shift = 0; shift < 32; shift += 8) {
                if (std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)) > tolerance) {
                    ++count;
                    break;
                }
            }
        }
    }
    return count;
}

// The renderer says it lost its textures, and the window's picture is wiped as a lost device's
// would be. The next frames must draw it all again from what the app keeps: on the painting
// screen the atlases and the canvas of the native overlay, on the done screen the picture made
// in code and the text labels.
void expectTheSamePictureAfterALostRenderer(AppRig& rig) {
    auto& canvas = rig.get<CanvasModel>();
    const auto before = rig.frame();
    rig.run(500);
    ASSERT_EQ(differingPixels(*before, *rig.frame(), 0), 0) << "the screen is still";
    const auto picture = canvas.getCompleteSnapshot(1, false);
    for (const Uint32 type : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
        SCOPED_TRACE(type == SDL_RENDER_TARGETS_RESET ? "targets reset" : "device reset");
        rig.logs().clear();
        SDL_SetRenderDrawColor(rig.renderer(), 255, 0, 255, 255);
        SDL_RenderClear(rig.renderer());
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
        rig.run(300);
        EXPECT_EQ(differingPixels(*before, *rig.frame(), 2), 0);
        EXPECT_EQ(differingPixels(*picture, *canvas.getCompleteSnapshot(1, false), 0), 0);
        EXPECT_EQ(errorLines(rig), 0) << rig.lastLines();
    }
}

TEST(Faults, ALostRendererRemakesEveryTextureAndTheNextFramesShowTheSamePicture) {
    AppRig rig;
    APP_RIG_START(rig);
    ASSERT_TRUE(reachPainting(rig)) << rig.state() << rig.lastLines();
    {
        SCOPED_TRACE("painting");
        expectTheSamePictureAfterALostRenderer(rig);
    }
    tapDone(rig);
    ASSERT_TRUE(rig.runUntilState(DONE, 15000)) << rig.state();
    rig.run(4000);
    SCOPED_TRACE("done");
    expectTheSamePictureAfterALostRenderer(rig);
}

} // namespace
} // namespace app
