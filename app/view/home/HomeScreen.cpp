/*
 * Builds the screen once and, over the same objects, two paused timelines that are restarted for
 * each visit. The intro brings in the corners, the tools, the first button with the captions, and
 * the second button; its completion starts the voice and lets the buttons bounce at times read
 * from the locale. The outro moves many of the same properties, so it first forces the intro to
 * its end and drops the bounces, then plays and calls the caller back. A button's trigger leaves
 * the screen as one of two click signals.
 */
#include "app/view/home/HomeScreen.h"

#include "app/model/ids/GfxId.h"
#include "app/model/ids/LocId.h"
#include "app/model/ids/SndId.h"
#include "framework/assets/SoundAssets.h"
#include "framework/assets/TextAssets.h"
#include "framework/assets/TextureAssets.h"
#include "framework/basis/Log.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {

// Times are in seconds. A stagger is the gap between the starts of neighbouring tweens: three
// corners of 0.3 s, 0.02 s apart, take 0.34 s together.
constexpr double CORNER_TIME = 0.3;
constexpr double CORNER_STAGGER = 0.02;
constexpr double TOOL_TIME = 0.3;
constexpr double TOOL_STAGGER = 0.15;
// One number serves both x and y: -350 puts the pen off to the upper left, 500 the brush off to
// the lower right.
constexpr double PEN_OFFSET = -350;
constexpr double BRUSH_OFFSET = 500;
constexpr double INTRO_FROM_SCALE = 2;
constexpr double CAPTIONS_AFTER_LEAD = 0.1;
constexpr double SECOND_DELAY = 0.75;
constexpr double OUTRO_STAGGER = 0.02;
constexpr double OUTRO_MOVE_TIME = 0.3;
constexpr double OUTRO_SHRINK_DELAY = 0.1;
constexpr double OUTRO_SHRINK_TIME = 0.5;

// The key of the outro's completion listener, a closure.
constexpr std::size_t OUTRO_COMPLETE = 1;

tween::Target targetOf(gpu::DisplayObject& object) {
    return tween::Target(&object, object.weak_from_this());
}

// A move by (dx, dy) from where the object stands when the tween starts, or in a from tween
// from that far off to where it stands.
std::vector<tween::Prop> moveBy(gpu::DisplayObject& object, double dx, double dy) {
    // The closing `true` makes the value an offset. For an object resting at x 600 and a dx of
    // -350, a from tween runs from 250 to 600 and a to tween from 600 to 250.
    gpu::DisplayObject* o = &object;
    return {tween::Prop{"x", [o] { return o->x(); }, [o](double v) { o->setX(v); }, dx, true},
            tween::Prop{"y", [o] { return o->y(); }, [o](double v) { o->setY(v); }, dy, true}};
}

std::vector<tween::Prop> shrinkAndFade(gpu::DisplayObject& object, double scale) {
    gpu::DisplayObject* o = &object;
    return {tween::Prop{"scaleX", [o] { return o->scaleX(); }, [o](double v) { o->setScaleX(v); },
                        scale},
            tween::Prop{"scaleY", [o] { return o->scaleY(); }, [o](double v) { o->setScaleY(v); },
                        scale},
            tween::Prop{"alpha", [o] { return o->alpha(); }, [o](double v) { o->setAlpha(v); }, 0}};
}

tween::TweenOptions eased(tween::EaseFn ease, double delay = 0) {
    tween::TweenOptions options;
    options.ease = ease;
    options.delay = delay;
    return options;
}

// The result points into the text given, which must outlive it. Text of nothing but blanks gives
// an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

} // namespace

HomeScreen::HomeScreen(gestures::GestureManager& gestures, tween::Clock& clock)
    : _gestures(gestures), _clock(clock) {}

HomeScreen::~HomeScreen() = default;

void HomeScreen::init(const native::Rectangle& area) {
    // The intro timeline doubles as the mark of a built screen. It is set near the end, so a call
    // that stopped at the check below can be repeated once the assets are there.
    if (_introTwn) {
        return;
    }
    if (gfx == nullptr || snd == nullptr || txt == nullptr || jug == nullptr) {
        framework::log().error(
            "The home screen has no assets or no animation clock to build with.");
        return;
    }
    _area = area;
    // Each edge is pushed outwards by the overhang, and each splat is aligned by its own outer
    // corner, so the art reaches past the area's edges.
    const double left = area.x - CORNER_OVERHANG;
    const double top = area.y - CORNER_OVERHANG;
    const double right = area.x + area.width + CORNER_OVERHANG;
    const double bottom = area.y + area.height + CORNER_OVERHANG;
    struct Corner {
        std::string_view id;
        std::string_view h;
        std::string_view v;
        double x;
        double y;
    };
    // The order matters: cornerOffsets matches its signs to these by index.
    for (const Corner& c :
         {Corner{GfxId::CORNER_SPLAT_PINK_01, "right", "top", right, top},
          Corner{GfxId::CORNER_SPLAT_BLUE_01, "left", "bottom", left, bottom},
          Corner{GfxId::CORNER_SPLAT_YELLOW_01, "right", "bottom", right, bottom}}) {
        auto splat = gfx->imageAlign(std::string(c.id), c.h, c.v);
        splat->setPosition(c.x, c.y);
        _corners.push_back(splat);
        addChild(splat);
    }

    tween::Tweens& tweens = _clock.tweens();
    _mossaBtn = std::make_shared<MossaBtn>(*gfx, *snd, *jug, _gestures, tweens);
    _mossaBtn->setPosition(LEAD_X, LEAD_Y);
    _tibbetBtn = std::make_shared<TibbetBtn>(*gfx, *snd, *jug, _gestures, tweens);
    _tibbetBtn->setPosition(SECOND_X, SECOND_Y);
    for (const auto& button : {std::static_pointer_cast<CharacterBtn>(_mossaBtn),
                               std::static_pointer_cast<CharacterBtn>(_tibbetBtn)}) {
        _connections += button->onTrigger().connect(this, &HomeScreen::button_trigger_handler);
        addChild(button);
    }

    _introTxtAni = std::make_shared<IntroTxtAnimation>(*gfx, *jug, _clock);
    addChild(_introTxtAni);

    // Added after the buttons and captions, the pen and the brush are drawn in front of them.
    _pen = gfx->imageAlign(std::string(GfxId::GEN_PEN_PINK));
    _pen->setRotation(PEN_ROTATION);
    // The x is fixed, but the y hangs from the area's top edge, as the brush's does from the
    // bottom edge; a taller area moves the two apart.
    _pen->setPosition(PEN_X, area.y + PEN_FROM_TOP);
    addChild(_pen);
    _brush = gfx->imageAlign(std::string(GfxId::GEN_BRUSH_PINK));
    _brush->setRotation(BRUSH_ROTATION);
    _brush->setPosition(BRUSH_X, area.y + area.height - BRUSH_FROM_BOTTOM);
    addChild(_brush);

    // Last, because the timelines need the objects to exist, and the corners' offsets are taken
    // from their sizes.
    buildIntro();
    buildOutro();
}

std::vector<HomeScreen::Offset> HomeScreen::cornerOffsets() const {
    std::vector<Offset> offsets;
    // One row per corner in the order init adds them: right top, left bottom, right bottom. A
    // right top splat 200 wide and 150 high gets (200, -150), its own full size outwards. Another
    // corner needs another row here.
    const double signs[][2] = {{1, -1}, {-1, 1}, {1, 1}};
    for (std::size_t i = 0; i < _corners.size(); ++i) {
        offsets.push_back(
            {signs[i][0] * _corners[i]->width(), signs[i][1] * _corners[i]->height()});
    }
    return offsets;
}

// Four appends, each at the timeline's end as it stands: the corners, the pen and the brush,
// the lead button with the captions a little after it, the second button after a pause.
void HomeScreen::buildIntro() {
    _introTwn.emplace(_clock.tweens(), tween::TimelineOptions{0, true});
    std::vector<tween::TweenSpec> corners;
    const std::vector<Offset> offsets = cornerOffsets();
    for (std::size_t i = 0; i < _corners.size(); ++i) {
        corners.push_back(tween::from(targetOf(*_corners[i]), CORNER_TIME,
                                      moveBy(*_corners[i], offsets[i].x, offsets[i].y),
                                      eased(&tween::Ease::quartOut)));
    }
    _introTwn->addStaggered(std::move(corners), CORNER_STAGGER);
    _introTwn->addStaggered(
        {tween::from(targetOf(*_pen), TOOL_TIME, moveBy(*_pen, PEN_OFFSET, PEN_OFFSET),
                     eased(&tween::Ease::backOut)),
         tween::from(targetOf(*_brush), TOOL_TIME, moveBy(*_brush, BRUSH_OFFSET, BRUSH_OFFSET),
                     eased(&tween::Ease::backOut))},
        TOOL_STAGGER);
    // Kept before the next add lengthens the timeline, since both the button and the captions are
    // placed from it. The corners end at 0.34 s and the tools 0.45 s later, so this is 0.79 s and
    // the captions start at 0.89 s.
    const double leadAt = _introTwn->duration();
    _introTwn->add(_mossaBtn->createIntroTimeline(0, {INTRO_FROM_SCALE, 0}), leadAt);
    _introTwn->call([this] { _introTxtAni->play(); }, leadAt + CAPTIONS_AFTER_LEAD);
    // Placed at the end of the lead button's intro, 1.19 s; with its delay of 0.75 s the second
    // button starts at 1.94 s and is in at 2.34 s.
    _introTwn->add(_tibbetBtn->createIntroTimeline(SECOND_DELAY, {INTRO_FROM_SCALE, 0}));
    _connections += _introTwn->onComplete().connect(this, &HomeScreen::onIntroComplete);
}

// Six tweens, OUTRO_STAGGER apart: the corners and the tools back out the way they came, then
// the buttons and the captions shrink and fade together.
void HomeScreen::buildOutro() {
    _outroTwn.emplace(_clock.tweens(), tween::TimelineOptions{0, true});
    // The corners start at 0, 0.02 and 0.04 s, the pen at 0.06 s and the brush at 0.08 s.
    double at = 0;
    const std::vector<Offset> offsets = cornerOffsets();
    for (std::size_t i = 0; i < _corners.size(); ++i, at += OUTRO_STAGGER) {
        _outroTwn->add(tween::to(targetOf(*_corners[i]), OUTRO_MOVE_TIME,
                                 moveBy(*_corners[i], offsets[i].x, offsets[i].y),
                                 eased(&tween::Ease::quartOut)),
                       at);
    }
    _outroTwn->add(tween::to(targetOf(*_pen), OUTRO_MOVE_TIME,
                             moveBy(*_pen, PEN_OFFSET, PEN_OFFSET), eased(&tween::Ease::backOut)),
                   at);
    at += OUTRO_STAGGER;
    _outroTwn->add(tween::to(targetOf(*_brush), OUTRO_MOVE_TIME,
                             moveBy(*_brush, BRUSH_OFFSET, BRUSH_OFFSET),
                             eased(&tween::Ease::backOut)),
                   at);
    at += OUTRO_STAGGER;
    // `at` stays at 0.10 s for these three. Their own delay of 0.1 s lets them start at 0.20 s and
    // end at 0.70 s, which is the length of the outro.
    for (gpu::DisplayObject* object : {static_cast<gpu::DisplayObject*>(_mossaBtn.get()),
                                       static_cast<gpu::DisplayObject*>(_tibbetBtn.get()),
                                       static_cast<gpu::DisplayObject*>(_introTxtAni.get())}) {
        _outroTwn->add(tween::to(targetOf(*object), OUTRO_SHRINK_TIME,
                                 shrinkAndFade(*object, OUTRO_SCALE),
                                 eased(&tween::Ease::backOut, OUTRO_SHRINK_DELAY)),
                       at);
    }
}

void HomeScreen::intro() {
    if (!_introTwn) {
        return;
    }
    // The captions play on their own once the timeline has called them, so restarting the timeline
    // does not rewind them.
    _introTxtAni->reset();
    _introTwn->restart(true);
}

// Brought to its end in silence, the intro has set every value it moves, reports nothing and
// runs no more; paused half-way, its tweens would yield to the outro's for good, and killed it
// could not play again. The bounces go too, the buttons back at rest, so the outro starts from
// the screen at rest.
void HomeScreen::outro(std::function<void()> onComplete) {
    // Before init there is nothing to play, but the caller is still answered, at once, so that a
    // leave waiting on the callback can go on.
    if (!_outroTwn) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // The `true` keeps onIntroComplete from running here; otherwise leaving early would start the
    // voice and the bounces on the way out.
    _introTwn->seek(_introTwn->duration(), true);
    _introTwn->pause();
    _introTxtAni->stop();
    _bounces.clear();
    _mossaBtn->setScale(1);
    _tibbetBtn->setScale(1);
    // A connection replaced by one of the same key would take the new listener with it.
    _outroComplete.disconnect();
    // Connected for one run, so a callback does not return with the next visit's outro. A second
    // call while the outro plays replaces the first callback, which then does not run.
    _outroComplete = _outroTwn->onComplete().connectOnce(signals::ListenerKey(this, OUTRO_COMPLETE),
                                                         [onComplete = std::move(onComplete)] {
                                                             if (onComplete) {
                                                                 onComplete();
                                                             }
                                                         });
    _outroTwn->restart();
}

void HomeScreen::onIntroComplete() {
    // The voice's delay and the bounce times count from this same moment, the first in
    // milliseconds and the others in seconds. Changing one without the other shifts the bounces
    // against the words.
    snd->getGroup(std::string(SndId::VOICE)).play(SndId::I(60), VOICE_DELAY_MS);
    // Drops the last visit's timelines, so the list holds at most one bounce per button.
    _bounces.clear();
    bounce(*_mossaBtn, LocId::HOME_VO_TRIGGER_01);
    bounce(*_tibbetBtn, LocId::HOME_VO_TRIGGER_02);
}

void HomeScreen::bounce(CharacterBtn& button, std::string_view triggerId) {
    // A missing or unusable time costs this button its bounce and nothing else.
    if (const std::optional<double> delay = readSeconds(triggerId)) {
        _bounces.push_back(button.createHighlightTimeline(*delay));
    }
}

std::optional<double> HomeScreen::readSeconds(std::string_view id) const {
    const std::string key(id);
    if (!txt->hasText(key)) {
        framework::log().warn("No bounce time \"" + key + "\" in the locale file: no bounce.");
        return std::nullopt;
    }
    const std::string raw = txt->raw(key);
    // from_chars does not skip leading blanks, and blanks after the number would fail the check
    // that the whole text was read.
    const std::string_view text = trimmed(raw);
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be one number with a decimal point, whatever the device's locale: "2.5"
    // passes, while "2,5" stops at the comma and is refused. The finite check is needed because
    // from_chars also accepts "inf" and "nan".
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(seconds) || seconds < 0) {
        framework::log().warn("The bounce time \"" + key + "\" is not a number of seconds (\"" +
                              raw + "\"): no bounce.");
        return std::nullopt;
    }
    return seconds;
}

void HomeScreen::button_trigger_handler(components::SuperSimpleButton& button) {
    // Both buttons share this handler, so the sender's address tells them apart; this happens
    // after the clip has ended, not at the tap.
    if (&button == _mossaBtn.get()) {
        onMossaClick.dispatch();
    } else if (&button == _tibbetBtn.get()) {
        onTibbetClick.dispatch();
    }
}

} // namespace app
