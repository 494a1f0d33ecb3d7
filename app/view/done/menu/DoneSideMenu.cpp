/*
 * Builds the menu once onto a single panel and afterwards moves only that panel: one timeline is
 * restarted to bring it in and reversed to take it out. Taps from the four buttons meet in one
 * handler, which tells them apart by address and passes each on as its own signal. Callers waiting
 * for the menu to leave are kept in a list and answered when the reverse ends. Until `init` has
 * built the panel, theming, `intro` and the Save switch do nothing, and `outro` reports at once.
 */
#include "app/view/done/menu/DoneSideMenu.h"

#include "app/model/ids/GfxId.h"
#include "app/model/ids/LocId.h"
#include "app/model/ids/SndId.h"
#include "app/view/components/CrossFaderVisual.h"
#include "app/view/drawer/top/BgLayer.h"
#include "framework/assets/SoundAssets.h"
#include "framework/assets/TextureAssets.h"
#include "framework/basis/Log.h"
#include "framework/sound/AudioGroup.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Clock.h"
#include "platform/tween/Timeline.h"

#include <cstdint>
#include <utility>

namespace app {

namespace {

// A lambda has no method to be known by, so its connection key is this object plus one of these
// numbers.
constexpr std::uintptr_t OUTRO = 1;
constexpr std::uintptr_t SOUND = 2;

// Works from the local bounds, so content that does not begin at 0 is centred too: bounds from x
// -10 with width 100 give a pivot x of 40.
void centre(gpu::DisplayObject& object) {
    const gpu::Rectangle bounds = object.localBounds();
    object.setPivot(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

} // namespace

DoneSideMenu::DoneSideMenu(gestures::GestureManager& gestures, const gpu::Skyframe& skyframe,
                           text::TextEngine engine, tween::Clock& clock)
    : _gestures(gestures), _skyframe(skyframe), _engine(std::move(engine)), _clock(clock) {}

DoneSideMenu::~DoneSideMenu() = default;

void DoneSideMenu::init(const native::Rectangle& area) {
    // The panel marks a finished build; a second pass would add every child and listener again.
    if (_panel != nullptr) {
        return;
    }
    // `txt` is not tested, because the arrow buttons accept a null one. Nothing has been set at
    // this point, so a later call with the pointers filled in can still build.
    if (gfx == nullptr || snd == nullptr || jug == nullptr) {
        framework::log().warn("The done screen's side menu has no assets to build with");
        return;
    }
    // Everything slides as one, so the view's own place stays the mediator's.
    _panel = std::make_shared<gpu::Sprite>();
    addChild(_panel);
    buildBackground(area);
    // The rows are offsets from this middle: an area at y 0 with height 1536 gives 768 + 25 = 793,
    // which puts Back at 303, Save at 633 and the character buttons at 953 and 1233.
    buildButtons(area.y + area.height / 2 + MIDDLE_OFFSET);
    buildIntroTween();
}

void DoneSideMenu::buildBackground(const native::Rectangle& area) {
    // The order given to the fader counts: pink is its frame 1 and blue its frame 2, and `goPink`
    // and `goBlue` depend on that.
    auto pink = std::make_shared<top::BgLayer>(*gfx, WIDTH, area.height, PINK_LINE, PINK_FILL);
    auto blue = std::make_shared<top::BgLayer>(*gfx, WIDTH, area.height, BLUE_LINE, BLUE_FILL);
    _bg = std::make_shared<components::CrossFaderVisual>(_clock.tweens(), pink, blue);
    _bg->setPivot(_bg->localBounds().right(), 0);
    // Its right edge on the stage's, whatever border the area was given.
    _bg->setPosition(0, area.y);
    _panel->addChild(_bg);
}

void DoneSideMenu::buildButtons(double middle) {
    _backBtn = addArrowButton({std::string(GfxId::DONE_MENU_BTN_BACK0001),
                               std::string(GfxId::DONE_MENU_BTN_BACK0002),
                               std::string(LocId::DONE_MENU_BACK)},
                              middle + BACK_ROW);
    _saveBtn = addArrowButton({std::string(GfxId::DONE_MENU_BTN_SAVE0001),
                               std::string(GfxId::DONE_MENU_BTN_SAVE0002),
                               std::string(LocId::DONE_MENU_SAVE)},
                              middle + SAVE_ROW);

    // Added before the character buttons so that it lies beneath them, and untouchable so that it
    // takes no touch itself.
    auto plate = gfx->imageAlign(std::string(GfxId::DONE_MENU_CHAR_BG));
    plate->setPosition(COLUMN_X, middle + PLATE_ROW);
    plate->setTouchable(false);
    _panel->addChild(plate);
    _mossaBtn = std::make_shared<donemenu::MossaBtn>(*gfx, *snd, *jug, _gestures);
    placeCharacterButton(*_mossaBtn, middle + LEAD_ROW);
    _tibbetBtn = std::make_shared<donemenu::TibbetBtn>(*gfx, *snd, *jug, _gestures);
    placeCharacterButton(*_tibbetBtn, middle + SECOND_ROW);

    registerBtnSound(*_backBtn, SndId::id("R", BACK_VOICE));
    registerBtnSound(*_saveBtn, SndId::id("R", SAVE_VOICE));
}

std::shared_ptr<LabelledArrowButton>
DoneSideMenu::addArrowButton(const LabelledArrowButton::Skins& skins, double y) {
    auto button = std::make_shared<LabelledArrowButton>(*gfx, txt, _gestures, _clock.tweens(),
                                                        _skyframe, _engine, skins);
    button->setPosition(COLUMN_X, y);
    _panel->addChild(button);
    _connections += button->onTrigger().connect(this, &DoneSideMenu::btn_trigger_handler);
    return button;
}

void DoneSideMenu::placeCharacterButton(Button& button, double y) {
    // Measured after the button's constructor has added its children, so a clip reaching past the
    // background shifts the centre as well.
    centre(button);
    button.setPosition(COLUMN_X, y);
    // The button must already be owned by a shared pointer, or `shared_from_this` fails.
    _panel->addChild(button.shared_from_this());
    _connections += button.onTrigger().connect(this, &DoneSideMenu::btn_trigger_handler);
}

void DoneSideMenu::buildIntroTween() {
    _introTwn = std::make_unique<tween::Timeline>(_clock.tweens(), tween::TimelineOptions{0, true});
    gpu::Sprite* panel = _panel.get();
    tween::TweenOptions options;
    options.ease = &tween::Ease::quintOut;
    // A `from` tween ends at the panel's present x, 0, and starts at 500. The background is built
    // 326 wide to the left of the origin, so at the start its left edge is 174 beyond the stage's
    // right edge.
    _introTwn->add(tween::from(tween::Target(panel, panel->weak_from_this()), SLIDE_TIME,
                               {{"x", [panel] { return panel->x(); },
                                 [panel](double v) { panel->setX(v); }, SLIDE_DISTANCE}},
                               std::move(options)),
                   0);
}

void DoneSideMenu::intro() {
    if (_introTwn == nullptr) {
        return;
    }
    // A visit that begins again while the last one is still leaving takes over from it.
    _outroWait.disconnect();
    // The dropped reports are never called: whoever asked for the overtaken outro hears nothing
    // more of it.
    _outroReports.clear();
    setSaveEnabled(true);
    _introTwn->restart();
}

void DoneSideMenu::outro(std::function<void()> onComplete) {
    // An outro asked for while another is running joins the list, and the one end of the slide
    // answers both.
    if (onComplete) {
        _outroReports.push_back(std::move(onComplete));
    }
    // With no slide built there is no reverse to wait for, and a caller left waiting could never
    // finish leaving.
    if (_introTwn == nullptr) {
        introTwn_reverseComplete_handler();
        return;
    }
    // A slide that stands at its start reports within the reverse: the listener goes first.
    _outroWait.disconnect();
    _outroWait = _introTwn->onReverseComplete().connectOnce(
        {this, OUTRO}, [this] { introTwn_reverseComplete_handler(); });
    _introTwn->reverse();
}

void DoneSideMenu::introTwn_reverseComplete_handler() {
    _outroWait.disconnect();
    // A report may start the next outro or intro: the list is taken first.
    for (auto& report : std::exchange(_outroReports, {})) {
        report();
    }
}

void DoneSideMenu::goPink(double time) {
    if (_bg != nullptr) {
        _bg->showFrame1(time);
    }
}

void DoneSideMenu::goBlue(double time) {
    if (_bg != nullptr) {
        _bg->showFrame2(time);
    }
}

void DoneSideMenu::setSaveEnabled(bool isEnabled) {
    if (_saveBtn != nullptr) {
        _saveBtn->setEnabled(isEnabled);
    }
}

void DoneSideMenu::registerBtnSound(Button& button, const std::string& item, double delayMs) {
    if (snd == nullptr || !snd->getGroup(std::string(SndId::VOICE)).hasItem(item)) {
        return;
    }
    // The listener keeps its own copy of the item, since the reference need not last until a tap.
    // The key is the same for each voice, so a button is meant to carry one.
    _connections += button.onTrigger().connect({this, SOUND}, [this, item, delayMs](Button&) {
        snd->getGroup(std::string(SndId::VOICE)).play(item, delayMs);
    });
}

void DoneSideMenu::btn_trigger_handler(Button& button) {
    if (&button == _backBtn.get()) {
        onBackClick.dispatch();
    } else if (&button == _saveBtn.get()) {
        // Greyed before the dispatch because the save can fail within it. In the other order the
        // mediator would enable Save first, and this line would then grey it for the rest of the
        // visit.
        _saveBtn->setEnabled(false);
        onSaveClick.dispatch();
    } else if (&button == _mossaBtn.get()) {
        onMossaClick.dispatch();
    } else if (&button == _tibbetBtn.get()) {
        onTibbetClick.dispatch();
    }
}

} // namespace app
