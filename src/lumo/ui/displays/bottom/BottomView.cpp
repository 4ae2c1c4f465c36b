/*
 * Builds the bottom bar from two layout tables and turns touches on its entries into page changes
 * through the hub. Once the ui_bottom atlas is in use, initUI builds the bar, home and the arrows,
 * and createList then adds the strip, whose buttons come from getDataProvider. _entries holds
 * those buttons, while _teamBtn, _warBtn and _storeBtn refer to three of them for the tutorial, so
 * delList clears both together. setData runs delList and createList again when the fight condition
 * changes, and scroll events decide which arrow is visible.
 */
#include "lumo/ui/displays/bottom/BottomView.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/mp3/MP3Player.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/TouchGate.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/components/bottomMenu/BtnBottomMenuItem.h"
#include "lumo/ui/components/listRender/ButtomListRender.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/components/layout/Builder.h"
#include "runtime/Bind.h"
#include "runtime/Listener.h"
#include "toolkit/controls/Scroller.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/HorizontalLayout.h"

namespace lumo::ui::displays::bottom {

using lumo::common::Constants;
using components::bottomMenu::BtnBottomMenuItem;
using engine::events::TouchEvent;

// The order is also a contract with getDataProvider, which picks the team, war and store buttons
// by position. Moving a row, or marking another one as fire, means changing those positions too.
const std::array<BottomView::Entry, 7> BottomView::ENTRIES { {
    { "duiwu", "02", false },
    { "lilian", "03", false },
    { "qiyu", "04", false },
    { "jizhan", "09", true },
    { "jingji", "05", false },
    { "shangcheng", "06", false },
    { "family", "0506", false },
} };
const BottomView::Entry BottomView::HOME { "shouye", "01", false };

namespace {

enum class Scroll { None, ToEnd, ToStart };
enum class Pointed { Team, War, Store };

// The menu's tutorial steps: the first pending one is shown.
struct GuideStep {
    int32_t step;
    Scroll scroll;
    Pointed entry;
    const char* page; // opened when the step is done
};
// showGuideView walks this table from the top, so its order is the priority: with steps 3 and 9
// both pending, 3 is shown. Team and War are the first two entries of the strip and so need its
// start, while Store lies further right and needs its end.
constexpr GuideStep kGuideSteps[] = {
    { 0, Scroll::None, Pointed::War, "03" },
    { 3, Scroll::ToEnd, Pointed::Store, "06" },
    { 9, Scroll::ToStart, Pointed::War, "03" },
    { 13, Scroll::ToStart, Pointed::Team, "02" },
    { 18, Scroll::ToStart, Pointed::War, "03" },
};

}

// A scale of 1.5 gives 126. The strip also falls back to this height when the bar row was not
// built.
double BottomView::height()
{
    return BAR_HEIGHT * Constants::uiScale();
}

void BottomView::initialize()
{
    UIWindow::initialize();
    addAtlas("ui_bottom");
    loadAtlas();
}

// Level 10 itself does not pass the first test: such a player needs at least one fragment, while
// level 11 passes with none.
bool BottomView::checkHaveFireBtn()
{
    const auto& data = center();
    if (!data || !data->player)
        return false;
    if (data->player->level > 10)
        return true;
    return data->skillData && data->skillData->getCanjuanNum() > 0;
}

// Home and the strip's entries are both made here and share one touch handler. The page code goes
// into the button, so the handler can ask the touched button where to go.
runtime::Ref<BtnBottomMenuItem> BottomView::makeEntry(const Entry& entry, const runtime::Ref<engine::textures::TextureAtlas>& atlas)
{
    const runtime::Value source(atlas);
    auto button = runtime::make<BtnBottomMenuItem>(entry.page);
    // Both skins come from the entry's name: "duiwu" looks up duiwu_upSkin and duiwu_downSkin in
    // the atlas.
    button->setDefaultSkin(lumo::common::VQUtil::getImage(std::string(entry.name) + "_upSkin", source));
    button->setDownSkin(lumo::common::VQUtil::getImage(std::string(entry.name) + "_downSkin", source));
    button->addEventListener(TouchEvent::TOUCH, runtime::listener(this, &BottomView::touchEventHandle));
    return button;
}

namespace {

using namespace components::layout::vocabulary;

}

// Rows take positions from others by name: home from bar, left from home and bar, right from left,
// so renaming a row means changing its users. Both arrows use one picture, mirrored for the left
// by scaleX -1. The left one starts hidden because the strip starts unscrolled.
const components::layout::Row<BottomView> BottomView::kLayout[] = {
    { .name = "bar", .region = "qe_ui_bottom", .scaleY = 1, .width = fill, .y = 0,
        .bind = [](BottomView& view, const runtime::Ref<engine::display::DisplayObject>& bar) {
            view._bg = bar;
            return true;
        } },
    { .name = "home", .kind = Kind::Custom, .x = -10, .y = alignTop("bar"),
        .bind = to<&BottomView::_indexBtn>,
        .make = [](BottomView& view, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return view.makeEntry(HOME, view.getAtlas("ui_bottom"));
        } },
    { .name = "left", .region = "right_jiantou", .scaleX = -1, .scaleY = 1,
        .x = leftFromRight(-20, "home"),
        .y = centreY("bar"), .hidden = true,
        .touchable = true, .touch = &BottomView::onArrowTouch, .bind = to<&BottomView::_left_arrow> },
    { .name = "right", .region = "right_jiantou", .x = fromRight(0),
        .y = alignTop("left"), .touchable = true, .touch = &BottomView::onArrowTouch,
        .bind = to<&BottomView::_right_arrow> },
};

// The strip of entries right of home, under the scroll hints.
const components::layout::Row<BottomView> BottomView::kList[] = {
    { .name = "list", .kind = Kind::Custom,
        .width = [](const Ctx& c) { return c.W - c.owner<BottomView>()._indexBtn->width() - 27 * c.u; },
        .height = [](const Ctx& c) { return c.has("bar") ? c["bar"].height() : c.owner<BottomView>().height(); },
        .x = [](const Ctx& c) { return c.owner<BottomView>()._indexBtn->width() + 20 * c.u; },
        .y = [](const Ctx& c) { return c.has("bar") ? c["bar"].y() : 0; }, .below = "left", .bind = to<&BottomView::_list>,
        .make = [](BottomView& view, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto list = runtime::make<components::VQList>();
            auto layout = std::make_shared<toolkit::layout::HorizontalLayout>();
            layout->setVerticalAlign(toolkit::layout::HorizontalLayout::VERTICAL_ALIGN_JUSTIFY);
            layout->setHorizontalAlign(toolkit::layout::HorizontalLayout::HORIZONTAL_ALIGN_LEFT);
            list->setLayout(layout);
            list->scrollerProperties()->setProperty("horizontalScrollPolicy", runtime::Value("on"));
            list->scrollerProperties()->setProperty("verticalScrollPolicy", runtime::Value("off"));
            // This event alone drives the arrows after the build, so a strip made anew by
            // createList has to register it again.
            list->addEventListener(engine::events::Event::SCROLL, runtime::listener(&view, &BottomView::scrollHandler));
            return list;
        } },
};

void BottomView::initUI()
{
    UIWindow::initUI();
    // The result is kept because createList hands it to the strip's table, which looks up "bar"
    // and "left" in it. The strip also reads the width of _indexBtn, so home has to exist first.
    _built = components::layout::build(*this, kLayout, { .atlas = getAtlas("ui_bottom") });
    createList();
    showGuideView();
}

void BottomView::createList()
{
    auto atlas = getAtlas("ui_bottom");
    components::layout::build(*this, kList, { .earlier = &_built });
    if (!_list)
        return;
    _list->setItemRendererType(toolkit::controls::ItemRendererType::of<components::listRender::ButtomListRender>());
    // Filling the list comes before the padding, which needs the number of entries that
    // getDataProvider has just put in _entries. The width of home stands for the width of one
    // entry.
    _list->setDataProvider(getDataProvider(atlas));
    if (auto* layout = dynamic_cast<toolkit::layout::HorizontalLayout*>(_list->layout().get()))
        layout->setPaddingRight(endPadding(_list->width(), _indexBtn->width(), _entries.size()));
}

double BottomView::endPadding(double strip, double entry, size_t count)
{
    // The strip is some whole entries and a part wide: content that ended on its last entry
    // left the first one shown at the strip's end cut by its left clip, beside the left arrow.
    // The part kept after the last entry ends it on an entry's edge; scroll 0 never shows it.
    if (entry <= 0 || count * entry <= strip)
        return 0;
    // With a strip of 500 and 7 entries of 110, the content is 770 and the part is 60. Padded to
    // 830, it scrolls at most 330, which is exactly three entries, so the left edge falls between
    // two entries.
    const double part = std::fmod(strip, entry);
    // A remainder within half a unit of a whole entry counts as none, which absorbs rounding: for
    // entries of 110, strips of 550.3 and 549.8 both get no padding.
    return part < 0.5 || entry - part < 0.5 ? 0 : part;
}

void BottomView::delList()
{
    // The list goes first, so that its renderers are gone before the buttons they show are
    // disposed.
    components::layout::drop(_list);
    // The entries were only shown by the strip's renderers; a new strip makes new ones.
    for (auto& entry : _entries)
        entry->dispose();
    _entries.clear();
    // These refer to buttons disposed just above. Left set, they would let the tutorial measure a
    // dead button; when null, drawGuideView returns early.
    _teamBtn = _warBtn = _storeBtn = nullptr;
}

runtime::Ref<toolkit::data::ListCollection> BottomView::getDataProvider(const runtime::Ref<engine::textures::TextureAtlas>& atlas)
{
    // Storing the condition the strip is built with lets setData compare later values against what
    // is on show.
    _bHaveFire = checkHaveFireBtn();
    _entries.clear();
    runtime::Value items = runtime::Value::newArray();
    for (const auto& entry : ENTRIES) {
        if (entry.fire && !_bHaveFire)
            continue;
        auto button = makeEntry(entry, atlas);
        _entries.push_back(button);
        items.push(runtime::Value(button));
    }
    _teamBtn = _entries[0];
    _warBtn = _entries[1];
    // The fire entry stands before the store and shifts it: with it the store is at 5, without it
    // at 4. Team and war stand before the fire entry and keep their places.
    _storeBtn = _entries[_bHaveFire ? 5 : 4];
    return runtime::make<toolkit::data::ListCollection>(items);
}

void BottomView::scrollHandler()
{
    if (!_list || !_indexBtn)
        return;
    const double u = Constants::uiScale();
    // The limit is a plain 100, not multiplied by the interface scale. At exactly 100 the strip
    // still counts as unscrolled.
    const bool scrolled = _list->horizontalScrollPosition() > 100;
    _left_arrow->setVisible(scrolled);
    _right_arrow->setVisible(!scrolled);
    // The strip moves along with the arrows: with home 110 wide and a scale of 1, it starts at 130
    // when scrolled and at 105 otherwise.
    _list->setX(_indexBtn->width() + (scrolled ? 20 : -5) * u);
}

void BottomView::onArrowTouch(TouchEvent& event)
{
    if (!_list || !stage() || !components::TouchGate::ended(event, stage()))
        return;
    // Both arrows share this handler, and the one touched gives the direction: right goes to the
    // furthest scroll position, left to 0.
    const bool right = event.currentTarget() == _right_arrow.get();
    if (auto* scroller = _list->scrollerControl())
        scroller->throwTo(right ? _list->maxHorizontalScrollPosition() : 0);
}

void BottomView::touchEventHandle(TouchEvent& event)
{
    // The touch that changed on this entry: another finger's touch on a neighbour is not it.
    if (!_tap.track(event, components::TapTracker::touchOnCurrentTarget(event)))
        return;
    auto* entry = dynamic_cast<BtnBottomMenuItem*>(event.currentTarget());
    if (!entry || !hub() || !hub()->ui())
        return;
    lumo::common::mp3::MP3Player::getInstance().playMp3("bg", true);
    hub()->ui()->swapPage(entry->index());
}

void BottomView::setData(const std::string&, const runtime::Value&)
{
    // Key and value are ignored; the condition is computed afresh from the player's data,
    // whichever update arrived.
    const bool fire = checkHaveFireBtn();
    // Without this test every update would tear down the strip and build it again.
    if (fire == _bHaveFire)
        return;
    _bHaveFire = fire;
    if (atlasLoadComplete() && stage() && _list) {
        delList();
        createList();
    }
}

void BottomView::showGuideView()
{
    auto& guide = guide::GuideManager::getInstance();
    for (const auto& step : kGuideSteps) {
        if (!guide.isNeedGuide(step.step))
            continue;
        // The strip is told to scroll before drawGuideView measures the entry, because the hint is
        // placed at the entry's position on screen.
        if (_list && step.scroll == Scroll::ToEnd)
            _list->srollToBottom();
        else if (_list && step.scroll == Scroll::ToStart)
            _list->srollToTop();
        const auto& entry = step.entry == Pointed::Team ? _teamBtn : step.entry == Pointed::War ? _warBtn : _storeBtn;
        drawGuideView(entry, step.page, step.step);
        return;
    }
}

void BottomView::drawGuideView(const runtime::Ref<BtnBottomMenuItem>& entry, const char* page, int32_t step)
{
    if (!entry)
        return;
    // The middle of the entry is converted from its own coordinates to global ones, since the
    // entry sits inside a scrolling list.
    auto centre = entry->localToGlobal({ entry->width() / 2, entry->height() / 2 });
    std::string code = page;
    guide::GuideManager::getInstance().showGuide(step, centre.x + 10 * Constants::uiScale(), centre.y,
        runtime::bind(this, [code] {
            // The hub is looked up when the step is finished, not when the hint is drawn, as
            // either it or its interface may be absent by then.
            if (hub() && hub()->ui())
                hub()->ui()->swapPage(code);
        }),
        0.3, 1, -1, -1);
}

void BottomView::dispose()
{
    for (auto* button : { &_warBtn, &_teamBtn, &_storeBtn }) {
        if (*button)
            (*button)->removeFromParent(true);
        *button = nullptr;
    }
    // Renderers only show the entries, so the view disposes them itself, before the base class
    // takes down the rest.
    for (auto& entry : _entries)
        entry->dispose();
    _entries.clear();
    UIWindow::dispose();
}

}
