/*
 * Lists the skills that can be spent as materials, page by page, and passes the ticked ones to the
 * comprehension page. initUI builds the fixed widgets and uses the stored bag data or requests it;
 * drawBag then leads to createBagList, which has the manager filter and sort the rows, and
 * showPage creates a cell for each row of one pager page. A touch on a tick box goes from the cell
 * to the page's toggle, which owns the count and the limit. Ticks live in the cells alone, so
 * changing page, filter or order drops them, and onOk collects from the page on show.
 */
#include "lumo/ui/displays/skill/SkillThinkSelectPage.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/ChoiceRows.h"
#include "lumo/ui/components/LeafCheckBox.h"
#include "lumo/ui/components/PageHooks.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/data/rows/SkillRow.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/skill/SkillThinkPage.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::skill {

using common::layerScrollController::LayerScrollContainer;
using namespace components::layout::vocabulary;
using fonts::FontSize;
using lumo::common::Constants;
using runtime::Value;

namespace {

// Builds the format object for a row's text. Width and height are scaled here and size is passed
// on as it is: a width of 250 at scale 2 becomes 500, with a height of 80. Positions are not
// covered, so callers scale those themselves.
Value look(uint32_t colour, double width, int32_t size, const char* align = "left")
{
    double u = Constants::uiScale();
    Value format = Value::newObject();
    format.set("color", colour);
    format.set("width", width * u);
    format.set("height", 40 * u);
    format.set("size", size);
    format.set("hAlign", align);
    return format;
}

// A missing or null field becomes an empty string instead of the text form of null.
std::string textOf(const Value& row, const char* key)
{
    return row[key].isNullish() ? std::string() : row[key].toString();
}

}

// ---- row

SkillThinkSelectElementRender::SkillThinkSelectElementRender(runtime::Ref<engine::textures::TextureAtlas> rowAtlas, Value row)
    : VQLayerElementRender(std::move(row))
{
    atlas = std::move(rowAtlas);
}

// The stripe along the row's bottom and the icon's frame centred above it.
const components::layout::Row<SkillThinkSelectElementRender> SkillThinkSelectElementRender::kBack[] = {
    { .name = "bg", .region = "tiaowen",
        .y = [](const Ctx& c) { return c.owner<SkillThinkSelectElementRender>().renderHeight() - c.it().height(); },
        .layer = LAYER_BG },
    { .name = "frame", .region = "equip_diwen", .x = centredIn("bg"),
        .y = [](const Ctx& c) { return (c["bg"].y() - c.it().height()) / 2; }, .layer = LAYER_BG },
};

// The tick box at the right, below the equipped note when there is one.
const components::layout::Row<SkillThinkSelectElementRender> SkillThinkSelectElementRender::kCheck[] = {
    { .name = "check", .kind = Kind::Custom, .x = 370,
        .y = [](const Ctx& c) {
            // The box sits 38 units below the note's top when the skill is equipped and 10
            // otherwise. With the note at 38 and u = 1 that is 76 or 48.
            auto& self = c.owner<SkillThinkSelectElementRender>();
            return self._noteY + (self._equipped ? 38 : 10) * c.u;
        },
        .layer = LAYER_BG, .touch = &SkillThinkSelectElementRender::qeTouchEventHandle,
        .bind = to<&SkillThinkSelectElementRender::_check>, .make = [](SkillThinkSelectElementRender& self, const Ctx&) -> DisplayRef {
            return runtime::make<components::LeafCheckBox>(self.atlas, "radio_0", "radio_1");
        } },
};

// Builds the row from top to bottom, with later parts placed from earlier ones: the quality line
// from the name, the attribute and the price from the quality line, and the tick box from the
// note.
void SkillThinkSelectElementRender::initUI()
{
    double u = Constants::uiScale();
    // Set ahead of the early returns, so a row without atlas or data still takes up its 165 units
    // when showPage stacks the cells. kBack needs it too: with u = 1 and a stripe 5 high, the
    // stripe lies at 160, and a frame 100 high is centred above it at (160 - 100) / 2 = 30.
    _renderHeight = 165 * u;
    auto item = _data.as<data::rows::SkillRow>();
    if (!atlas || !item)
        return;
    const data::rows::SkillRow& row = *item;
    auto back = components::layout::build(*this, kBack, { .atlas = atlas });
    if (!back["bg"])
        return;
    // The row's poolid is the page's own, handed to the manager in createBagList, so the pool
    // reports to faceLoadComplete on that page.
    _cell = addItemIcon(row.skill_id, row.poolid, 1, 0, 20);
    if (_cell)
        _cell->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &SkillThinkSelectElementRender::qeTouchEventHandle));
    double nameX = 120 * u, nameY = 0;
    addTextField(data::support::textOf(row.name), nameX, nameY, look(0, 250, 7));
    auto quality = addTextField("品质：", nameX, nameY + 42 * u, look(0, 100, 5));
    int32_t apt = row.apt.toInt32();
    // Qualities 1 to 4 have an icon; for another value the caption stands alone.
    if (apt >= 1 && apt <= 4)
        addImageXYFromAtlas(GameUI::atlas_icon, "icon_apt_" + std::to_string(apt), nameX + 70 * u, quality->y(), u);
    // On the panel's top rather than the name's: at the row's top the mark crossed the panel's edge.
    _panelTop = back["frame"] ? back["frame"]->y() : nameY;
    // With the name at 0 and the frame at 30, the level mark goes to 30.
    _levelY = std::max(nameY, _panelTop);
    addIconLabel("icon_level", std::to_string(row.level), 390 * u, _levelY, look(0, 150, 5));
    // An absent type counts as empty, so the dereference below is reached just when a type is
    // present.
    if (!row.skillType.value_or("").empty())
        addIconLabel("icon_" + *row.skillType, data::support::textOf(row.attr), nameX + 2 * u, quality->y() + 35 * u, look(0, 150, 5));
    auto worth = addTextField("价值：", nameX, quality->y() + 65 * u, look(0, 100, 5));
    addIconLabel("icon_gold", std::to_string(row.price), nameX + 80 * u, worth->y() - 7 * u, look(0, 150, 4));
    // A teamMember of -1 means that nobody has the skill equipped.
    _equipped = row.teamMember != -1;
    // Added even when its text is empty, because its position is what the tick box is placed from.
    auto note = addTextField(_equipped ? "已装备于" + row.teamMemberName.value_or("") : std::string(), 174 * u, nameY + 38 * u,
        look(0, 300, 4, "right"));
    _noteY = note->y();
    // Has to come last: the row in kCheck reads _noteY and _equipped.
    components::layout::build(*this, kCheck);
}

// Changes the state and the picture, not the page's count. Ticks made by the user go through the
// page's toggle, which keeps the two in step.
void SkillThinkSelectElementRender::setSelected(bool value)
{
    _selected = value;
    if (_check)
        _check->setSelected(value);
}

// The icon and the tick box share this handler, and the current target tells them apart. Both
// sides are compared as EventDispatcher pointers, since a pointer to another base of the same
// object could hold a different address.
void SkillThinkSelectElementRender::onTouch(engine::events::TouchEvent& event)
{
    auto* target = event.currentTarget();
    if (_cell && target == static_cast<engine::events::EventDispatcher*>(_cell.get())) {
        auto row = _data.as<data::rows::SkillRow>();
        components::PageHooks::callShowSkillInfo(row ? Value(row->content) : Value());
        // Keeps the list from scrolling on under the skill details that were just opened.
        if (auto container = layerScrollContainer())
            container->stopScrolling();
        return;
    }
    if (_check && target == static_cast<engine::events::EventDispatcher*>(_check.get())) {
        // The row does not tick itself: the page decides, as it knows how many rows are ticked. If
        // the page is not on the stage, the touch has no effect.
        if (auto page = game::handlers::GameHandle::getInstance()->getUiFromStage<SkillThinkSelectPage>())
            page->toggle(*this);
    }
}

// ---- page

double SkillThinkSelectPage::listY(const Ctx& c)
{
    auto& page = c.owner<SkillThinkSelectPage>();
    // Top of the list, 25 units below the rank button, or 0 while that button does not exist. A
    // button at 300 that is 50 high gives 375 with u = 1; for c.B = 900 the list is then 900 - 375
    // - 55 = 470 high and ends at 845.
    return page._rankBtn ? page._rankBtn->y() + page._rankBtn->height() + 25 * c.u : 0;
}

// The candidates' list below the sort buttons, made again for each filter; it ends on the page
// buttons' top, 55 units above the board's foot, so its last row does not run over them.
const SkillThinkSelectPage::Row SkillThinkSelectPage::kList[] = {
    { .name = "list", .kind = Kind::Custom,
        .width = [](const Ctx& c) {
            // Takes the width of the count text, which is itself as wide as the bar, and falls
            // back to the full width without it.
            auto& page = c.owner<SkillThinkSelectPage>();
            return page._countTxt ? page._countTxt->width() : c.W;
        },
        .height = [](const Ctx& c) { return c.B - listY(c) - 55 * c.u; }, .x = rw(80), .y = listY,
        .bind = to<&SkillThinkSelectPage::_layerScrollContainer>, .make = [](SkillThinkSelectPage&, const Ctx&) -> DisplayRef {
            auto list = runtime::make<LayerScrollContainer>();
            list->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
            return list;
        } },
};

// Rows that others refer to come first: bar before count and rank, rank before select and divider.
// The list is kept out of this table because it is rebuilt with each filter and needs _rankBtn and
// _countTxt to be bound.
const SkillThinkSelectPage::Row SkillThinkSelectPage::kLayout[] = {
    { .name = "titlePanel", .kind = Kind::Custom, .y = r(130),
        .make = [](SkillThinkSelectPage&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto panel = runtime::make<components::VQTitlePanel>("tab_skilllist");
            panel->setTouchable(false);
            return panel;
        } },
    { .name = "bar", .region = "textSkin", .x = centred, .y = r(255) },
    { .name = "count", .kind = Kind::Custom, .x = alignLeft("bar"), .y = alignTop("bar"),
        .bind = to<&SkillThinkSelectPage::_countTxt>,
        .make = [](SkillThinkSelectPage&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            // Built in place: the optimiser misjudges a moved temporary's buffer here.
            std::string count = DESC;
            count += '0';
            auto field = components::layout::text(c["bar"].width(), c["bar"].height(), count, FontSize::LITTLE_SMALL(), 0x442E13);
            field->setHAlign("center");
            field->setVAlign("center");
            // Its two lines shrink onto the bar rather than spilling over its edges.
            field->setAutoScale(true);
            field->setTouchable(false);
            return field;
        } },
    components::choice::Rows<SkillThinkSelectPage>::ok<&SkillThinkSelectPage::onOk, &SkillThinkSelectPage::_okBtn>(),
    { .name = "rank", .kind = Kind::Button, .region = "btn_rank", .down = "btn_rank1",
        .x = leftOfShare(1, 2, 30),
        .y = below("bar", 10), .tap = &SkillThinkSelectPage::onRank,
        .bind = to<&SkillThinkSelectPage::_rankBtn> },
    { .name = "select", .kind = Kind::Button, .region = "btn_select", .down = "btn_select1",
        .x = share(1, 2, 30), .y = alignTop("rank"),
        .tap = &SkillThinkSelectPage::onSelect, .bind = to<&SkillThinkSelectPage::_selectBtn> },
    { .name = "divider", .region = "tiaowen", .x = rw(80), .y = below("rank", 5) },
    PagerRows<SkillThinkSelectPage>::pre<&SkillThinkSelectPage::onPre, &SkillThinkSelectPage::_preBtn>(),
    PagerRows<SkillThinkSelectPage>::next<&SkillThinkSelectPage::onNext, &SkillThinkSelectPage::_nextBtn>(),
    PagerRows<SkillThinkSelectPage>::plate(),
    PagerRows<SkillThinkSelectPage>::counter<&SkillThinkSelectPage::_pageTF>(),
};

SkillThinkSelectPage::SkillThinkSelectPage() : SkillChoicePage(PAGE_ROWS, true)
{
    // The listener runs for the icons pooled under this id; createBagList passes the id on to the
    // rows.
    _poolid = bag().pool(runtime::listener(this, &SkillThinkSelectPage::faceLoadComplete));
    // Asks for the bag while the atlas is still to be loaded, so the data may already be stored
    // when initUI looks for it.
    if (auto& skills = center()->skillData)
        skills->requestOpenBag();
}

void SkillThinkSelectPage::initialize()
{
    UIWindow::initialize();
    addAtlas("ui_selectlist");
    loadAtlas();
}

void SkillThinkSelectPage::initUI()
{
    UIWindow::initUI();
    _atlas = getAtlas("ui_selectlist");
    components::layout::Options options;
    options.atlas = _atlas;
    components::layout::build(*this, kLayout, options);
    // Stored data fills the list at once. Otherwise the bag is requested again, and the list stays
    // empty until it arrives.
    Value stored = storedValue(ClientDataType::SKILL_BAG_DATA);
    if (!stored.isNullish())
        onBag(stored);
    else if (auto& skills = center()->skillData)
        skills->requestOpenBag();
}

// The materials keep the toggle's direction for every bag.
void SkillThinkSelectPage::drawBag(bool)
{
    createBagList();
}

// Disposes the cells of the page on show and sets the count back to match. It runs before each new
// set of cells, so _selectCount never refers to rows that are gone.
void SkillThinkSelectPage::clearRows()
{
    for (auto& cell : _cells)
        cell->dispose();
    _cells.clear();
    // Only the rows shown count: a rebuild starts them unticked.
    _selectCount = 0;
    refreshCountTxt();
}

void SkillThinkSelectPage::createBagList()
{
    auto& skills = center()->skillData;
    if (!skills)
        return;
    // The cells are disposed before their container is dropped and made anew.
    clearRows();
    components::layout::drop(_layerScrollContainer);
    components::layout::build(*this, kList);
    const Value& target = skills->selectThinkSkill;
    // Tells the manager which skill is being levelled up; without one the uid is an empty string.
    std::string uid = target.isObject() ? textOf(target, "uid") : std::string();
    auto rows = skills->getSkillLevelUpListData(uid, _data, _poolid, _isOrder);
    // With no result from the manager the pager gets null.
    _pager.paginate(rows ? rows->data() : Value::null());
    _pager.show(0);
    showPage(0);
}

// Fills the list with one pager page. A negative target means there is no such page: the present
// rows stay, and just the counter text is refreshed.
void SkillThinkSelectPage::showPage(int32_t page)
{
    if (_pager.target(page) >= 0 && _layerScrollContainer) {
        _pager.show(page);
        clearRows();
        _layerScrollContainer->removeAllElements();
        const Value& rows = _pager.rows();
        // Cells are stacked by their own heights: three rows of 165 units at scale 1 start at 0,
        // 165 and 330.
        double y = 0;
        for (size_t i = 0; i < rows.length(); ++i) {
            auto cell = common::layerScrollController::LayerElementBase::create<SkillThinkSelectElementRender>(_atlas, rows[i]);
            cell->setY(y);
            y += cell->renderHeight();
            _cells.push_back(cell);
            _layerScrollContainer->addElement(cell);
        }
        // These two layers are complete once the cells are added. The game icon layer is left out,
        // since its pictures may still be loading; faceLoadComplete flattens it.
        _layerScrollContainer->flattenLayer(components::VQLayerElementRender::LAYER_ATLAS);
        _layerScrollContainer->flattenLayer(components::VQLayerElementRender::LAYER_ITEM_BG);
        _layerScrollContainer->unTouchableLayers({ components::VQLayerElementRender::LAYER_ATLAS,
            components::VQLayerElementRender::LAYER_ITEM_BG, components::VQLayerElementRender::LAYER_GAME_ICON,
            components::VQLayerElementRender::LAYER_TEXT });
    }
    if (_pageTF)
        _pageTF->setText(_pager.counter());
}

// Flips one row and adjusts the count. The limit blocks ticking but not unticking: once MOST rows
// are ticked another is refused with the notice, while removing one lowers the count and makes
// room again. The notice spells out its number, so it has to be changed along with MOST.
void SkillThinkSelectPage::toggle(SkillThinkSelectElementRender& row)
{
    if (!row.selected() && _selectCount >= MOST) {
        hub()->addSystemNotice("亲，最多只能选择5个参悟技能");
        return;
    }
    row.setSelected(!row.selected());
    // Reads the state after the flip, so a row just ticked adds one and a row just cleared takes
    // one off.
    _selectCount += row.selected() ? 1 : -1;
    refreshCountTxt();
}

void SkillThinkSelectPage::refreshCountTxt()
{
    if (_countTxt)
        _countTxt->setText(std::string(DESC) + std::to_string(_selectCount));
}

// May be called before the list has been made, when there is nothing to flatten.
void SkillThinkSelectPage::faceLoadComplete()
{
    if (_layerScrollContainer)
        _layerScrollContainer->flattenLayer(components::VQLayerElementRender::LAYER_GAME_ICON);
}

void SkillThinkSelectPage::onOk()
{
    // Gathered before the swap, because dispose empties _cells. The result follows the order of
    // the list, not the order of ticking.
    std::vector<Value> chosen;
    for (const auto& cell : _cells) {
        if (cell->selected())
            chosen.push_back(cell->data());
    }
    hub()->ui()->swapPage("02010301");
    // The think page can be found after the swap has put it on the stage. An empty choice is
    // passed on too, and that page counts it as none.
    auto think = hub()->getUiFromStage<SkillThinkPage>();
    if (think && chosen.size() <= size_t(MOST))
        think->setSelectSkills(chosen);
}


// Repeats the clean-up of clearRows without refreshing the count text, as the page is going away.
// The cells go first, while the window that shows them still exists.
void SkillThinkSelectPage::dispose()
{
    for (auto& cell : _cells)
        cell->dispose();
    _cells.clear();
    _selectCount = 0;
    _atlas = nullptr;
    UIWindow::dispose();
}

}
