#pragma once
// The done state's gallery room, on the GPU layer: a wall, a skirting line and a floor, the
// finished picture in a frame with the logo, tables, chairs and five characters. Its origin lies
// on the stage's bottom edge, at its centre, so everything in the room has a negative y.
//
// Each visit, from its mediator: `setPicture` with the complete picture, then (0.2 s after the
// entry) `intro`, whose timeline plays the characters' clips once, a sound, and pans from the
// floor up to the picture: the room moves 950 units down while the framed picture moves 200 up
// within it, so on screen the picture settles 750 lower with a slight parallax. A save that
// succeeded pops the "Picture saved" plate over the picture (`showSavedMessage`).

#include "platform/gpu/Image.h"
#include "platform/gpu/MovieClip.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Texture.h"
#include "platform/inject/Dependencies.h"
#include "platform/native/Geometry.h"
#include "platform/navigation/StateView.h"
#include "platform/text/TextEngine.h"
#include "platform/tween/Timeline.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace assets {
class SoundAssets;
class TextAssets;
class TextureAssets;
} // namespace assets

namespace components {
class EasyNineSliceImage;
} // namespace components

namespace gpu {
class Juggler;
class Skyframe;
} // namespace gpu

namespace native {
class BitmapData;
} // namespace native

namespace tween {
class Clock;
} // namespace tween

namespace app {

class DoneScreen : public navigation::StateView {
public:
    static constexpr double PAN_Y = 750;
    static constexpr double FLOOR_OFFSET_Y = 200;
    static constexpr double FRAME_X = -135;
    static constexpr double FRAME_Y = -1409;
    static constexpr double LOGO_INSET = 80;
    static constexpr double ASSET_SCALE = 0.75;
    static constexpr double PLATE_FONT_PT = 122;
    static constexpr uint32_t PLATE_TINT = 0x00A450;
    static constexpr double PLATE_MARGIN = 40;
    // The intro timeline, in seconds from `intro`.
    static constexpr double MOVIES_AT = 0.01;
    static constexpr double SOUND_AT = 0.4;
    static constexpr double PAN_AT = 2.1;
    static constexpr double PAN_TIME = 1.7;
    static constexpr double MOVIES_STOP_AT = 3.81;
    // The plate's timeline, after its delay.
    static constexpr double PLATE_DELAY = 0.25;
    static constexpr double PLATE_OUT_AT = 2.5;
    static constexpr double PLATE_HIDE_AT = 3.0;

    using Dependencies = inject::Deps<gpu::Skyframe, text::TextEngine, tween::Clock>;

    // Filled by the state map before the mediator's initialize.
    assets::TextureAssets* gfx = nullptr;
    assets::SoundAssets* snd = nullptr;
    assets::TextAssets* txt = nullptr;
    // The GPU layer's animation clock, given by the mediator.
    gpu::Juggler* jug = nullptr;

    // The framework, the engine and the clock outlive the view.
    DoneScreen(gpu::Skyframe& skyframe, text::TextEngine& engine, tween::Clock& clock);
    ~DoneScreen() override;

    // `area`: the visible stage relative to the view's origin; `canvasArea`: the painting's,
    // whose picture comes at `imageScale`. Once.
    void init(const native::Rectangle& area, const native::Rectangle& canvasArea,
              double imageScale);
    // Takes the picture over (it is released here) and shows it from a texture of half its
    // resolution at twice the scale. A picture without pixels leaves the frame empty.
    void setPicture(std::shared_ptr<native::BitmapData> picture);
    void clear();
    // Puts the pan and the clips back to where each visit starts, with nothing playing.
    void resetIntro();
    void intro();
    void showSavedMessage();
    void onFrameRestore_handler(const gpu::SubTexture& texture);

    void playAllMovies();
    void stopAllMovies();
    void addImage(const std::string& id, double x, double y, double assetScale = ASSET_SCALE);
    void addMovie(const std::string& id, double x, double y, double assetScale = ASSET_SCALE);
    void addBlock(uint32_t argb, double y, double height);

    const std::shared_ptr<components::EasyNineSliceImage>& frame() const { return _frame; }
    const std::shared_ptr<gpu::Image>& picture() const { return _picture; }
    const std::shared_ptr<gpu::Image>& logo() const { return _logo; }
    const std::shared_ptr<gpu::Sprite>& savedMsg() const { return _savedMsg; }
    const std::vector<std::shared_ptr<gpu::MovieClip>>& movies() const { return _movies; }
    // The texture the picture shows, null while empty.
    const gpu::TexturePtr& pictureTexture() const { return _pictureTexture; }

private:
    void buildFrame(const native::Rectangle& canvasArea, double imageScale);
    void buildSavedMessage();
    void buildIntroTimeline();
    void buildSavedMessageTimeline();
    void releasePicture();

    gpu::Skyframe& _skyframe;
    text::TextEngine _engine;
    tween::Clock& _clock;
    native::Rectangle _area;
    std::shared_ptr<components::EasyNineSliceImage> _frame;
    std::shared_ptr<gpu::Image> _picture;
    gpu::TexturePtr _emptyTexture;
    gpu::TexturePtr _pictureTexture;
    std::shared_ptr<gpu::Image> _logo;
    std::shared_ptr<gpu::Sprite> _savedMsg;
    std::vector<std::shared_ptr<gpu::MovieClip>> _movies;
    std::unique_ptr<tween::Timeline> _introTwn;
    std::unique_ptr<tween::Timeline> _savedMsgTwn;
    std::uint64_t _frameRestoreKey = 0;
};

} // namespace app
