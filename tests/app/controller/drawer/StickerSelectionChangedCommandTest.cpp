/*
 * Checks how picking a sticker loads its picture and hands it to the image stamp tool. The load
 * takes frames, so the tests pick, look at the untouched state, run the frames and then read the
 * tool, the transcript of model signals and the log. Picks runs the command directly to count its
 * ends, while one test goes through the sticker model and its signal.
 */
#include "app/controller/drawer/StickerSelectionChangedCommand.h"

#include "tests/app/model/ToolsRig.h"

#include "platform/inject/CommandRunner.h"
#include "platform/native/Bitmap.h"
#include "sketchwell/tools/ImageStampTool.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace app {
namespace {

using testkit::ToolsRig;
using Lines = std::vector<std::string>;

// Runs the command straight, counting its ends: an end comes once the command is destroyed.
struct Picks {
    explicit Picks(ToolsRig& rig) : runner(rig.injector) {}
    void pick(const std::string& id) {
        runner.run<StickerSelectionChangedCommand>([this] { ++ends; }, id);
    }
    inject::CommandRunner runner;
    int ends = 0;
};

TEST(StickerSelectionChangedCommand, HoldsItselfUntilThePictureHasLoaded) {
    ToolsRig rig;
    const std::string star = rig.addSticker("star", 0xFF3366CC);
    Picks run(rig);

    run.pick(star);
    // The load is still pending, so the command is alive and neither the tool nor the transcript
    // has changed.
    EXPECT_EQ(run.ends, 0);
    EXPECT_EQ(rig.model().activeToolId(), "BRUSH");
    EXPECT_TRUE(rig.transcript.empty());

    rig.runFrames();
    EXPECT_EQ(run.ends, 1);
    EXPECT_EQ(rig.transcript, (Lines{"changed IMAGE STAMP", "updated IMAGE STAMP"}));
    const auto& picture = rig.model().imageStamp().image();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->smoothing());
    // The command has gone, and the stamp's picture still has its pixels.
    ASSERT_NE(picture->bitmapData(), nullptr);
    EXPECT_FALSE(picture->bitmapData()->isDisposed());
    // The colour the sticker file was made with, which proves that the pixels come from the loaded
    // file.
    EXPECT_EQ(rig.stampPixel(), 0xFF3366CCu);
}

TEST(StickerSelectionChangedCommand, LoadsTheFileAfreshAtEveryPick) {
    ToolsRig rig;
    const std::string star = rig.addSticker("star");
    rig.stickers().select(star);
    rig.runFrames();
    const auto first = rig.model().imageStamp().image();
    rig.transcript.clear();

    rig.dispatch<StickerSelectionChanged>(star);
    rig.runFrames();
    // The stamp is already the active tool, so the second pick brings no "changed" line, just the
    // new picture.
    EXPECT_EQ(rig.transcript, (Lines{"updated IMAGE STAMP"}));
    EXPECT_NE(rig.model().imageStamp().image(), first);
}

TEST(StickerSelectionChangedCommand, TheLoadThatCompletesLastDecides) {
    ToolsRig rig;
    const std::string red = rig.addSticker("red", 0xFFFF0000);
    const std::string blue = rig.addSticker("blue", 0xFF0000FF);
    Picks run(rig);
    run.pick(red);
    run.pick(blue);
    rig.runFrames();
    // The second pick does not cancel the first: both commands run to their end, and blue, the
    // last to load, stays. The tool changes once but is updated twice.
    EXPECT_EQ(run.ends, 2);
    EXPECT_EQ(rig.stampPixel(), 0xFF0000FFu);
    EXPECT_EQ(rig.transcript,
              (Lines{"changed IMAGE STAMP", "updated IMAGE STAMP", "updated IMAGE STAMP"}));
}

TEST(StickerSelectionChangedCommand, EndsAtOnceForAnIdTheRegistryLacks) {
    ToolsRig rig;
    Picks run(rig);
    run.pick("stickers_icon_common_nothing");
    // Ends within the call, before a frame has run. An unknown id is not a failed load, so nothing
    // critical is logged.
    EXPECT_EQ(run.ends, 1);
    rig.runFrames();
    EXPECT_TRUE(rig.transcript.empty());
    EXPECT_EQ(rig.logs.count("CRITICAL"), 0);
}

TEST(StickerSelectionChangedCommand, LogsAFailedLoadOnceAndReleasesItself) {
    // An empty file, plain text, and a bare PNG signature with no image after it, so loading fails
    // at different depths.
    const std::vector<std::string> contents = {"", "not a picture at all",
                                               std::string("\x89PNG\r\n\x1a\n", 8)};
    for (std::size_t i = 0; i < contents.size() + 1; ++i) {
        SCOPED_TRACE(i);
        ToolsRig rig;
        const std::string path = rig.folder.file("stickers_common_bad.png");
        // The last case is a file that is not there at all.
        if (i < contents.size()) {
            std::ofstream(path, std::ios::binary) << contents[i];
        }
        // Registering goes by the file name, so it succeeds even for the missing file, and the
        // failure shows at the pick. The name "stickers_common_bad.png" gives the id used below.
        ASSERT_TRUE(rig.stickers().registerSticker(path));
        Picks run(rig);

        run.pick("stickers_icon_common_bad");
        rig.runFrames();

        EXPECT_EQ(run.ends, 1);
        EXPECT_EQ(rig.logs.count("CRITICAL"), 1);
        EXPECT_TRUE(rig.logs.contains("Failed to load sticker: "));
        EXPECT_TRUE(rig.transcript.empty());
        EXPECT_EQ(rig.model().activeToolId(), "BRUSH");
        EXPECT_EQ(rig.model().imageStamp().image(), nullptr);
    }
}

TEST(StickerSelectionChangedCommand, IsDroppedQuietlyWhenTheAppEndsFirst) {
    ToolsRig rig;
    const std::string star = rig.addSticker("star");
    {
        // The runner is destroyed at the end of this block with the load still pending. The frames
        // run afterwards would show a late result reaching the stamp.
        Picks run(rig);
        run.pick(star);
    }
    rig.runFrames();
    EXPECT_TRUE(rig.transcript.empty());
    EXPECT_EQ(rig.model().imageStamp().image(), nullptr);
}

} // namespace
} // namespace app
