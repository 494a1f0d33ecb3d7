// Failures inside the frame loop have no caller to return to: they are reported to the error
// sink once, and the frame goes on with its safe value. A device without a renderer makes every
// texture and render target fail.

#include "platform/gpu/NativeOverlayContainer.h"
#include "platform/gpu/Painter.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/RenderDevice.h"
#include "platform/gpu/Sprite.h"
#include "platform/native/Stage.h"
#include "tests/platform/base/RecordingSink.h"

#include <gtest/gtest.h>

#include <memory>

namespace gpu {
namespace {

using platform::testkit::RecordingSink;

TEST(NativeOverlayContainer, ReportsATextureItCannotMakeOnceAndShowsNothing) {
    RecordingSink sink;
    RenderDevice device(nullptr);
    NativeOverlayContainer overlay(device, std::make_shared<native::Stage>(8, 8));

    overlay.setLayout({0, 0, 8, 8}, 8, 8);
    overlay.render();
    overlay.render();
    overlay.setLayout({0, 0, 8, 8}, 8, 8);

    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].rfind("the native overlay's texture 8x8 could not be made: ", 0), 0u)
        << sink.messages[0];
}

TEST(Painter, ReportsARenderTargetItCannotMakeOnceAndDrawsTheSpriteDirectly) {
    RecordingSink sink;
    RenderDevice device(nullptr);
    Painter painter(device);
    auto sprite = std::make_shared<Sprite>();
    sprite->addChild(std::make_shared<Quad>(4, 4));
    sprite->flatten();

    painter.paint(*sprite, Matrix{}, 1.0);
    painter.paint(*sprite, Matrix{}, 1.0);
    painter.flush();

    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].rfind("render target 4x4 could not be made: ", 0), 0u)
        << sink.messages[0];
}

} // namespace
} // namespace gpu
