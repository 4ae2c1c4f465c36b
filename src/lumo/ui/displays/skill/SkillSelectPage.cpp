/*
 * Fills a list with bag skills, one page of rows at a time, and sends the picked one off as the
 * new skill of a slot. The atlas load is started in initialize; initUI builds the rows from that
 * atlas and then draws a stored bag or asks for one. Bag draws run from drawBag through rebuild,
 * which has the skill manager produce the rows and the pager cut them, to showPage, which hands
 * one page to the list. The pager and the current collection are the state these steps share, so
 * rebuild must have cut the pages before showPage can show them.
 */
#include "lumo/ui/displays/skill/SkillSelectPage.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/ChoiceRows.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/listRender/SkillSelectListRender.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/data/rows/SkillRow.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"
#include "toolkit/data/ListCollection.h"
#include "lumo/ui/GameUI.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::skill {

using namespace components::layout::vocabulary;
using components::layout::px;
using fonts::FontSize;
using lumo::common::Constants;
using runtime::Value;

// Rows refer to each other by name, so a renamed row has to be renamed in its neighbours too.
// "divider" hangs under "rank", and "list" comes last because its width, left edge, top and height
// are all taken from "divider" and "pre".
const SkillSelectPage::Row SkillSelectPage::kLayout[] = {
    { .name = "titlePanel", .kind = Kind::Custom, .y = r(130),
        .make = [](SkillSelectPage&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto panel = runtime::make<components::VQTitlePanel>("txt_changeskill");
            panel->setTouchable(false);
            return panel;
        } },
    { .name = "huawen", .region = "top_huawen", .x = centred, .y = r(235) },
    components::choice::Rows<SkillSelectPage>::ok<&SkillSelectPage::onOk, &SkillSelectPage::_okBtn>(),
    { .name = "rank", .kind = Kind::Button, .region = "btn_rank", .down = "btn_rank1",
        .x = leftOfShare(1, 2, 30), .y = r(245), .tap = &SkillSelectPage::onRank,
        .bind = to<&SkillSelectPage::_rankBtn> },
    { .name = "select", .kind = Kind::Button, .region = "btn_select", .down = "btn_select1",
        .x = share(1, 2, 30), .y = r(245), .tap = &SkillSelectPage::onSelect,
        .bind = to<&SkillSelectPage::_selectBtn> },
    { .name = "divider", .region = "tiaowen", .x = centred,
        .y = below("rank", 5) },
    PagerRows<SkillSelectPage>::pre<&SkillSelectPage::onPre, &SkillSelectPage::_preBtn>(),
    PagerRows<SkillSelectPage>::next<&SkillSelectPage::onNext, &SkillSelectPage::_nextBtn>(),
    PagerRows<SkillSelectPage>::plate(),
    PagerRows<SkillSelectPage>::counter<&SkillSelectPage::_pageTF>(),
    // The list ends over the page turner: reaching 45 units from the foot, its last row lay
    // under the turner's plate.
    { .name = "list", .kind = Kind::List, .width = widthOf("divider"),
        .height = rest("divider", "pre", 5),
        .x = alignLeft("divider"),
        .y = below("divider"), .bind = to<&SkillSelectPage::_list> },
};

SkillSelectPage::SkillSelectPage() : SkillChoicePage(PAGE_ROWS, false)
{
    // The pool id made here goes along with the row data, and the listener is told when the faces
    // have loaded.
    _poolid = bag().pool(runtime::listener(this, &SkillSelectPage::faceLoadComplete));
}

void SkillSelectPage::initialize()
{
    UIWindow::initialize();
    addAtlas("ui_selectlist");
    loadAtlas();
}

void SkillSelectPage::initUI()
{
    UIWindow::initUI();
    auto atlas = getAtlas("ui_selectlist");
    components::layout::Options options;
    options.atlas = atlas;
    components::layout::build(*this, kLayout, options);
    // The renderer type, the column layout and the atlas are set before any rows arrive from the
    // bag below.
    if (_list) {
        _list->atlas = atlas;
        components::choice::column(*_list, 0);
        _list->setItemRendererType(
            toolkit::controls::ItemRendererType::of<components::listRender::SkillSelectListRender>());
    }
    // A stored bag is drawn at once. Without one the page only asks for it, and the list stays
    // without a provider for now.
    Value stored = storedValue(ClientDataType::SKILL_BAG_DATA);
    if (!stored.isNullish())
        onBag(stored);
    else if (center()->skillData)
        center()->skillData->requestOpenBag();
}

// A new bag draws in the filter's own direction; only the toggle inverts it (the toggle keeps
// its state across bags).
void SkillSelectPage::drawBag(bool resorted)
{
    rebuild(resorted && _isOrder);
}

// Rebuilds the pages from the current bag and returns to the first one. It does nothing until the
// manager, the list and a bag are all there.
void SkillSelectPage::rebuild(bool invert)
{
    auto& skills = center()->skillData;
    if (!skills || !_list || _data.isNullish())
        return;
    auto rows = skills->getSkillSelectListData(_data, Value::null(), _poolid, true, invert);
    // A missing result becomes a null value, which the pager cuts into zero pages, so it ends in
    // the empty branch below.
    _pager.paginate(rows ? rows->data() : Value::null());
    if (_pager.empty()) {
        // Nothing the filter shows stays selectable.
        _list->setSelectedIndex(-1);
        _listDataProvider = runtime::make<toolkit::data::ListCollection>(Value::newArray());
        _list->setDataProvider(_listDataProvider);
        if (_pageTF)
            _pageTF->setText(_pager.counter());
        return;
    }
    // The old page index may lie past the end of the new pages, so it goes back to 0. showPage(0)
    // then makes a new collection even if page 0 was showing, because wish and target are equal.
    _pager.show(0);
    showPage(0);
}

void SkillSelectPage::showPage(int32_t page)
{
    int32_t target = _pager.target(page);
    // With 250 rows there are pages of 100, 100 and 50: a wish for page 3 wraps to 0 and is drawn
    // because page 2 was current. With a single page, a wish for 1 also gives 0, which is already
    // showing, so the list keeps its collection. A target of -1 means no pages and must not reach
    // rows().
    if (target >= 0 && (target == page || target != _pager.current() || !_listDataProvider)) {
        _pager.show(target);
        _listDataProvider = runtime::make<toolkit::data::ListCollection>(_pager.rows());
        if (_list)
            _list->setDataProvider(_listDataProvider);
    }
    if (_pageTF)
        _pageTF->setText(_pager.counter());
}

void SkillSelectPage::faceLoadComplete()
{
    // The listener is registered in the constructor, before initUI makes the list, hence the
    // check.
    if (_list)
        _list->childrenFlatten();
}

void SkillSelectPage::onOk()
{
    auto& skills = center()->skillData;
    auto row = _list ? _list->selectedItem().as<data::rows::SkillRow>() : nullptr;
    // No selection, a row of another type or a row without a uid sends nothing; the page is left
    // all the same.
    if (skills && row && row->uid) {
        // Without role data the change is sent for position 0.
        int32_t position = center()->roleData ? center()->roleData->selectRolePos : 0;
        skills->requestChangeSkill(position, skills->selectSkillPos, *row->uid);
    }
    hub()->ui()->swapPage("02");
}


}
