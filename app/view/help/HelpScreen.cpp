#include "app/view/help/HelpScreen.h"

#include "app/model/ids/FntId.h"
#include "app/model/ids/GfxId.h"
#include "app/model/ids/LocId.h"
#include "app/model/ids/TopDrawerItemId.h"
#include "app/view/drawer/ToolsDrawer.h"
#include "app/view/drawer/lower/LowerDrawer.h"
#include "app/view/drawer/top/TopDrawer.h"
#include "app/view/help/HelpBar.h"
#include "app/view/home/CharacterButtons.h"
#include "framework/assets/TextAssets.h"
#include "framework/assets/TextureAssets.h"
#include "framework/skyframe/FontUtil.h"
#include "platform/controls/PageIndicator.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Skyframe.h"
#include "platform/gpu/Sprite.h"
#include "platform/gputext/TextLabel.h"

#include <cmath>

namespace app {

namespace {

// Page 1: the two character buttons side by side above the text, the arrow between them.
constexpr double LEAD_WIDTH = 530;
constexpr double SECOND_WIDTH = 426;
constexpr double BUTTONS_GAP = 40;
constexpr double BUTTONS_Y = -90;
constexpr double PAGE_01_TEXT_TOP = 160;
// A text stops this far above the page's lower edge; a longer one is scaled down to end there.
constexpr double TEXT_BOTTOM_MARGIN = 20;
// A line longer than the page wraps this far from the page's edges.
constexpr double PAGE_01_TEXT_MARGIN = 40;
// Page 2. Its text shares the page with the open lower drawer of the demo, whose left edge
// lies about 1230 units right of the text's: a wider box would run lines under the drawer.
constexpr double PAGE_02_WIDTH = 1180;
constexpr double PAGE_02_TEXT_X = -888;
constexpr double PAGE_02_TEXT_Y = -350;
constexpr double PAGE_02_ARROW_GAP = 20;
// Page 3.
constexpr double PAGE_03_POINTS = 114;
constexpr double PAGE_03_WIDTH = 1275;
constexpr double PAGE_03_TEXT_X = -725;
constexpr double PAGE_03_TEXT_Y = -150;
constexpr double PAGE_03_ARROW_FROM_BOTTOM = 100;
// Page 4.
constexpr double PAGE_04_POINTS = 120;
constexpr double PAGE_04_WIDTH = 1275;
constexpr double PAGE_04_TEXT_X = -756;
constexpr double PAGE_04_TEXT_Y = -311;

// A page of the pages' row: as large as the view whatever its content, so the pages lie a view's
// width apart even where a text reaches past a page's edge.
class HelpPage : public gpu::Sprite {
public:
    HelpPage(double width, double height) : _width(width), _height(height) {}
    gpu::Rectangle localBounds() const override { return {0, 0, _width, _height}; }

private:
    double _width;
    double _height;
};

} // namespace

HelpScreen::HelpScreen(gestures::GestureManager& gestures, tween::Clock& clock,
                       const text::TextEngine& textEngine, const gpu::Skyframe& skyframe)
    : _gestures(gestures), _clock(clock), _textEngine(textEngine),
      _contentScaleFactor(skyframe.contentScaleFactor()) {
    _defaultFormat.family = std::string(FntId::Mossa());
    _defaultFormat.size = framework::FontUtil::ptToPx(BODY_POINTS, _contentScaleFactor);
    _defaultFormat.color = BODY_COLOUR;
    _titleFormat.family = std::string(FntId::Calibri_Bold());
    _titleFormat.size = framework::FontUtil::ptToPx(TITLE_POINTS, _contentScaleFactor);
    _titleFormat.color = TITLE_COLOUR;
}

HelpScreen::~HelpScreen() {
    cancelLowerDrawerShowDelay();
}

void HelpScreen::init(const native::Rectangle& area) {
    if (_pages != nullptr || gfx == nullptr || snd == nullptr || txt == nullptr || jug == nullptr) {
        return;
    }
    _area = area;
    auto background = std::make_shared<gpu::Quad>(area.width, area.height, BACKGROUND_COLOUR);
    background->setPosition(area.x, area.y);
    addChild(background);

    auto topBar = std::make_shared<HelpBar>(*gfx, area.width, TOP_BAR_HEIGHT);
    topBar->setPosition(area.x, area.y);
    auto bottomBar = std::make_shared<HelpBar>(*gfx, area.width, BOTTOM_BAR_HEIGHT);
    // Flipped so its edge faces up, with the block's edge on the area's bottom.
    bottomBar->setScaleY(-1);
    bottomBar->setPosition(area.x, area.y + area.height);
    const double pagesTop = area.y + topBar->height();
    _pageSize = {0, 0, area.width, area.height - topBar->height() - bottomBar->height()};

    buildPages(pagesTop);
    buildDrawer(pagesTop);
    addChild(topBar);
    addChild(bottomBar);

    _title = std::make_shared<gputext::TextLabel>(_textEngine);
    _title->setFormat(_titleFormat);
    _title->setBoxWidth(TITLE_WIDTH);
    _title->setHtmlText(txt->html(std::string(LocId::HELP_TITLE)));
    _title->setPivot(0, _title->boxHeight() / 2);
    _title->setPosition(area.x + TITLE_X, area.y + std::trunc(TOP_BAR_HEIGHT / 2));
    addChild(_title);

    buildIndicator();
}

void HelpScreen::buildPages(double top) {
    _pages = std::make_shared<controls::ScrollContainer>(_clock);
    controls::LinearLayout layout = controls::LinearLayout::horizontal();
    layout.horizontalAlign = controls::HorizontalAlign::Left;
    layout.verticalAlign = controls::VerticalAlign::Top;
    _pages->setLayout(layout);
    _pages->setVerticalScrollPolicy(controls::ScrollPolicy::Off);
    _pages->setSnapToPages(true);
    _pages->setSize(_pageSize.width, _pageSize.height);
    _pages->setPosition(_area.x, top);
    _pages->addItem(createPage01());
    _pages->addItem(createPage02());
    _pages->addItem(createPage03());
    _pages->addItem(createPage04());
    _connections += _pages->onScrollComplete().connect(this, &HelpScreen::scrollComplete_handler);
    addChild(_pages);
}

// Set up as the painting screen's mediators set up the real drawer, in their order; with no
// mediators the top drawer keeps its pink theme and the lower drawer its brush list.
void HelpScreen::buildDrawer(double top) {
    _drawer = std::make_shared<ToolsDrawer>(_gestures, _clock);
    _drawer->setTouchable(false);
    _drawer->setScale(DRAWER_SCALE);
    _drawer->setPosition(_area.x + _pageSize.width, top - DRAWER_OVERHANG);
    addChild(_drawer);
    const native::Rectangle drawerArea{0, 0, _pageSize.width / DRAWER_SCALE,
                                       (_pageSize.height + 2 * DRAWER_OVERHANG) / DRAWER_SCALE};
    _drawer->gfx = gfx;
    _drawer->init(drawerArea);
    TopDrawer& topDrawer = *_drawer->topDrawer();
    topDrawer.gfx = gfx;
    topDrawer.snd = snd;
    topDrawer.init(drawerArea);
    LowerDrawer& lowerDrawer = *_drawer->lowerDrawer();
    lowerDrawer.gfx = gfx;
    lowerDrawer.init(drawerArea);
}

void HelpScreen::buildIndicator() {
    assets::TextureAssets* textures = gfx;
    _indicator = std::make_shared<controls::PageIndicator>(
        [textures] { return textures->image(std::string(GfxId::HELP_PAGE_DOT0001)); },
        [textures] { return textures->image(std::string(GfxId::HELP_PAGE_DOT0002)); });
    _indicator->setDirection(controls::Orientation::Horizontal);
    _indicator->setGap(DOTS_GAP);
    _indicator->setPageCount(PAGE_COUNT);
    _indicator->setSelectedIndex(0);
    const gpu::Rectangle bounds = _indicator->localBounds();
    _indicator->setPivot(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    _indicator->setPosition(_area.x + _area.width / 2, _area.y + _area.height - DOTS_FROM_BOTTOM);
    _connections += _indicator->onChange().connect(this, &HelpScreen::indicator_change_handler);
    addChild(_indicator);
}

std::shared_ptr<gpu::Sprite> HelpScreen::createPageContainer() const {
    return std::make_shared<HelpPage>(_pageSize.width, _pageSize.height);
}

std::shared_ptr<gputext::TextLabel> HelpScreen::createText(std::string_view id, double points,
                                                           double width, text::Align align) const {
    text::TextFormat format = _defaultFormat;
    format.size = framework::FontUtil::ptToPx(points, _contentScaleFactor);
    format.align = align;
    auto label = std::make_shared<gputext::TextLabel>(_textEngine);
    label->setFormat(format);
    if (width > 0) {
        label->setBoxWidth(width);
        label->setWordWrap(true);
    }
    label->setHtmlText(txt->html(std::string(id)));
    return label;
}

// A locale's text can be taller than the page: it is scaled down about its top to end above
// the page's lower edge, leaving `below` free under it, rather than run under the bottom bar.
void HelpScreen::fitAbovePageBottom(gputext::TextLabel& label, double below) const {
    const double room = _pageSize.height / 2 - TEXT_BOTTOM_MARGIN - below - label.y();
    const double height = label.boxHeight();
    if (height <= room || height <= 0 || room <= 0) {
        return;
    }
    label.setScale(room / height);
}

std::shared_ptr<gputext::TextLabel> HelpScreen::addPageText(gpu::Sprite& content,
                                                            std::string_view id, double points,
                                                            double width, native::Point position,
                                                            double below) const {
    auto label = createText(id, points, width, text::Align::Left);
    label->setPosition(position.x, position.y);
    fitAbovePageBottom(*label, below);
    content.addChild(label);
    return label;
}

// What a page shows is laid out about the page's centre.
std::shared_ptr<gpu::Sprite> HelpScreen::addCentredContent(gpu::Sprite& page) const {
    auto content = std::make_shared<gpu::Sprite>();
    content->setPosition(_pageSize.width / 2, _pageSize.height / 2);
    page.addChild(content);
    return content;
}

std::shared_ptr<gpu::Sprite> HelpScreen::createPage01() {
    auto page = createPageContainer();
    auto content = addCentredContent(*page);

    tween::Tweens& tweens = _clock.tweens();
    _mossaBtn = std::make_shared<MossaBtn>(*gfx, *snd, *jug, _gestures, tweens);
    _tibbetBtn = std::make_shared<TibbetBtn>(*gfx, *snd, *jug, _gestures, tweens);
    // The lead stands by its right-centre point left of the centre, the second by its
    // left-centre point right of it; each scales about its own centre when pressed.
    struct Placement {
        CharacterBtn& button;
        double width;
        double side;
    };
    for (const Placement& p :
         {Placement{*_mossaBtn, LEAD_WIDTH, -1}, Placement{*_tibbetBtn, SECOND_WIDTH, 1}}) {
        p.button.removeSplats();
        const gpu::Rectangle bounds = p.button.localBounds();
        const double scale = p.width / bounds.width;
        p.button.setScale(scale);
        const double edge = p.side < 0 ? bounds.x + bounds.width : bounds.x;
        p.button.setPosition(p.side * BUTTONS_GAP / 2 - edge * scale, BUTTONS_Y);
    }
    content->addChild(_mossaBtn);
    content->addChild(_tibbetBtn);

    auto arrow = gfx->imageAlign(std::string(GfxId::HELP_ARROW01));
    arrow->setPosition(0, BUTTONS_Y);
    content->addChild(arrow);

    auto label = createText(LocId::HELP_PAGE_01, BODY_POINTS,
                            _pageSize.width - 2 * PAGE_01_TEXT_MARGIN, text::Align::Center);
    label->setPivot(label->boxWidth() / 2, 0);
    label->setPosition(0, PAGE_01_TEXT_TOP);
    fitAbovePageBottom(*label, 0);
    content->addChild(label);
    return page;
}

std::shared_ptr<gpu::Sprite> HelpScreen::createPage02() {
    auto page = createPageContainer();
    auto content = addCentredContent(*page);
    // Mirrored and turned down, it points from the text to the drawer's column. Its pivot is
    // the edge that the mirror and the turn bring to the top, so all of it lies below the text.
    auto arrow = gfx->imageAlign(std::string(GfxId::HELP_ARROW01), "right", "center");
    arrow->setScaleX(-1);
    arrow->setRotation(90);
    auto label = addPageText(*content, LocId::HELP_PAGE_02, BODY_POINTS, PAGE_02_WIDTH,
                             {PAGE_02_TEXT_X, PAGE_02_TEXT_Y}, PAGE_02_ARROW_GAP + arrow->height());
    arrow->setPosition(0,
                       PAGE_02_TEXT_Y + label->boxHeight() * label->scaleY() + PAGE_02_ARROW_GAP);
    content->addChild(arrow);
    return page;
}

std::shared_ptr<gpu::Sprite> HelpScreen::createPage03() {
    auto page = createPageContainer();
    auto content = addCentredContent(*page);
    addPageText(*content, LocId::HELP_PAGE_03, PAGE_03_POINTS, PAGE_03_WIDTH,
                {PAGE_03_TEXT_X, PAGE_03_TEXT_Y});
    // On the text box's right edge, pointing at the eraser in the drawer: at the page's centre
    // it would lie over the text's last lines.
    auto arrow = gfx->imageAlign(std::string(GfxId::HELP_ARROW02), "center", "bottom");
    arrow->setPosition(PAGE_03_TEXT_X + PAGE_03_WIDTH,
                       _pageSize.height / 2 - PAGE_03_ARROW_FROM_BOTTOM);
    content->addChild(arrow);
    return page;
}

std::shared_ptr<gpu::Sprite> HelpScreen::createPage04() {
    auto page = createPageContainer();
    auto content = addCentredContent(*page);
    addPageText(*content, LocId::HELP_PAGE_04, PAGE_04_POINTS, PAGE_04_WIDTH,
                {PAGE_04_TEXT_X, PAGE_04_TEXT_Y});
    return page;
}

// The jump ends a page scroll under way (which reports at page 1 now) and kills its tween, so
// no scroll can come to rest on another page later and bring the drawer in while hidden.
void HelpScreen::reset() {
    if (_pages == nullptr) {
        return;
    }
    cancelLowerDrawerShowDelay();
    _pages->setHorizontalScrollPosition(0);
    _indicator->setSelectedIndex(0);
    outroDrawerIfNeeded();
}

void HelpScreen::scrollComplete_handler() {
    cancelLowerDrawerShowDelay();
    const int index = _pages->horizontalPageIndex();
    _indicator->setSelectedIndex(index);
    TopDrawer& top = *_drawer->topDrawer();
    LowerDrawer& lower = *_drawer->lowerDrawer();
    switch (index) {
    case 0:
        outroDrawerIfNeeded();
        return;
    case 1:
        if (introDrawerIfNeeded()) {
            openLowerDrawerLater();
        } else {
            lower.open();
        }
        top.select(TopDrawerItemId::BRUSH);
        top.scrollToTop(SCROLL_TIME);
        return;
    case 2:
        introDrawerIfNeeded();
        lower.close();
        top.select(TopDrawerItemId::ERASER);
        top.scrollToItem(TopDrawerItemId::ERASER, SCROLL_TIME);
        return;
    default:
        introDrawerIfNeeded();
        lower.close();
        top.scrollToTop(SCROLL_TIME);
        return;
    }
}

void HelpScreen::indicator_change_handler() {
    _pages->scrollToPageIndex(_indicator->selectedIndex(), 0, SCROLL_TIME);
}

bool HelpScreen::introDrawerIfNeeded() {
    if (_drawerIsShowing) {
        return false;
    }
    _drawer->intro();
    _drawerIsShowing = true;
    return true;
}

void HelpScreen::outroDrawerIfNeeded() {
    if (!_drawerIsShowing) {
        return;
    }
    _drawer->outro();
    _drawerIsShowing = false;
}

void HelpScreen::openLowerDrawerLater() {
    const std::weak_ptr<gpu::DisplayObject> weak = weak_from_this();
    _lowerDrawerShowDelayId = _clock.setTimeout(LOWER_DRAWER_DELAY_MS, [this, weak] {
        if (weak.expired()) {
            return;
        }
        _lowerDrawerShowDelayId = {};
        _drawer->lowerDrawer()->open();
    });
}

void HelpScreen::cancelLowerDrawerShowDelay() {
    _clock.cancel(_lowerDrawerShowDelayId);
    _lowerDrawerShowDelayId = {};
}

} // namespace app
