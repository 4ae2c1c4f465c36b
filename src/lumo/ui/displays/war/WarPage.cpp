/*
 * Shows a strip of chapters over a scrolled column of cells and keeps both in step with the
 * campaign manager. A record reaches setData, which refills the strip and has chapterSelectHandle
 * draw the chosen chapter; a change of the strip leads to the same method. The manager counts
 * chapters from 1 and the strip from 0, so the code converts at each crossing. Cells are reused
 * from chapter to chapter and draw with the image pool named by _poolid, so a new pool means new
 * items for them. A null manager leaves the page empty, and the methods that need it return early.
 */
#include "lumo/ui/displays/war/WarPage.h"

#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/QuestData.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/ChoiceRows.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/listRender/WarSelectRender.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/war/JuQingView.h"
#include "lumo/ui/displays/war/WarListCell.h"
#include "runtime/Bind.h"
#include "runtime/Listener.h"
#include "toolkit/controls/ScrollContainer.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::war {

using namespace components::layout::vocabulary;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using runtime::Value;

namespace {


// At scale 1 this and a collapsed cell's 113 make the 127 of MISSION_PITCH; change them together,
// or the page reopens scrolled to the wrong place.
constexpr double kCellGap = 14;

// Tutorial steps that point at a mission cell, and the cell's place in the list (0 is the
// chapter header).
struct GuideStep {
    int32_t step;
    size_t cell;
};
// The order counts: chapterSelectHandle stops at the first step still needed.
constexpr GuideStep kGuideSteps[] = { { 1, 1 }, { 10, 2 }, { 19, 1 } };

}

// The strip is added first and the title over it; the missions' container starts at the
// strip's lower edge and ends 15 units above the main board's.
const WarPage::Row WarPage::kLayout[] = {
    { .name = "list", .kind = Kind::Custom, .width = fillWidth(rw(60)), .height = 171, .x = rw(30),
        .y = r(130), .bind = to<&WarPage::_list>, .make = [](WarPage& page, const Ctx& c) -> DisplayRef {
            auto list = runtime::make<components::VQList>();
            lumo::ui::components::choice::horizontalStrip(*list, 10, 10);
            list->setItemRendererType(toolkit::controls::ItemRendererType::of<components::listRender::WarSelectRender>());
            list->addEventListener(engine::events::Event::CHANGE, runtime::listener(&page, &WarPage::onChapterChange));
            (void)c;
            return list;
        } },
    { .name = "title", .region = "qe_ui_main2_wartitle", .scaleY = 1,
        .width = fill, .y = r(66) },
    { .name = "scroll", .kind = Kind::Custom, .width = fillWidth(20),
        .height = rest("list", nullptr, 15),
        .x = 10, .y = below("list"), .bind = to<&WarPage::_scroll>,
        .make = [](WarPage& page, const Ctx& c) -> DisplayRef {
            auto scroll = runtime::make<toolkit::controls::ScrollContainer>();
            // The gap is scaled here as it is in chapterSelectHandle's sum, so ListMaxHeight
            // matches the laid out column.
            lumo::ui::components::choice::missionColumn(*scroll, kCellGap * c.u, 10 * c.u);
            scroll->addEventListener(engine::events::Event::SCROLL, runtime::listener(&page, &WarPage::owner_scrollHandler));
            return scroll;
        } },
};

WarPage::WarPage() : UIWindow(2)
{
    newPool();
    // Without a data centre _dataHandle stays null, which later methods test before they draw.
    if (const auto& data = center())
        _dataHandle = data->warData;
}

WarPage::~WarPage() = default;

void WarPage::newPool()
{
    _poolid = lumo::common::image::ResTexturePool::getInstance().addOnePool(runtime::listener(this, &WarPage::imgListFlatten));
}

void WarPage::releasePool(int32_t id)
{
    // An id of -1 stands for no pool and is skipped.
    if (id >= 0)
        lumo::common::image::ResTexturePool::getInstance().releaseOnePool(id);
}

void WarPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
    if (_dataHandle)
        _dataHandle->requestOpen();
}

void WarPage::initUI()
{
    UIWindow::initUI();
    components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) });
    if (_scroll)
        ListHeight = _scroll->height();
    // A record that came before the atlas was loaded was kept but not drawn, so the stored one
    // goes through setData once the controls exist.
    setData(ClientDataType::CHAPTER_DATA.name, storedValue(ClientDataType::CHAPTER_DATA));
}

void WarPage::setData(const std::string& key, const runtime::Value& data)
{
    if (key != ClientDataType::CHAPTER_DATA.name)
        return;
    _data = data;
    if (!atlasLoadComplete() || !_list || !_dataHandle)
        return;
    // Null when the data is no quest record; the strip and rows are still drawn then.
    auto quest = data.as<net::data::player::QuestData>();
    // New data only ever shortens a running cool-down.
    if (quest && (_dataHandle->suZhanLeft() < 1 || quest->cd < _dataHandle->suZhanLeft()))
        _dataHandle->setSuZhanCD(quest->cd);
    const int32_t newest = _dataHandle->getRecentChapterIndex(data);
    _list->setDataProvider(_dataHandle->getChapterListData(newest, Value(getAtlas(ATLAS)), _poolid));
    const int32_t chosen = _dataHandle->selectChapter;
    // A choice of -1 means none yet: with newest 5 the strip goes to index 4, while a choice of 3
    // gives index 2.
    const int32_t index = chosen != -1 ? chosen - 1 : newest - 1;
    // Every record redraws the chapter shown, also when the strip keeps its index and so fires
    // no change: rows drawn before the record arrived would otherwise stay empty.
    const int32_t shown = _oldSelectIndex;
    // No strip index equals -1 once a chapter is set, so the early return in chapterSelectHandle
    // cannot skip this redraw.
    _oldSelectIndex = -1;
    _list->setSelectedIndex(index);
    // If the change event has already drawn the chapter, the indexes are equal and this call
    // returns at once.
    chapterSelectHandle();
    // Redrawing a mission collapses it: the one the player had open stays open.
    if (_selectCell && shown == index)
        _selectCell->setIsSelected(true);
    _list->scrollToDisplayIndex(index, 0);
    // Rows drawn without a record are no choice of the player's: the record, once here, opens
    // its newest chapter.
    if (!quest)
        _dataHandle->selectChapter = chosen;
}

// Reads _oldSelectIndex and the current _poolid, so both must be set before the call. The caller
// also checks _dataHandle, which is used here untested.
runtime::ValueArray WarPage::missionItems()
{
    return _dataHandle->getMissionListData(_oldSelectIndex + 1, Value(getAtlas(ATLAS)), _poolid);
}

void WarPage::onChapterChange(engine::events::Event& event)
{
    event.stopPropagation();
    chapterSelectHandle();
}

// Draws the strip's chapter into the cells, adding cells when there are too few and dropping the
// surplus. It does nothing when the index is the one already drawn; a caller that wants a redraw
// anyway first sets _oldSelectIndex to -1.
void WarPage::chapterSelectHandle()
{
    if (!_list || !_scroll || !_dataHandle || _list->selectedIndex() == _oldSelectIndex)
        return;
    _dataHandle->selectChapter = _list->selectedIndex() + 1;
    // Must come before missionItems, which takes the chapter from it.
    _oldSelectIndex = _list->selectedIndex();
    const auto items = missionItems();
    ListMaxHeight = 0;
    const double u = Constants::uiScale();
    for (size_t i = 0; i < items.size(); ++i) {
        if (i == _cells.size()) {
            auto cell = runtime::make<WarListCell>();
            cell->setOwner(_scroll.ref());
            cell->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &WarPage::touchEventHandle));
            _cells.push_back(cell);
            _scroll->addChild(cell);
        }
        auto& cell = _cells[i];
        cell->setItem(items[i]);
        if (_dataHandle->selectExtendMission != -1 && items[i]["state"].toInt32() == 2
            && items[i]["id"].toInt32() == _dataHandle->selectExtendMission) {
            // Comes after setItem, which collapses the mission, and before height is read, so the
            // sum counts the expanded size.
            cell->setIsSelected(true);
            _selectCell = cell;
        }
        // The last cell's gap is counted too: five cells add five gaps.
        ListMaxHeight += cell->height() + kCellGap * u;
    }
    auto& guide = guide::GuideManager::getInstance();
    for (const auto& step : kGuideSteps) {
        if (!guide.isNeedGuide(step.step))
            continue;
        // Surplus cells are still in _cells here, so the item count is checked as well: with 8 old
        // cells and 2 items, cell 2 belongs to the former chapter and gets no guide.
        if (step.cell < _cells.size() && step.cell < items.size())
            _cells[step.cell]->showGuideView();
        break;
    }
    while (_cells.size() > items.size()) {
        // A copy of the reference, so the cell outlives pop_back and can still be compared and
        // removed.
        auto cell = _cells.back();
        _cells.pop_back();
        if (cell == _selectCell)
            _selectCell = nullptr;
        cell->removeFromParent(true);
    }
    // A selectMission of 3 scrolls to 381 at scale 1; -1 goes to the top.
    _scroll->setVerticalScrollPosition(
        _dataHandle->selectMission != -1 ? _dataHandle->selectMission * MISSION_PITCH * u : 0);
}

void WarPage::touchEventHandle(engine::events::TouchEvent& event)
{
    // The cells' own buttons act on their own.
    if (dynamic_cast<components::VQButton*>(event.target()))
        return;
    if (!_tap.track(event, components::TapTracker::touchOnCurrentTarget(event)))
        return;
    auto* target = dynamic_cast<WarListCell*>(event.currentTarget());
    if (!target || !_dataHandle)
        return;
    // The event gives a bare pointer; _selectCell needs the owning reference, and a cell no longer
    // in the list is ignored.
    runtime::Ref<WarListCell> cell;
    for (const auto& c : _cells)
        if (c.get() == target)
            cell = c;
    if (!cell)
        return;
    const Value& item = cell->item();
    const int32_t state = item["state"].toInt32();
    const std::string flag = item["flag"].isString() ? item["flag"].toString() : "";
    if (state == 2) {
        if (cell != _selectCell) {
            if (_selectCell)
                _selectCell->setIsSelected(false);
            _selectCell = cell;
            cell->setIsSelected(true);
        } else {
            cell->setIsSelected(!cell->isSelected());
            if (!cell->isSelected()) {
                // Both marks are cleared, or the next redraw of the chapter would open this
                // mission again and scroll to it.
                _dataHandle->selectMission = -1;
                _dataHandle->selectExtendMission = -1;
                _selectCell = nullptr;
            }
        }
    } else if (state == 4 && flag == "story") {
        common::VQPopUpManager::addPopUp(runtime::make<JuQingView>(item["talkId"].toInt32()), true);
        if (_list)
            _list->stopScrolling();
    } else if (state == 4 && flag == "goon" && !item["id"].isNullish()) {
        // Cleared before the strip moves, because the redraw that follows reads these marks.
        _dataHandle->selectMission = -1;
        _dataHandle->selectExtendMission = -1;
        _selectCell = nullptr;
        // The last chapter has no later one to go to.
        const int32_t next = item["id"].toInt32();
        // The id counts from 1, so used as an index it is already the next chapter: id 3 selects
        // index 3, chapter 4. With 5 chapters, id 5 fails the test and the strip stays.
        if (_list && _list->dataProvider() && next < _list->dataProvider()->length()) {
            _list->setSelectedIndex(next);
            _list->scrollToDisplayIndex(next, 0);
        }
    }
}

void WarPage::owner_scrollHandler()
{
    if (_list)
        _list->stopScrolling();
    _tap.scrolled();
}

// Redraws the shown chapter in place: cells are neither added nor dropped and the scroll position
// is left alone. The selected mission is opened again because setItem collapses it.
void WarPage::updateAllCell()
{
    if (_cells.empty() || !_dataHandle)
        return;
    const auto items = missionItems();
    for (size_t i = 0; i < _cells.size() && i < items.size(); ++i)
        _cells[i]->setItem(items[i]);
    if (_selectCell)
        _selectCell->setIsSelected(true);
}

void WarPage::updateEated(const runtime::Value& eat)
{
    for (const auto& cell : _cells) {
        const Value& item = cell->item();
        // A meal's id is matched against the reply's chapter.
        if (item["state"].toInt32() == 3 && item["id"].toInt32() == eat["chapter"].toInt32())
            cell->setBtnEnabled(!eat["eated"].toBoolean());
    }
}

void WarPage::refreshQuest(const runtime::Value& res)
{
    for (const auto& cell : _cells) {
        const Value& item = cell->item();
        // Mission and chapter must both match, so a reply for a chapter no longer shown changes
        // nothing.
        if (item["state"].toInt32() == 2 && item["id"].toInt32() == res["mission"].toInt32()
            && item["chapter"].toInt32() == res["chapter"].toInt32())
            cell->refreshQuestTime();
    }
}

void WarPage::imgListFlatten()
{
    for (const auto& cell : _cells)
        cell->flatten();
}

void WarPage::reAddToStage()
{
    UIWindow::reAddToStage();
    // The strip's index has not changed, so without this the redraw would be skipped and the cells
    // would keep the old pool's id.
    _oldSelectIndex = -1;
    // The cells take the new pool's id with their items; the old pool goes once they hold it.
    const int32_t old = _poolid;
    newPool();
    chapterSelectHandle();
    releasePool(old);
    if (_selectCell)
        _selectCell->setIsSelected(true);
}

void WarPage::dispose()
{
    // The cells go before the pool they draw with is released, and the base class is disposed
    // last.
    for (auto& cell : _cells)
        cell->removeFromParent(true);
    _cells.clear();
    _selectCell = nullptr;
    components::layout::drop(_list);
    components::layout::drop(_scroll);
    releasePool(_poolid);
    // A second dispose then finds no pool to release.
    _poolid = -1;
    UIWindow::dispose();
}

}
