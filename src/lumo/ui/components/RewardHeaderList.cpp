/*
 * Gives the header strip base its list area, cell spacing and cell type, and passes a changed
 * selection on to it.
 */
#include "lumo/ui/components/RewardHeaderList.h"

#include "engine/display/Image.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/RewardHeaderCell.h"
#include "lumo/ui/components/VQButton.h"

namespace lumo::ui::components {

using lumo::common::Constants;

void RewardHeaderList::setSelectedItemIndex(int32_t value)
{
    if (value == _selectedIndex)
        return;
    _selectedIndex = value;
    selectIndex(value);
}

double RewardHeaderList::height() { return _band ? _band->height() : 0; }

HeaderStripBase::Geometry RewardHeaderList::listGeometry()
{
    double u = Constants::uiScale();
    double leftEnd = _leftArrow ? _leftArrow->x() + _leftArrow->width() : 0;
    // A missing arrow counts as 0. With a band 640 wide and two arrows of 40, the list gets 640 -
    // 80 = 560 and starts at the left arrow's right edge.
    double arrows = (_leftArrow ? _leftArrow->width() : 0) + (_rightArrow ? _rightArrow->width() : 0);
    double bandY = _band ? _band->y() : 0, bandWidth = _band ? _band->width() : Constants::StageWidth();
    return { leftEnd, bandY + 8 * u, bandWidth - arrows, height() };
}

// The pitch is fixed, whatever the cell measures: index 2 starts at 230 * RationScreenWidth.
double RewardHeaderList::cellX(int32_t index, HeaderCellBase&) { return index * 115 * Constants::RationScreenWidth; }

runtime::Ref<HeaderCellBase> RewardHeaderList::makeCell(const runtime::Value& row)
{
    return runtime::make<RewardHeaderCell>(row, _atlas, _poolid);
}

}
