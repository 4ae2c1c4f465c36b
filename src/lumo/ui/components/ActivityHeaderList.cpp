/*
 * Supplies the sizes, cell positions and cell type that the base strip asks for, and turns a
 * selection request into a call to selectIndex() once the index has passed its checks.
 */
#include "lumo/ui/components/ActivityHeaderList.h"

#include "engine/display/Image.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/QiYuCell.h"
#include "lumo/ui/components/VQButton.h"

namespace lumo::ui::components {

using lumo::common::Constants;

void ActivityHeaderList::setSelectedItemIndex(int32_t value)
{
    if (_dataProvider.isNullish() || value == _selectedIndex || value < 0 || value >= providerLength())
        return;
    _selectedIndex = value;
    selectIndex(value);
}

void ActivityHeaderList::imgFlatten()
{
    if (_list)
        _list->flattenLayer(QiYuCell::LAYER_ICON);
}

double ActivityHeaderList::height() { return 130 * Constants::uiScale(); }

HeaderStripBase::Geometry ActivityHeaderList::listGeometry()
{
    double u = Constants::uiScale();
    double arrow = _leftArrow ? _leftArrow->width() : 0;
    double bandX = _band ? _band->x() : 0, bandWidth = _band ? _band->width() : Constants::StageWidth();
    // The left arrow's width is taken off both ends: a band at 0, 640 wide, with a 40-wide arrow
    // gives a list at 40, 560 wide.
    return { bandX + arrow, 0, bandWidth - 2 * arrow, 133 * u };
}

double ActivityHeaderList::cellX(int32_t index, HeaderCellBase& cell)
{
    // With cells 100 wide and a scale of 1, cell 3 starts at 3 * 110 + 2 = 332.
    return index * (cell.renderWidth() + 10 * Constants::uiScale()) + 2;
}

runtime::Ref<HeaderCellBase> ActivityHeaderList::makeCell(const runtime::Value& row)
{
    return runtime::make<QiYuCell>(row, _atlas, _poolid);
}

}
