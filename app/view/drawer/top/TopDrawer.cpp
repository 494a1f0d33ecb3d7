/*
 * Builds a column from a two-colour band and a scrolling list, then looks after its highlight,
 * theme and scroll position. `init` does the building, and `_list` doubles as the mark that it has
 * run. A category tap goes from the toggle's trigger through a private handler to `select` and
 * then out on the public signal. `_toggles` keeps every toggle alive, while the list holds just
 * those the theme shows.
 */
#include "app/view/drawer/top/TopDrawer.h"

#include "app/model/ids/GfxId.h"
#include "app/model/ids/SndId.h"
#include "app/model/ids/TopDrawerItemId.h"
#include "app/view/components/CrossFaderVisual.h"
#include "app/view/components/SimpleButton.h"
#include "app/view/components/ToggleCrossFaderButton.h"
#include "app/view/drawer/top/BgLayer.h"
#include "framework/assets/SoundAssets.h"
#include "framework/assets/TextureAssets.h"
#include "framework/basis/Log.h"
#include "framework/sound/AudioGroup.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/tween/Clock.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Timeline.h"

#include <algorithm>

namespace app {

namespace {

// The categories in the order of creation, with their two skins.
struct CategorySkins {
    std::string_view id;
    std::string_view normal;
    std::string_view selected;
};

// `addToggles` appends in this order below DONE. All eight go in at first; the `goPink` that ends
// `init` takes the Tibbet pair out, which leaves brush, teddy, wand, bucket, art and eraser.
constexpr CategorySkins CATEGORIES[] = {
    {TopDrawerItemId::BRUSH, GfxId::DRAWER_TOOLS_BRUSH0001, GfxId::DRAWER_TOOLS_BRUSH0002},
    {TopDrawerItemId::STICKERS_MOSSA, GfxId::DRAWER_TOOLS_TEDDY0001, GfxId::DRAWER_TOOLS_TEDDY0002},
    {TopDrawerItemId::INTERACTIVE_MOSSA, GfxId::DRAWER_TOOLS_WAND0001,
     GfxId::DRAWER_TOOLS_WAND0002},
    {TopDrawerItemId::STICKERS_TIBBET, GfxId::DRAWER_TOOLS_DINO0001, GfxId::DRAWER_TOOLS_DINO0002},
    {TopDrawerItemId::INTERACTIVE_TIBBET, GfxId::DRAWER_TOOLS_TRUMPET0001,
     GfxId::DRAWER_TOOLS_TRUMPET0002},
    {TopDrawerItemId::BUCKET, GfxId::DRAWER_TOOLS_BUCKET0001, GfxId::DRAWER_TOOLS_BUCKET0002},
    {TopDrawerItemId::ART, GfxId::DRAWER_TOOLS_ART0001, GfxId::DRAWER_TOOLS_ART0002},
    {TopDrawerItemId::ERASER, GfxId::DRAWER_TOOLS_ERASER0001, GfxId::DRAWER_TOOLS_ERASER0002},
};

constexpr int DONE_VOICE_LINE = 58;

controls::LinearLayout listLayout() {
    controls::LinearLayout layout = controls::LinearLayout::vertical();
    layout.gap = TopDrawer::LIST_GAP;
    layout.padding = {50, 0, 50, 20};
    layout.horizontalAlign = controls::HorizontalAlign::Center;
    layout.verticalAlign = controls::VerticalAlign::Middle;
    return layout;
}

} // namespace

TopDrawer::TopDrawer(gestures::GestureManager& gestures, tween::Clock& clock)
    : _gestures(gestures), _clock(clock) {}

// Defined here, where `tween::Timeline` is a complete type: the header only declares it, and the
// `unique_ptr` needs the full type to delete it.
TopDrawer::~TopDrawer() = default;

void TopDrawer::init(const native::Rectangle& area) {
    if (_list != nullptr) {
        return;
    }
    // Checked before anything is made, so `init` can be called again once `gfx` is set.
    if (gfx == nullptr) {
        framework::log().error("TopDrawer: init without texture assets");
        return;
    }
    auto pink = std::make_shared<top::BgLayer>(*gfx, WIDTH, area.height, PINK_LINE, PINK_FILL);
    auto blue = std::make_shared<top::BgLayer>(*gfx, WIDTH, area.height, BLUE_LINE, BLUE_FILL);
    // Pink is frame 1 and blue frame 2; `goPink` and `goBlue` rely on this order.
    _bg = std::make_shared<components::CrossFaderVisual>(_clock.tweens(), pink, blue);
    _bg->setPivot(_bg->localBounds().right(), 0);
    addChild(_bg);

    // The list must exist before any button is made, because both add functions put their button
    // straight into it. DONE goes in first and so stands at the top.
    buildList(area.height);
    addSimpleButton(std::string(GfxId::DRAWER_TOOLS_DONE), onDoneTrigger,
                    SndId::R(DONE_VOICE_LINE));
    addToggles();
    addChild(_list);
    goPink(0);
}

void TopDrawer::buildList(double height) {
    _list = std::make_shared<controls::ScrollContainer>(_clock);
    _list->setX(-WIDTH);
    _list->setSize(WIDTH, height);
    _list->setLayout(listLayout());
    _list->setVerticalScrollPolicy(controls::ScrollPolicy::On);
    _list->setHorizontalScrollPolicy(controls::ScrollPolicy::Off);
    _list->setSnapScrollPositionsToPixels(true);
    _list->setCullItems(true);
}

void TopDrawer::addToggles() {
    for (const CategorySkins& category : CATEGORIES) {
        addToggleButton(category.id, category.normal, category.selected);
    }
    _stickersMossaToggle = toggle(TopDrawerItemId::STICKERS_MOSSA);
    _interactiveMossaToggle = toggle(TopDrawerItemId::INTERACTIVE_MOSSA);
    _stickersTibbetToggle = toggle(TopDrawerItemId::STICKERS_TIBBET);
    _interactiveTibbetToggle = toggle(TopDrawerItemId::INTERACTIVE_TIBBET);
}

void TopDrawer::addSimpleButton(const std::string& textureId, signals::Signal<>& signal,
                                const std::string& voiceId) {
    _doneBtn = std::make_shared<components::SimpleButton>(_gestures, gfx->image(textureId));
    // Without `snd` the button still works and reports, but the tap is silent. `snd` is read only
    // here, so setting it after `init` changes nothing.
    if (snd != nullptr) {
        _voice = &snd->getGroup(std::string(SndId::VOICE));
        _doneVoiceId = voiceId;
    }
    _connections += _doneBtn->onTrigger().connect(
        {this, 0}, [this, &signal](auto&) { done_trigger_handler(signal); });
    _list->addItem(_doneBtn);
}

std::shared_ptr<TopDrawer::Toggle> TopDrawer::addToggleButton(std::string_view id,
                                                              std::string_view normalId,
                                                              std::string_view selectedId) {
    auto toggle =
        std::make_shared<Toggle>(_gestures, _clock.tweens(), gfx->image(std::string(normalId)),
                                 gfx->image(std::string(selectedId)), false);
    _toggles.push_back({std::string(id), toggle});
    // The size is read after the push, so the toggles get the numbers 1 to 8 and never DONE's 0.
    // The id is copied into a string that the handler owns.
    _connections += toggle->onTrigger().connect(
        {this, _toggles.size()},
        [this, category = std::string(id)](auto&) { toggle_trigger_handler(category); });
    _list->addItem(toggle);
    return toggle;
}

void TopDrawer::done_trigger_handler(signals::Signal<>& signal) {
    // The group's item is looked up at each tap: a group's items go and come with its asset
    // group, the group itself stays.
    if (_voice != nullptr) {
        _voice->play(_doneVoiceId);
    }
    signal.dispatch();
}

// `select` does nothing for the highlighted category, but the dispatch still runs. Highlighting
// first means that listeners already read the new id from `selectedId`.
void TopDrawer::toggle_trigger_handler(const std::string& id) {
    select(id);
    onItemTrigger.dispatch(id);
}

void TopDrawer::scrollToTop(double time) {
    if (_list != nullptr) {
        _list->scrollToPosition(0, 0, time);
    }
}

void TopDrawer::scrollToItem(std::string_view id, double time) {
    if (_list == nullptr) {
        return;
    }
    const std::shared_ptr<gpu::DisplayObject> item =
        id == TopDrawerItemId::DONE ? std::static_pointer_cast<gpu::DisplayObject>(_doneBtn)
                                    : toggle(id);
    if (item == nullptr) {
        framework::log().warn("TopDrawer: no item to scroll to: " + std::string(id));
        return;
    }
    // With an item at y 900 and a largest scroll position of 600, the list goes to 600.
    _list->scrollToPosition(0, std::min(item->y(), _list->maxVerticalScrollPosition()), time);
}

void TopDrawer::intro(double delay, std::function<void()> onComplete) {
    // Unbuilt, there is nothing to show; whoever waits for the intro must not wait for ever.
    if (_list == nullptr) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    _list->setTouchable(false);
    _list->setVerticalScrollPosition(_list->maxVerticalScrollPosition());
    // Ours, so its calls may use `this`: dropping the drawer drops the timeline.
    _introTimeline = std::make_unique<tween::Timeline>(_clock.tweens());
    // With a `delay` of 0.5 the scroll starts at 0.5 s and the second call comes at 1.5 s, when
    // the scroll's time is up. `backOut` runs a little past the top and settles back.
    _introTimeline->call(
        [this] { _list->scrollToPosition(0, 0, INTRO_SCROLL_TIME, &tween::Ease::backOut); }, delay);
    _introTimeline->call(
        [this, onComplete = std::move(onComplete)] {
            _list->setTouchable(true);
            if (onComplete) {
                onComplete();
            }
        },
        delay + INTRO_SCROLL_TIME);
}

void TopDrawer::goPink(double time) {
    if (_bg == nullptr) {
        return;
    }
    _bg->showFrame1(time);
    swapTools(_stickersTibbetToggle, _stickersMossaToggle);
    swapTools(_interactiveTibbetToggle, _interactiveMossaToggle);
}

void TopDrawer::goBlue(double time) {
    if (_bg == nullptr) {
        return;
    }
    _bg->showFrame2(time);
    swapTools(_stickersMossaToggle, _stickersTibbetToggle);
    swapTools(_interactiveMossaToggle, _interactiveTibbetToggle);
}

void TopDrawer::swapTools(const std::shared_ptr<Toggle>& activeTool,
                          const std::shared_ptr<Toggle>& withInactiveTool) {
    // Under a theme that is already on, `activeTool` is not listed and the list stays as it is, so
    // the theme calls can be repeated.
    const int index = _list->itemIndex(*activeTool);
    if (index < 0) {
        return;
    }
    // In `init` both toggles of a pair are listed. The Tibbet stickers at 4 and the Mossa ones at
    // 2 leave, and the Mossa ones return at 4, behind both special-tool toggles. The second swap
    // finds its Tibbet toggle at 3 and puts the Mossa one there, behind the stickers again. Later
    // just one of a pair is listed, so the new toggle takes exactly the old one's place.
    _list->removeItemAt(index);
    _list->removeItem(*withInactiveTool);
    _list->addItemAt(withInactiveTool, index);
}

void TopDrawer::select(std::string_view id) {
    if (id == _selectedId) {
        return;
    }
    // Looked up before `_selectedId` changes, so an unknown id leaves the old highlight in place.
    // DONE is not among the toggles and ends here too.
    const std::shared_ptr<Toggle> chosen = toggle(id);
    if (chosen == nullptr) {
        framework::log().warn("TopDrawer: no category to select: " + std::string(id));
        return;
    }
    _selectedId = std::string(id);
    chosen->setSelected(true);
    for (const Category& category : _toggles) {
        if (category.toggle != chosen && category.toggle->selected()) {
            category.toggle->setSelected(false);
        }
    }
}

std::shared_ptr<TopDrawer::Toggle> TopDrawer::toggle(std::string_view id) const {
    const auto found = std::find_if(_toggles.begin(), _toggles.end(),
                                    [id](const Category& category) { return category.id == id; });
    return found == _toggles.end() ? nullptr : found->toggle;
}

std::vector<std::string> TopDrawer::listedIds() const {
    std::vector<std::string> ids;
    if (_list == nullptr) {
        return ids;
    }
    for (int i = 0; i < _list->numItems(); ++i) {
        const gpu::DisplayObjectPtr item = _list->itemAt(i);
        // Items are matched by identity, in the list's own order, so a swapped-out toggle is left
        // out. DONE is not in `_toggles` and needs its own case.
        if (item == _doneBtn) {
            ids.emplace_back(TopDrawerItemId::DONE);
            continue;
        }
        for (const Category& category : _toggles) {
            if (category.toggle == item) {
                ids.push_back(category.id);
            }
        }
    }
    return ids;
}

} // namespace app
