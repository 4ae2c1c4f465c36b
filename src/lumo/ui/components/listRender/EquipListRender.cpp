/*
 * Adds four operation buttons to the shared equipment row and decides which of them show. The base
 * calls buildOwn once, after the shared widgets exist, and fillOwn after each shared fill, so
 * visibility is worked out again for each new item. A tap ends in leaveFor, which stores the row's
 * item as the manager's selection, has the manager prepare the matching data and then swaps the
 * page. The gem and operation-tab switches come from the global settings and count as off while no
 * settings are loaded.
 */
#include "lumo/ui/components/listRender/EquipListRender.h"

#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/rows/EquipRow.h"

#include "engine/display/Image.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/rows/EquipRow.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "toolkit/controls/List.h"

namespace lumo::ui::components::listRender {

using namespace layout::vocabulary;
using runtime::Value;

namespace {

using DisplayRef = runtime::Ref<engine::display::DisplayObject>;

// May be null; gemsOn and operationTabs test it before reading a switch.
const net::data::SwitchSetting* switches()
{
    return game::GlobalVars::setting.get();
}

bool gemsOn() { return switches() && switches()->openBaoShi; }
bool operationTabs() { return switches() && switches()->openRec; }

// The strip was made by the shared table before this one.
double stripWidth(const Ctx& c)
{
    auto& strip = c.owner<EquipListRender>().strip();
    return strip ? strip->width() : 0;
}
// Counted back from the strip's right end: at scale 1 a strip 600 wide puts the button at x 490.
double strengthX(const Ctx& c) { return stripWidth(c) - 110 * c.u; }
// Lifts the buttons 55 scaled units above the strip's top: at scale 1 a strip at y 100 gives y 45.
double buttonY(const Ctx& c)
{
    auto& strip = c.owner<EquipListRender>().strip();
    return (strip ? strip->y() : 0) - 55 * c.u;
}

}

// Each pairs the page id given to swapPage with the data to prepare first; strengthening needs no
// preparation.
const EquipListRender::Operation EquipListRender::STRENGTHEN { "02010201", Prepare::None };
const EquipListRender::Operation EquipListRender::JINGLIAN { "02010204", Prepare::JingLian };
const EquipListRender::Operation EquipListRender::XIANGQIAN { "0517", Prepare::XiangQian };
const EquipListRender::Operation EquipListRender::CHONGZHU { "0600", Prepare::ChongZhu };

// Without gems the refine button takes the gem button's place; the forge button exists only
// with the operation tabs.
const layout::Row<EquipListRender> EquipListRender::kButtons[] = {
    { .name = "strength", .kind = Kind::Button, .region = "btn1_upSkin", .down = "btn1_downSkin", .disabled = "btn1_disabledSkin",
        .icon = "qianghua", .downIcon = "qianghua_down", .x = strengthX, .y = buttonY, .tap = &EquipListRender::onStrengthen,
        .bind = to<&EquipListRender::_strengthBtn> },
    { .name = "xiangqian", .kind = Kind::Button, .region = "btn1_upSkin", .down = "btn1_downSkin", .disabled = "btn1_disabledSkin",
        .icon = "btn_xiangqian_up", .downIcon = "btn_xiangqian_down", .x = alignLeft("strength", -105),
        .y = buttonY, .tap = &EquipListRender::onXiangQian, .bind = to<&EquipListRender::_xiangQianBtn> },
    { .name = "jinglian", .kind = Kind::Button, .region = "btn1_upSkin", .down = "btn1_downSkin", .disabled = "btn1_disabledSkin",
        .icon = "btn_jinglian_click", .downIcon = "btn_jinglian_clicked",
        .x = [](const Ctx& c) { return (gemsOn() ? c["xiangqian"].x() : c["strength"].x()) - 105 * c.u; }, .y = buttonY,
        .tap = &EquipListRender::onJingLian, .bind = to<&EquipListRender::_jinglianBtn> },
    { .name = "duanzao", .kind = Kind::Button, .region = "btn_duanzao_click", .down = "btn_duanzao_clicked", .x = strengthX,
        .y = buttonY, .when = [](const Ctx&) { return operationTabs(); }, .tap = &EquipListRender::onDuanZao,
        .bind = to<&EquipListRender::_duanzaoBtn> },
};

EquipListRender::EquipListRender() : EquipRowBase({ .nameColour = 0, .captionColour = 0, .labelColour = 0, .stateColoured = false }) {}

void EquipListRender::buildOwn()
{
    // Buttons are placed from ones named earlier in the table, so the row order matters. At scale
    // 1 with the strengthen button at x 490, the gem button lands at 385 and refine at 280, or
    // refine at 385 when gems are off.
    layout::build(*this, kButtons, { .atlas = EquipRows::atlas });
    // The gem row has no `when` condition, so its button is built either way and only hidden here.
    if (_xiangQianBtn && !gemsOn())
        _xiangQianBtn->setVisible(false);
}

// Puts the mark right after the price text: a label at x 10 and 90 wide gives x 100. The base sets
// the new price before it builds the mark, so the width measured here belongs to the current item.
void EquipListRender::placeRefineMark(engine::display::Image& mark)
{
    if (!_priceTxt)
        return;
    mark.setX(_priceTxt->x() + _priceTxt->width());
    mark.setY(_priceTxt->y() + 8);
}

void EquipListRender::showJingLianBtn()
{
    // Both limits are inclusive: grade 2 at player level 18 shows the button, grade 3 or player
    // level 17 hides it, and so does a row without an item.
    if (_jinglianBtn)
        _jinglianBtn->setVisible(_row && _row->apt.toInt32() <= PINJIE && data::support::playerLevel() >= LEVEL);
}

void EquipListRender::fillOwn()
{
    showJingLianBtn();
    // A piece can be strengthened while its level is below three times the player's: at player
    // level 20, a piece of level 59 is enabled and one of level 60 is not.
    if (_strengthBtn)
        _strengthBtn->setIsEnabled(_row && _row->level < 3 * data::support::playerLevel());
    if (!operationTabs())
        return;
    // Hide all four first, so a row refilled for another tab doesn't keep the previous tab's
    // button. The forge handle is empty if the tabs were off when the row was built, hence the
    // test.
    for (auto* button : { &_strengthBtn, &_xiangQianBtn, &_jinglianBtn, &_duanzaoBtn }) {
        if (*button)
            (*button)->setVisible(false);
    }
    // An index outside 0 to 2 leaves all the buttons hidden.
    switch (_row ? _row->index : 0) {
    case 0:
        // The gem button follows the gem switch here too.
        if (_strengthBtn)
            _strengthBtn->setVisible(true);
        if (_xiangQianBtn)
            _xiangQianBtn->setVisible(gemsOn());
        break;
    case 1:
        // Needed again because the loop above has undone the call at the top of this method.
        showJingLianBtn();
        break;
    case 2:
        if (_duanzaoBtn)
            _duanzaoBtn->setVisible(true);
        break;
    default:
        break;
    }
}

void EquipListRender::openInfo()
{
    auto equip = _row ? _row->content : nullptr;
    // Unlike the base version, this one picks the gem-aware window when gems are on.
    if (equip && EquipRows::openInfo)
        EquipRows::openInfo(equip, gemsOn() ? EquipRows::GEM_WINDOW : 1);
    if (auto* list = owner())
        list->stopScrolling();
}

void EquipListRender::leaveFor(const Operation& operation)
{
    // Holds a reference to the row for the whole call, so that a page swap that lets go of the
    // list can't destroy the row midway.
    auto self = selfRef();
    auto center = data::support::center();
    auto hub = data::support::hub();
    // Checked before anything is written, so a missing piece leaves the manager's selection
    // untouched.
    if (!center || !center->equipData || !hub || !hub->ui() || !_row)
        return;
    auto& manager = *center->equipData;
    manager.equipOperateFromPage = "0102";
    // The operation pages keep the chosen piece and edit it by name.
    manager.selectEquip = data::support::rowObject(_data);
    // These calls take no argument and work from the selection, so it has to be stored before
    // them.
    switch (operation.prepare) {
    case Prepare::JingLian:
        manager.getJingLianEquipData();
        break;
    case Prepare::XiangQian:
        manager.getEquipXiangQianInfo();
        break;
    case Prepare::ChongZhu:
        manager.getEquipChongZhuData();
        break;
    case Prepare::None:
        break;
    }
    // Last, so the data has been requested before the new page comes up.
    hub->ui()->swapPage(operation.page);
}

void EquipListRender::onStrengthen() { leaveFor(STRENGTHEN); }
void EquipListRender::onJingLian() { leaveFor(JINGLIAN); }
void EquipListRender::onXiangQian() { leaveFor(XIANGQIAN); }
void EquipListRender::onDuanZao() { leaveFor(CHONGZHU); }

}
