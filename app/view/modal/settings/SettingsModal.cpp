/*
 * Builds the panel and its three rows in init, then moves the whole view between two heights. Each
 * row's trigger is passed on as one of the view's own signals, so listeners never need the rows
 * themselves. Intro and outro both go through moveTo, which keeps one tween handle and ends the
 * old move before it starts the next. init must come first, because both heights are worked out
 * from the area and position it stores.
 */
#include "app/view/modal/settings/SettingsModal.h"

#include "app/view/components/EasyNineSliceImage.h"
#include "app/view/modal/settings/SettingsRows.h"
#include "app/view/modal/settings/SoundBtn.h"
#include "framework/assets/TextureAssets.h"
#include "framework/skyframe/FontUtil.h"
#include "platform/tween/Tweens.h"

namespace app {

SettingsModal::SettingsModal(gestures::GestureManager& gestures, tween::Tweens& tweens,
                             const text::TextEngine& textEngine, const gpu::Skyframe& skyframe)
    : _gestures(gestures),
      _tweens(tweens), _style{textEngine,
                              framework::FontUtil::ptToPx(SettingsButton::LABEL_POINTS, skyframe)} {
}

SettingsModal::~SettingsModal() {
    // The tween's getter and setter hold a plain `this`, so the move must end with the view.
    _move.kill();
}

void SettingsModal::init(bool muted, const native::Rectangle& area, const native::Point& position) {
    // Existing rows mean init has already run. Without gfx or txt nothing is built, and a later
    // call can still do the work.
    if (!_btns.empty() || gfx == nullptr || txt == nullptr) {
        return;
    }
    _area = area;
    _position = position;
    // hiddenY reads the two fields just stored: a centre at y 540 and a height of 1080 start the
    // view at 1620.
    setPosition(position.x, hiddenY());

    _panel = std::make_shared<components::EasyNineSliceImage>(gfx->getTexture(PANEL), PANEL_BORDER);
    _panel->setSize(PANEL_WIDTH, PANEL_HEIGHT);
    _panel->setPivot(PANEL_WIDTH / 2, PANEL_HEIGHT / 2);
    _panel->setX(PANEL_SHIFT_X);
    addChild(_panel);

    addButton(std::make_shared<HomeBtn>(_gestures, *gfx, *txt, _style), onHomeClick);
    addButton(std::make_shared<HelpBtn>(_gestures, *gfx, *txt, _style), onHelpClick);
    _soundBtn = std::make_shared<SoundBtn>(_gestures, _tweens, *gfx, *txt, _style, muted);
    addButton(_soundBtn, onSoundClick);
}

std::shared_ptr<SettingsButton> SettingsModal::addButton(std::shared_ptr<SettingsButton> row,
                                                         signals::Signal<>& signal) {
    const int index = int(_btns.size());
    // The row is not in the list yet, so the size is its index. Indexes 0, 1 and 2 give 0, 280 and
    // 560, and taking off 280 puts the rows at -280, 0 and 280.
    row->setY(getY(index, 2, ROWS_HEIGHT) - ROWS_HEIGHT / 2);
    // On the centre of what the row draws: its icon reaches left of its origin.
    const gpu::Rectangle bounds = row->localBounds();
    row->setPivot(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    // The lambda keeps a reference to the signal, so callers must pass one that lives as long as
    // the connection, such as a member of the view.
    _connections +=
        row->onTrigger().connect(signals::ListenerKey(row.get(), std::size_t(0)),
                                 [&signal](components::SuperSimpleButton&) { signal.dispatch(); });
    _btns.push_back(row);
    addChild(row);
    return row;
}

int SettingsModal::getY(int index, int maxIndex, int totalHeight) {
    // Divides as a double and cuts only the end result: 560 over 3, times 2, gives 373, where
    // integer division would give 372. maxIndex must not be 0.
    return int(double(totalHeight) / maxIndex * index);
}

void SettingsModal::intro() {
    tween::TweenOptions options;
    options.delay = INTRO_DELAY;
    options.ease = &tween::Ease::backOut;
    moveTo(shownY(), INTRO_TIME, std::move(options));
}

// Kills the intro first, also one still in its delay: left alone it would start later, take
// y over and kill this tween, and the outro would never report.
void SettingsModal::outro(std::function<void()> onComplete) {
    tween::TweenOptions options;
    options.onComplete = std::move(onComplete);
    moveTo(hiddenY(), OUTRO_TIME, std::move(options));
}

void SettingsModal::moveTo(double y, double time, tween::TweenOptions options) {
    _move.kill();
    // shared_from_this needs a view already held by a shared_ptr, so no move can start in the
    // constructor.
    _move = _tweens.to(
        shared_from_this(), time,
        {tween::Prop{"y", [this] { return this->y(); }, [this](double v) { setY(v); }, y}},
        std::move(options));
}

void SettingsModal::setMuted(bool muted) {
    if (_soundBtn) {
        _soundBtn->setMuted(muted);
    }
}

} // namespace app
