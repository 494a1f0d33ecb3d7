/*
 * Checks every clip in the catalogue for a unique name, a fresh instance per call and sane bounds
 * on each frame. A recursive helper steps a clip through its frames, then does the same for its
 * nested clips.
 */
#include "app/assets/clips/ClipCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Every frame of the clip and of every clip nested in it, with a check on each.
template <class Check>
void forEveryFrame(clips::MovieClip& clip, const std::string& path, const Check& check) {
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        clip.gotoAndStop(frame);
        check(clip, path + " frame " + std::to_string(frame));
    }
    // Children are looked up after the loop above, so they are the ones present on the parent's
    // last frame, where the parent stays while they are stepped. A named child gives a path such
    // as "Splash01FC/e0 frame 3"; an unnamed one shows its index.
    for (int i = 0; i < clip.numChildren(); ++i) {
        if (auto child = std::dynamic_pointer_cast<clips::MovieClip>(clip.getChildAt(i))) {
            forEveryFrame(*child,
                          path + "/" + (child->name().empty() ? std::to_string(i) : child->name()),
                          check);
        }
    }
}

} // namespace

TEST(ClipCatalogue, NamesEachClipOnceAndEachMakesAFreshClip) {
    std::set<std::string> names;
    for (const app::ClipEntry& entry : app::clipCatalogue()) {
        EXPECT_TRUE(names.insert(std::string(entry.name)).second) << entry.name;
        const auto first = entry.make();
        ASSERT_NE(first, nullptr) << entry.name;
        // The first clip is still held here, so a second one cannot reuse its address and look
        // like the same object.
        EXPECT_NE(first, entry.make()) << entry.name;
    }
    // Also makes an empty catalogue fail, which the loop alone would let pass.
    EXPECT_TRUE(names.contains("Splash01FC"));
}

TEST(ClipCatalogue, EveryClipShowsSomethingFiniteOnEveryFrame) {
    for (const app::ClipEntry& entry : app::clipCatalogue()) {
        const auto clip = entry.make();
        forEveryFrame(
            *clip, std::string(entry.name), [&clip](clips::MovieClip&, const std::string& where) {
                // Measures the outermost clip even when a nested one was stepped, so each nested
                // frame is judged by its effect on the whole.
                const native::Rectangle bounds = clip->getBounds(clip.get());
                EXPECT_FALSE(bounds.isEmpty()) << where;
                // One infinite or NaN term makes the sum non-finite, so a single check covers all
                // four values.
                EXPECT_TRUE(std::isfinite(bounds.x + bounds.y + bounds.width + bounds.height))
                    << where;
                EXPECT_LT(std::max(bounds.width, bounds.height), 4000) << where;
            });
    }
}
