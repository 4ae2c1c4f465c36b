/*
 * Fills the cells of a row from a new value and opens the information window for a tapped cell
 * that holds a record; a tap on an empty cell does nothing.
 */
#include "lumo/ui/displays/rendao/RenDaoListRender.h"

#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/RenDaoCell.h"
#include "lumo/ui/displays/rendao/RenDaoInfoPopWindow.h"
#include "lumo/ui/displays/rendao/RenDaoItem.h"

namespace lumo::ui::displays::rendao {

void RenDaoListRender::setData(const runtime::Value& value)
{
    if (value.isNullish() || value.strictEquals(_data))
        return;
    drawCells(value);
}

void RenDaoListRender::cellTapped(RenDaoCell& cell)
{
    if (cell.data)
        common::VQPopUpManager::addPopUp(runtime::make<RenDaoInfoPopWindow>(cell.data, ""), true);
}

}
