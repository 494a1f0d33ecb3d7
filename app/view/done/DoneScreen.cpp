/*
 * Builds a room from stretched colour blocks, images and clips, then drives it with two prebuilt
 * timelines, one for the entry pan and one for the saved plate. `init` comes first and adds the
 * children back to front; the timelines are built last because they take hold of objects the
 * earlier steps made. A visit then resets the pan, takes a picture and plays the intro, and
 * `clear` gives the picture's texture back at the end. Until `init` has built the room both
 * timelines are null, and the methods that play them return without effect.
 */
#include "app/view/done/DoneScreen.h"

#include "app/Settings.h"
#include "app/model/ids/FntId.h"
#include "app/model/ids/GfxId.h"
#include "app/model/ids/LocId.h"
#include "app/model/ids/SndId.h"
#include "app/view/components/EasyNineSliceImage.h"
#include "framework/assets/SoundAssets.h"
#include "framework/assets/TextAssets.h"
#include "framework/assets/TextureAssets.h"
#include "framework/basis/Log.h"
#include "framework/skyframe/FontUtil.h"
#include "framework/sound/AudioGroup.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/RenderDevice.h"
#include "platform/gpu/Skyframe.h"
#include "platform/gputext/TextLabel.h"
#include "platform/native/Bitmap.h"
#include "platform/native/BitmapData.h"
#include "platform/tween/Clock.h"

#include <algorithm>
#include <string>

namespace app {

namespace {

constexpr uint32_t FLOOR = 0xFFD19DCA;
constexpr uint32_t SKIRTING = 0xFF86C0CE;
constexpr uint32_t WALL = 0xFFBBE4EA;
constexpr double FLOOR_TOP = -596;
constexpr double SKIRTING_TOP = -607;
// Includes the 200 units the framed picture climbs during the pan: 1590 + 200 = 1790, so the wall
// reaches from -607 up to -2397.
constexpr double WALL_HEIGHT = 1590 + DoneScreen::FLOOR_OFFSET_Y;
constexpr double CLIP_FPS = Settings::FPS;

// The trailing `true` makes the value a distance from where the object stands rather than a
// destination; the pan's 950 and -200 depend on it. The accessors hold a bare pointer, so the
// tween's `Target` is given a weak one to the same object.
tween::Prop yProp(gpu::DisplayObject* object, double offset) {
    return tween::Prop{"y", [object] { return object->y(); },
                       [object](double v) { object->setY(v); }, offset, true};
}

tween::Prop alphaProp(gpu::DisplayObject* object, double value) {
    return tween::Prop{"alpha", [object] { return object->alpha(); },
                       [object](double v) { object->setAlpha(v); }, value};
}

std::vector<tween::Prop> scaleProps(gpu::DisplayObject* object, double value) {
    return {tween::Prop{"scaleX", [object] { return object->scaleX(); },
                        [object](double v) { object->setScaleX(v); }, value},
            tween::Prop{"scaleY", [object] { return object->scaleY(); },
                        [object](double v) { object->setScaleY(v); }, value}};
}

} // namespace

DoneScreen::DoneScreen(gpu::Skyframe& skyframe, text::TextEngine& engine, tween::Clock& clock)
    : _skyframe(skyframe), _engine(engine), _clock(clock) {}

// The restore callback captures `this`, so it has to go before the view does; key 0 means none was
// registered. The clips are also taken off the juggler, which was handed shared pointers to them.
DoneScreen::~DoneScreen() {
    if (gfx != nullptr && _frameRestoreKey != 0) {
        gfx->removeAutoRestoreCallback(_frameRestoreKey);
    }
    stopAllMovies();
    releasePicture();
}

void DoneScreen::init(const native::Rectangle& area, const native::Rectangle& canvasArea,
                      double imageScale) {
    // `_frame` doubles as the mark that the room is built, so a second call adds nothing twice.
    // Without texture assets nothing is built at all.
    if (_frame != nullptr || gfx == nullptr) {
        return;
    }
    _area = area;
    addBlock(FLOOR, FLOOR_TOP, -FLOOR_TOP);
    addBlock(SKIRTING, SKIRTING_TOP, FLOOR_TOP - SKIRTING_TOP);
    addBlock(WALL, SKIRTING_TOP - WALL_HEIGHT, WALL_HEIGHT);
    buildFrame(canvasArea, imageScale);

    // The furniture and the characters, back to front, on and just above the floor.
    addImage(std::string(GfxId::END_ROOM_TABLE_01), -560, -400);
    addImage(std::string(GfxId::END_ROOM_CHAIR_01), -820, -470);
    addImage(std::string(GfxId::END_ROOM_CHAIR_02), -300, -470);
    addImage(std::string(GfxId::END_ROOM_CHAIR_03), 220, -470);
    addMovie(std::string(GfxId::END_ROOM_CHARS_MOSSA), -700, -420);
    addMovie(std::string(GfxId::END_ROOM_CHARS_TIBBET), -420, -420);
    addMovie(std::string(GfxId::END_ROOM_CHARS_LUNKET), 80, -450);
    addImage(std::string(GfxId::END_ROOM_TABLE_02), 420, -330);
    addImage(std::string(GfxId::END_ROOM_CHAIR_04), 700, -400);
    addMovie(std::string(GfxId::END_ROOM_CHARS_DALLOP), 560, -380);
    addImage(std::string(GfxId::END_ROOM_CHAIR_05), -60, -300);
    addMovie(std::string(GfxId::END_ROOM_CHARS_FIZZET), 820, -360);
    addImage(std::string(GfxId::END_ROOM_TABLE_03), -160, -230);

    buildSavedMessage();
    buildIntroTimeline();
    buildSavedMessageTimeline();
}

// The frame is sized in asset pixels and scaled up by 1 / 0.75. For a canvas 1000 wide at image
// scale 1 that is 750 + 40 = 790 pixels, shown 1053.3 units wide, which leaves about 26.7 units
// beyond the picture on each side. The picture is added first, so the frame lies over its edges.
void DoneScreen::buildFrame(const native::Rectangle& canvasArea, double imageScale) {
    const double width = canvasArea.width * imageScale * ASSET_SCALE;
    const double height = canvasArea.height * imageScale * ASSET_SCALE;
    _emptyTexture = _skyframe.device().createSolidTexture(2, 2, 0x00FFFFFF).valueOr(nullptr);
    _picture = std::make_shared<gpu::Image>(gpu::SubTexture(_emptyTexture));
    _picture->setPivot(1, 1);
    _picture->setPosition(FRAME_X, FRAME_Y);
    addChild(_picture);

    const std::string frameId(GfxId::END_ROOM_FRAME);
    _frame = std::make_shared<components::EasyNineSliceImage>(gfx->getTexture(frameId));
    _frame->setSize(width + 40, height + 40);
    _frame->setPivot((width + 40) / 2, (height + 40) / 2);
    _frame->setScale(1 / ASSET_SCALE);
    _frame->setPosition(FRAME_X, FRAME_Y);
    addChild(_frame);
    _frameRestoreKey = gfx->autoRestoreCallback(
        frameId, [this](const gpu::SubTexture& texture) { onFrameRestore_handler(texture); });

    _logo = gfx->image(std::string(GfxId::END_ROOM_LOGO));
    // Measured in the room's coordinates after the frame is scaled and placed, so the inset is 80
    // room units from the visible corner, not 80 asset pixels.
    const gpu::Rectangle shown = _frame->getBounds(this);
    _logo->setPosition(shown.x + LOGO_INSET, shown.y + LOGO_INSET);
    addChild(_logo);
}

void DoneScreen::buildSavedMessage() {
    _savedMsg = std::make_shared<gpu::Sprite>();
    auto background = gfx->imageAlign(std::string(GfxId::SETTINGS_BTN_GEN_BG));
    background->setColor(PLATE_TINT);
    _savedMsg->addChild(background);

    auto label = std::make_shared<gputext::TextLabel>(_engine);
    text::TextFormat format;
    format.family = std::string(FntId::Mossa());
    format.size = framework::FontUtil::ptToPx(PLATE_FONT_PT, _skyframe);
    format.color = 0xFFFFFF;
    format.align = text::Align::Center;
    label->setFormat(format);
    label->setHtmlText(txt != nullptr ? txt->html(std::string(LocId::DONE_PIC_SAVED)) : "");
    label->setPivot(label->boxWidth() / 2, label->boxHeight() / 2);
    _savedMsg->addChild(label);
    // The plate carries a line of its own size; a locale's longer line stretches it.
    background->setWidth(std::max(background->width(), label->boxWidth() + PLATE_MARGIN * 2));
    // The height gets one margin in all where the width gets two: a label of 900 by 120 asks for a
    // plate of at least 980 by 160.
    background->setHeight(std::max(background->height(), label->boxHeight() + PLATE_MARGIN));
    // Flattened only once tint, text and size are final.
    _savedMsg->flatten();

    _savedMsg->setPosition(FRAME_X, FRAME_Y);
    // The plate's first tween names only its end scale of 1, so this zero is what it grows from.
    _savedMsg->setScale(0);
    _savedMsg->setVisible(false);
    addChild(_savedMsg);
}

// Built paused and reused for each visit. The callbacks may hold `this` because the view owns the
// timeline.
void DoneScreen::buildIntroTimeline() {
    _introTwn = std::make_unique<tween::Timeline>(_clock.tweens(), tween::TimelineOptions{0, true});
    _introTwn->call([this] { playAllMovies(); }, MOVIES_AT);
    _introTwn->call(
        [this] {
            if (snd != nullptr) {
                snd->getGroup("fx").play(std::string(SndId::SEESAW_OOOOH));
            }
        },
        SOUND_AT);
    const tween::TweenOptions pan{0, &tween::Ease::quadOut};
    // `weak_from_this` is empty inside a constructor, so this has to run from `init`, with the
    // view already held by a shared_ptr.
    _introTwn->add(tween::to(tween::Target(this, weak_from_this()), PAN_TIME,
                             {yProp(this, PAN_Y + FLOOR_OFFSET_Y)}, pan),
                   PAN_AT);
    // The plate moves along with the picture so that it still sits over it after the pan. The
    // picture's centre goes from -1409 to -1609 in the room, which is 950 lower on screen, at -659
    // from the view's starting origin.
    for (gpu::DisplayObject* object : {static_cast<gpu::DisplayObject*>(_frame.get()),
                                       static_cast<gpu::DisplayObject*>(_logo.get()),
                                       static_cast<gpu::DisplayObject*>(_picture.get()),
                                       static_cast<gpu::DisplayObject*>(_savedMsg.get())}) {
        _introTwn->add(tween::to(tween::Target(object, object->weak_from_this()), PAN_TIME,
                                 {yProp(object, -FLOOR_OFFSET_Y)}, pan),
                       PAN_AT);
    }
    // The pan ends at 2.1 + 1.7 = 3.8 s, so the clips stop just after it.
    _introTwn->call([this] { stopAllMovies(); }, MOVIES_STOP_AT);
}

// On the timeline's own clock the plate pops up from 0 to 0.3 while the picture dims to half by
// 0.5. At 2.5 both reverse: the plate has shrunk away by 2.8, the picture is opaque again at 3.0,
// and the plate is hidden at that moment.
void DoneScreen::buildSavedMessageTimeline() {
    _savedMsgTwn = std::make_unique<tween::Timeline>(_clock.tweens(),
                                                     tween::TimelineOptions{PLATE_DELAY, true});
    gpu::Sprite* plate = _savedMsg.get();
    gpu::Image* picture = _picture.get();
    const tween::Target plateTarget(plate, plate->weak_from_this());
    const tween::Target pictureTarget(picture, picture->weak_from_this());
    _savedMsgTwn->call([plate] { plate->setVisible(true); }, 0);
    _savedMsgTwn->add(tween::to(plateTarget, 0.3, scaleProps(plate, 1), {0, &tween::Ease::backOut}),
                      0);
    _savedMsgTwn->add(tween::to(pictureTarget, 0.5, {alphaProp(picture, 0.5)}), 0);
    _savedMsgTwn->add(tween::to(plateTarget, 0.3, scaleProps(plate, 0), {0, &tween::Ease::backIn}),
                      PLATE_OUT_AT);
    _savedMsgTwn->add(tween::to(pictureTarget, 0.5, {alphaProp(picture, 1)}), PLATE_OUT_AT);
    _savedMsgTwn->call([plate] { plate->setVisible(false); }, PLATE_HIDE_AT);
}

void DoneScreen::setPicture(std::shared_ptr<native::BitmapData> picture) {
    releasePicture();
    // A plate still up from the last save must not hang over the new picture, so its timeline is
    // stopped and the plate is put back to its hidden state directly.
    if (_savedMsgTwn != nullptr) {
        _savedMsgTwn->pause();
        _savedMsgTwn->seek(0);
    }
    if (_savedMsg != nullptr) {
        _savedMsg->setVisible(false);
        _savedMsg->setScale(0);
    }
    if (picture == nullptr || picture->isDisposed() || _picture == nullptr) {
        framework::log().warn("The done room has no picture to show");
        return;
    }
    // Integer halves: a snapshot of 2001 by 1500 gives 1000 by 750, and anything under 2 pixels on
    // a side gives 0 and is turned away.
    const int width = picture->width() / 2;
    const int height = picture->height() / 2;
    if (width <= 0 || height <= 0) {
        framework::log().warn("The done room's picture is too small to show");
        picture->dispose();
        return;
    }
    auto half = native::BitmapData::create(width, height, false, 0xFFFFFFFF);
    const native::Matrix halving = native::Matrix::scaling(0.5, 0.5);
    half->draw(native::Bitmap(picture, native::PixelSnapping::Never, false), &halving);
    // The full-size pixels are needed only for the draw above, so they are freed before the
    // texture is made.
    picture->dispose();
    gpu::TextureResult made = _skyframe.device().createTexture(*half, 1.0);
    half->dispose();
    if (!made.isOk()) {
        framework::log().warn("Cannot show the done room's picture: " + made.error().message());
        return;
    }
    _pictureTexture = std::move(made.value());
    _picture->setTexture(gpu::SubTexture(_pictureTexture));
    // The image still has its former texture's size until this call. The pivot is then in texture
    // pixels, 500 by 375 for a 1000 by 750 texture, and the scale of 2 brings back the snapshot's
    // size around the same centre.
    _picture->readjustSize();
    _picture->setPivot(width / 2.0, height / 2.0);
    _picture->setScale(2);
}

void DoneScreen::releasePicture() {
    if (_pictureTexture != nullptr) {
        _pictureTexture->release();
        _pictureTexture.reset();
    }
}

void DoneScreen::clear() {
    releasePicture();
    if (_picture != nullptr) {
        // The image would otherwise go on referring to the texture just released.
        _picture->setTexture(gpu::SubTexture(_emptyTexture));
    }
}

void DoneScreen::resetIntro() {
    if (_introTwn == nullptr) {
        return;
    }
    _introTwn->pause();
    _introTwn->seek(0);
    // A timeline paused midway does not reach its own stop call at 3.81 s, so the clips are
    // stopped here.
    stopAllMovies();
}

void DoneScreen::intro() {
    if (_introTwn == nullptr) {
        return;
    }
    // The saved message dims the picture, so each entry sets full opacity itself.
    _picture->setAlpha(1);
    _introTwn->restart();
}

void DoneScreen::showSavedMessage() {
    if (_savedMsgTwn != nullptr) {
        _savedMsgTwn->restart(true);
    }
}

void DoneScreen::onFrameRestore_handler(const gpu::SubTexture& texture) {
    if (_frame != nullptr && !(texture == _frame->texture())) {
        _frame->setTexture(texture);
    }
}

// Clips are on the juggler only while they play; rewinding first makes every visit start from
// frame 0.
void DoneScreen::playAllMovies() {
    for (const auto& movie : _movies) {
        movie->setCurrentFrame(0);
        movie->play();
        if (jug != nullptr) {
            jug->add(movie);
        }
    }
}

void DoneScreen::stopAllMovies() {
    for (const auto& movie : _movies) {
        movie->stop();
        if (jug != nullptr) {
            jug->remove(movie.get());
        }
    }
}

void DoneScreen::addImage(const std::string& id, double x, double y, double assetScale) {
    auto image = gfx->imageAlign(id);
    image->setScale(1 / assetScale);
    image->setPosition(x, y);
    addChild(image);
}

// The pivot is taken before the scale is set, while width and height are still the clip's own. At
// the default asset scale, art 300 pixels wide then covers 400 units.
void DoneScreen::addMovie(const std::string& id, double x, double y, double assetScale) {
    auto movie = gfx->movie(id, CLIP_FPS);
    movie->setLoop(false);
    movie->stop();
    movie->setPivot(movie->width() / 2, movie->height() / 2);
    movie->setScale(1 / assetScale);
    movie->setPosition(x, y);
    addChild(movie);
    _movies.push_back(movie);
}

// A 2 by 2 texture of one colour is stretched over the visible width, so `_area` has to be set
// first.
void DoneScreen::addBlock(uint32_t argb, double y, double height) {
    auto block = std::make_shared<gpu::Image>(
        gpu::SubTexture(_skyframe.device().createSolidTexture(2, 2, argb).valueOr(nullptr)));
    block->setPosition(_area.x, y);
    block->setWidth(_area.width);
    block->setHeight(height);
    addChild(block);
}

} // namespace app
