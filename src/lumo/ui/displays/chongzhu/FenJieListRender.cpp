/*
 * Keeps one equipment row's tick in step across three places: the row's own flag, the item's
 * itemSelected, and the uid list in the equipment data. Filling a row rebuilds its box and
 * restores the tick from the item, while a touch flips it. Both routes end in setIsselected, the
 * one place here that edits the shared list.
 */
#include "lumo/ui/displays/chongzhu/FenJieListRender.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/components/EquipIcon.h"
#include "lumo/ui/components/LeafCheckBox.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/rows/EquipRow.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/Listener.h"
#include "engine/text/TextField.h"

namespace lumo::ui::displays::chongzhu {

using components::listRender::EquipRows;
using lumo::common::Constants;
using runtime::Value;
using namespace components::layout::vocabulary;

namespace {

// Points at the live list, not a copy, so edits through it reach the shared selection. Null when
// the center or its equipment data is absent, and callers must check for that.
Value* smeltSelection()
{
    auto center = data::support::center();
    return center && center->equipData ? &center->equipData->equipFenJieIds : nullptr;
}

}

FenJieListRender::FenJieListRender()
    : EquipRowBase({ .nameColour = 0x442E13, .captionColour = 0x605543, .labelColour = 0x442E13, .stateColoured = false })
{
}

void FenJieListRender::placeRefineMark(engine::display::Image& mark)
{
    mark.setX(_nameTxt ? _nameTxt->x() : 0);
    mark.setY(_priceTxt ? _priceTxt->y() : 0);
}

// The tick box near the strip's right end.
const components::layout::Row<FenJieListRender> FenJieListRender::kCheck[] = {
    { .name = "check", .kind = Kind::Custom,
        .x = [](const Ctx& c) {
            auto& row = c.owner<FenJieListRender>();
            return (row._bg ? row._bg->width() : 0) - 110 * c.u;
        },
        .y = [](const Ctx& c) {
            auto& row = c.owner<FenJieListRender>();
            return (row._bg ? row._bg->y() : 0) - 75 * c.u;
        },
        .touch = &FenJieListRender::touchEventHandle, .bind = to<&FenJieListRender::_check>,
        .make = [](FenJieListRender&, const Ctx&) -> DisplayRef {
            return runtime::make<components::LeafCheckBox>(EquipRows::atlas, "radio_0", "radio_1");
        } },
};

// A recycled row starts unticked and takes its tick from the item.
void FenJieListRender::fillOwn()
{
    // The flag is cleared directly because setIsselected(false) would also untick the item and
    // remove its uid before itemSelected is read below.
    _isSelected = false;
    components::layout::drop(_check);
    components::layout::build(*this, kCheck);
    if (_row && _row->itemSelected)
        setIsselected(true);
}

void FenJieListRender::setIsselected(bool value)
{
    _isSelected = value;
    if (_row)
        _row->itemSelected = value;
    if (_check)
        _check->setSelected(value);
    // Uids are compared as text. With "7" and "9" held, ticking "9" again changes nothing, and
    // unticking it leaves "7".
    if (Value* ids = smeltSelection(); ids && ids->isArray() && _row) {
        const std::string uid = _row->uid.value_or("");
        auto& list = ids->asArray();
        auto found = std::find_if(list.begin(), list.end(), [&](const Value& held) { return held.toString() == uid; });
        if (value && found == list.end())
            ids->push(Value(uid));
        else if (!value && found != list.end())
            list.erase(found);
    }
    flatten();
}

void FenJieListRender::onTouch(engine::events::TouchEvent& event)
{
    // A touch on the piece's cell opens its info and returns, so looking at a piece leaves its
    // tick alone.
    if (_cell && event.currentTarget() == _cell.get()) {
        openInfo();
        return;
    }
    setIsselected(!_isSelected);
}

}
